// A firmware package whose one large file (zeros) declares 1000 bytes,
// against an honest package of the same size, each handed to
// DeviceUpgrade::upgrade as the screen hands it over, with PANEL_SYSROOT on a
// scratch folder under the system's temporary folder. Each case runs in a
// process of its own (this program, started again), so that its figures are
// its own:
//   - the process's peak memory (VmHWM);
//   - the largest gap between two handlings of a 10 ms timer on the GUI
//     thread (a tap, or the power button's poll, waits as long) from the call
//     until its outcome is known;
//   - the bytes the unpack wrote (what the finished child programs dirtied,
//     from getrusage);
//   - how the upgrade ended, and the time it took.
// Printed as absolute figures and as ratios of the hostile case to the
// honest one. Goals: the hostile package writes no more than what it declares
// plus the unpacker's margin, and no gap exceeds 100 ms.
//
//   bench_hostilepackage [--megabytes N]     (N: size of the large file, 200 by default)

#include "deviceupgrade.h"
#include "devicedetailmodel.h"
#include "guithreadgaps.h"
#include "processmemory.h"
#include "scratchsysroot.h"
#include "ziparchivewriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

const qint64 kGoalGapMs = 100;
const quint32 kDeclaredBytes = 1000;
const int kKiteController = 0x750A;

struct Figures {
    bool ran = false;
    qint64 peakKb = -1;
    qint64 gapMs = -1;
    qint64 writtenBytes = -1;
    qint64 elapsedMs = -1;
    QString outcome;
};

qint64 childrenWrittenBytes()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return qint64(usage.ru_oublock) * 512;
}

// Starts the upgrade and runs the event loop until its outcome; the name it ended with.
QString runUpgrade(const QString &package)
{
    DeviceUpgrade *upgrader = DeviceUpgrade::getInstance();
    QString outcome;
    QEventLoop loop;
    QObject::connect(upgrader, &DeviceUpgrade::sigUpgradeStarted, &loop, [&] {
        outcome = QStringLiteral("request sent");
        loop.quit();
    });
    QObject::connect(upgrader, &DeviceUpgrade::sigUpgradeNotStarted, &loop, [&] {
        outcome = QStringLiteral("refused");
        loop.quit();
    });
    if (upgrader->upgrade(package) != 0)
        return QStringLiteral("refused at once");
    loop.exec();
    return outcome;
}

// One case, in this process: prints "peakKb gapMs writtenBytes elapsedMs outcome".
int runCase(const QString &package)
{
    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();
    DeviceDetailModel::getInstance()->setJson(QJsonObject{{"modelId", kKiteController}});

    QElapsedTimer clock;
    clock.start();
    GuiThreadGapProbe taps;
    taps.start();

    const qint64 writtenBefore = childrenWrittenBytes();
    const QString outcome = runUpgrade(package);
    const qint64 elapsed = clock.elapsed();
    // The gap that spans the end of the call counts too.
    const int ticksAtEnd = taps.ticks();
    QEventLoop loop;
    QObject::connect(&taps, &GuiThreadGapProbe::ticked, &loop, [&] {
        if (taps.ticks() > ticksAtEnd)
            loop.quit();
    });
    loop.exec();
    const qint64 largestGap = qint64(taps.largestGapMs());

    std::printf("%lld %lld %lld %lld %s\n", static_cast<long long>(ProcessMemory::peakKiB()), static_cast<long long>(largestGap),
                static_cast<long long>(childrenWrittenBytes() - writtenBefore), static_cast<long long>(elapsed),
                qPrintable(outcome));
    return 0;
}

Figures measure(const QString &package)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--case"), package});
    Figures figures;
    if (!child.waitForFinished(30 * 60 * 1000) || child.exitCode() != 0)
        return figures;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    if (fields.size() < 5)
        return figures;
    figures.ran = true;
    figures.peakKb = fields.at(0).toLongLong();
    figures.gapMs = fields.at(1).toLongLong();
    figures.writtenBytes = fields.at(2).toLongLong();
    figures.elapsedMs = fields.at(3).toLongLong();
    figures.outcome = QString::fromUtf8(fields.mid(4).join(' '));
    return figures;
}

double ratio(qint64 value, qint64 baseline)
{
    return baseline > 0 ? double(value) / double(baseline) : 0.0;
}

void print(const char *name, const Figures &f)
{
    std::printf("%-34s peak %7.1f MB  largest gap %6lld ms  written %9.1f MB  %6lld ms  %s\n", name,
                f.peakKb / 1024.0, static_cast<long long>(f.gapMs), f.writtenBytes / 1048576.0,
                static_cast<long long>(f.elapsedMs), qPrintable(f.outcome));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption caseOption(QStringLiteral("case"), QStringLiteral("Runs one case on a package."),
                                        QStringLiteral("package"));
    const QCommandLineOption sizeOption(QStringLiteral("megabytes"),
                                        QStringLiteral("Size of the large file (default 200)."),
                                        QStringLiteral("N"), QStringLiteral("200"));
    parser.addOption(caseOption);
    parser.addOption(sizeOption);
    parser.process(app);
    if (parser.isSet(caseOption))
        return runCase(parser.value(caseOption));

    const quint32 bytes = parser.value(sizeOption).toUInt() * 1024u * 1024u;
    QTemporaryDir disk(QDir::tempPath() + QStringLiteral("/bench_hostilepackage-XXXXXX"));
    ZipArchiveWriter honest;
    honest.addFile("PKG/T_Ctrl/CtrlCardExec.sh", "#!/bin/sh\n");
    honest.addZeroFile("PKG/T_MVR/FPGA.dat", bytes);
    ZipArchiveWriter lying;
    lying.addFile("PKG/T_Ctrl/CtrlCardExec.sh", "#!/bin/sh\n");
    lying.addZeroFile("PKG/T_MVR/FPGA.dat", bytes, kDeclaredBytes);
    const QString honestPath = disk.filePath(QStringLiteral("honest.zip"));
    const QString lyingPath = disk.filePath(QStringLiteral("declares1000.zip"));
    if (!disk.isValid() || !honest.save(honestPath) || !lying.save(lyingPath)) {
        std::printf("cannot write the packages under %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    std::printf("packages: %.1f MB of zeros in a %.2f MB archive; the hostile one declares %u bytes\n",
                bytes / 1048576.0, QFileInfo(lyingPath).size() / 1048576.0, kDeclaredBytes);

    const Figures baseline = measure(honestPath);
    const Figures hostile = measure(lyingPath);
    if (!baseline.ran || !hostile.ran) {
        std::printf("a case did not run\n");
        return 1;
    }
    print("honest package (baseline)", baseline);
    print("package declaring 1000 bytes", hostile);
    std::printf("ratios hostile/honest: peak memory %.3f  largest gap %.3f  bytes written %.4f\n",
                ratio(hostile.peakKb, baseline.peakKb), ratio(hostile.gapMs, baseline.gapMs),
                ratio(hostile.writtenBytes, baseline.writtenBytes));
    const bool writesBounded = hostile.writtenBytes <= kDeclaredBytes + 1024 * 1024 + 64 * 1024;
    const bool gapsShort = baseline.gapMs <= kGoalGapMs && hostile.gapMs <= kGoalGapMs;
    std::printf("goal: hostile package writes at most what it declares + 1 MiB: %s; every gap <= %lld ms: %s\n",
                writesBounded ? "met" : "MISSED", static_cast<long long>(kGoalGapMs), gapsShort ? "met" : "MISSED");
    return 0;
}
