// Start-up, memory and idle cost of the touch UI against a minimal Qt Quick
// window started the same way, in one run:
//   - time from entering main() to the first frame of the boot window, against
//     the same for a window of the same size showing one rectangle (goal: at
//     most 2x);
//   - peak resident memory once the home screen is up, against the minimal
//     window after its first frame (goal: at most +40 MiB);
//   - processor time on the home screen left alone (goal: under 1 % of one
//     core over 60 s).
// The panel starts exactly as the program's entry point starts it (with the
// compact model's hidden widget shell), with the real models against the
// simulated Middleware on loopback, without preview. Each measurement is a child process of this
// program (the same binary), so both sides pay the same loading costs.
//
//   bench_uistartup [--rounds N] [--idle-seconds S]

#include "panelstartup.h"
#include "scratchsysroot.h"
#include "simulatedmiddleware.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

const char *const kBrandingFile = "/usr/Tarnis/bin/Middleware/custom/customCfg.json";

QElapsedTimer &sinceMain()
{
    static QElapsedTimer timer;
    return timer;
}

double cpuSeconds();

// Processor time of all threads at main(), so that the figures leave out
// loading and static initialisation, as the wall-clock ones do.
double &cpuAtMain()
{
    static double seconds = 0;
    return seconds;
}

qint64 peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void reportFirstFrame(QQuickWindow *window)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        static bool reported = false;
        if (!reported) {
            reported = true;
            std::printf("first-frame-ms %lld\nfirst-frame-cpu-ms %.1f\n", sinceMain().elapsed(),
                        (cpuSeconds() - cpuAtMain()) * 1000.0);
            std::fflush(stdout);
        }
    });
}

int runMinimal(QApplication &app)
{
    QApplication::setFont(QFont(QStringLiteral("Noto Sans S Chinese")));
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.12\nimport QtQuick.Window 2.12\n"
                    "Window { visible: true; width: Screen.width; height: Screen.height\n"
                    "  Rectangle { anchors.fill: parent; color: \"#292952\" } }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    reportFirstFrame(window);
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        std::printf("peak-rss-kib %lld\n", peakRssKiB());
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    return app.exec();
}

int runPanel(QApplication &app, int idleSeconds)
{
    const PanelStartup startup(QStringLiteral("Kite"));
    auto *window = qobject_cast<QQuickWindow *>(startup.engine()->rootObjects().value(0));
    if (!window)
        return 1;
    reportFirstFrame(window);

    QQmlExpression onHome(qmlContext(window), window,
                          QStringLiteral("Locator.currentWin !== null && Locator.currentWin.name === 'MainWinTop'"));
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (!onHome.evaluate().toBool())
            return;
        poll.stop();
        std::printf("home-ms %lld\npeak-rss-kib %lld\n", sinceMain().elapsed(), peakRssKiB());
        std::fflush(stdout);
        if (idleSeconds <= 0) {
            app.quit();
            return;
        }
        // Let the first model reads settle, then leave the home screen alone.
        QTimer::singleShot(5000, &app, [&app, idleSeconds] {
            const double cpuStart = cpuSeconds();
            QElapsedTimer wall;
            wall.start();
            QTimer::singleShot(idleSeconds * 1000, &app, [&app, cpuStart, wall] {
                std::printf("idle-cpu-percent %.2f\n", 100.0 * (cpuSeconds() - cpuStart) * 1000.0 / wall.elapsed());
                std::fflush(stdout);
                app.quit();
            });
        });
    });
    poll.start(100);
    return app.exec();
}

// The figures one child printed, by name.
QHash<QString, double> runChild(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QHash<QString, double> figures;
    if (!child.waitForFinished(180000))
        child.kill();
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures.insert(QString::fromLatin1(parts[0]), parts[1].toDouble());
    }
    return figures;
}

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

int runParent(int rounds, int idleSeconds)
{
    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();
    sysroot.write(kBrandingFile, R"({"nomarkMode": 0, "langList": [
        {"langName": "zh", "displayName": "中文", "enable": 1},
        {"langName": "en", "displayName": "English", "enable": 1}]})");
    SimulatedMiddleware middleware;
    if (!middleware.start({"--chassis", "kite"})) {
        std::fprintf(stderr, "simulated Middleware: %s\n", qPrintable(middleware.errorString()));
        return 1;
    }
    qputenv("PANEL_MIDDLEWARE", middleware.endpoint());
    QTemporaryDir workingDirectory;
    QDir::setCurrent(workingDirectory.path());

    QVector<double> minimalFrame, panelFrame, minimalFrameCpu, panelFrameCpu, minimalRss, panelRss, panelHome;
    for (int round = 0; round < rounds; ++round) {
        const auto minimal = runChild({"--child", "minimal"});
        const auto panel = runChild({"--child", "panel"});
        if (!minimal.contains("first-frame-ms") || !panel.contains("first-frame-ms")
            || !panel.contains("peak-rss-kib")) {
            std::fprintf(stderr, "a child did not report its figures\n");
            return 1;
        }
        minimalFrame.append(minimal.value("first-frame-ms"));
        panelFrame.append(panel.value("first-frame-ms"));
        minimalFrameCpu.append(minimal.value("first-frame-cpu-ms"));
        panelFrameCpu.append(panel.value("first-frame-cpu-ms"));
        minimalRss.append(minimal.value("peak-rss-kib"));
        panelRss.append(panel.value("peak-rss-kib"));
        panelHome.append(panel.value("home-ms"));
    }
    const double frameRatio = median(panelFrame) / std::max(1.0, median(minimalFrame));
    const double rssDeltaMiB = (median(panelRss) - median(minimalRss)) / 1024.0;
    std::printf("start-up to first frame: panel %.0f ms, minimal window %.0f ms, ratio %.2fx (goal <= 2x)\n",
                median(panelFrame), median(minimalFrame), frameRatio);
    // Processor time is the steadier figure on a busy machine, where the
    // wall-clock one mostly measures the other programs.
    std::printf("processor time to first frame (all threads): panel %.0f ms, minimal window %.0f ms, ratio %.2fx\n",
                median(panelFrameCpu), median(minimalFrameCpu),
                median(panelFrameCpu) / std::max(1.0, median(minimalFrameCpu)));
    std::printf("home screen reached after %.0f ms\n", median(panelHome));
    std::printf("peak RSS: panel on home %.1f MiB, minimal window %.1f MiB, difference %+.1f MiB (goal <= +40)\n",
                median(panelRss) / 1024.0, median(minimalRss) / 1024.0, rssDeltaMiB);

    bool idleOk = true;
    if (idleSeconds > 0) {
        const auto idle = runChild({"--child", "panel", "--idle-seconds", QString::number(idleSeconds)});
        const double percent = idle.value("idle-cpu-percent", -1);
        std::printf("idle on home over %d s: %.2f %% of one core (goal < 1 %%)\n", idleSeconds, percent);
        idleOk = percent >= 0 && percent < 1.0;
    }
    return frameRatio <= 2.0 && rssDeltaMiB <= 40.0 && idleOk ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    sinceMain().start();
    cpuAtMain() = cpuSeconds();
    // As the program's entry point does, for both programs.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    QCommandLineParser parser;
    parser.addOption({"child", "Run one measured program: panel or minimal.", "kind"});
    parser.addOption({"rounds", "Start-up rounds (median reported).", "n", "5"});
    parser.addOption({"idle-seconds", "Idle measurement on home (0 skips it).", "s", "60"});
    parser.process(app);

    const int idleSeconds = parser.value("idle-seconds").toInt();
    if (parser.value("child") == QLatin1String("minimal"))
        return runMinimal(app);
    if (parser.value("child") == QLatin1String("panel"))
        return runPanel(app, parser.isSet("idle-seconds") ? idleSeconds : 0);
    return runParent(std::max(1, parser.value("rounds").toInt()), idleSeconds);
}
