// Peak memory of the panel program (VmHWM) against the simulated Middleware of
// a fully equipped 49-slot chassis, when every topic is answered at every read
// with an oversized document, against the same run with the chassis' own
// documents. The padding is the densest JSON there is (an array of zeros),
// which takes the most memory once decoded. Hostile cases: documents just
// within the per-model bound (adopted), replies at the reply length bound
// (read, then refused by the per-model bound) and 15 MiB documents (refused
// unread). Goal: under 300 MB.

#include "panelprocess.h"
#include "processmemory.h"
#include "protocolv4pkg.h"
#include "scratchsysroot.h"
#include "simulatedmiddleware.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

constexpr int BootMs = 5000;
// How long every model keeps reading the padded documents: several periods,
// and at least MinReads requests (two rounds of every topic), within MaxRunMs.
constexpr int RunMs = 20000;
constexpr int MinReads = 40;
constexpr int MaxRunMs = 60000;
// Until the boot screen has completed initialisation and the status document
// is being read.
constexpr int StartMs = 30000;
constexpr double GoalMb = 300.0;

// Runs the panel against a fresh simulator padding every read reply to
// bodyBytes (0: unpadded); returns its peak memory in kB, or -1.
qint64 runPanel(const ScratchSysroot &sysroot, int bodyBytes, int *reads)
{
    SimulatedMiddleware sim;
    if (!sim.start({QStringLiteral("--chassis"), QStringLiteral("20u"), QStringLiteral("--boot-ms"),
                    QString::number(BootMs)})) {
        std::printf("simulator: %s\n", qPrintable(sim.errorString()));
        return -1;
    }
    QTemporaryDir workDir;
    QProcess panel;
    if (!startPanel(panel, sysroot.root(), sim.endpoint(), workDir.path()))
        return -1;
    // Padded from the start, the start-up status could not be read, and only
    // the two topics read before initialisation completes would be asked.
    if (!sim.waitForRequest(QStringLiteral("read 1/0"), StartMs)) {
        std::printf("the panel did not complete initialisation\n");
        panel.kill();
        panel.waitForFinished();
        return -1;
    }
    if (bodyBytes > 0 && sim.sendControl(QStringLiteral("bloat %1").arg(bodyBytes)) != QLatin1String("ok"))
        return -1;
    sim.clearRequestLog();

    QElapsedTimer clock;
    clock.start();
    qint64 peak = -1;
    while ((clock.elapsed() < RunMs || sim.requestLog().size() < MinReads) && clock.elapsed() < MaxRunMs
           && panel.state() == QProcess::Running) {
        QTest::qWait(500);
        peak = qMax(peak, ProcessMemory::peakKiB(panel.processId()));
    }
    *reads = sim.requestLog().size();
    panel.terminate();
    if (!panel.waitForFinished(5000))
        panel.kill();
    return peak;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();
    sysroot.write(QStringLiteral("/proc/chassis_info/model_id"), "3\n");

    struct Case {
        const char *name;
        int bodyBytes;
    };
    const int largestBody = int(ProtocolV4Pkg::MaxLength) - ProtocolV4Pkg::LengthOverhead;
    // 128 KiB of zeros is just under the per-model bound of values; the status
    // and firmware documents of this chassis are longer and stay unpadded.
    const Case cases[] = {
        {"chassis documents (baseline)", 0},
        {"largest accepted document on every topic", 128 * 1024},
        {"largest accepted reply on every topic", largestBody},
        {"15 MiB documents on every topic", 15 * 1024 * 1024},
    };
    qint64 baseline = -1;
    int status = 0;
    for (const Case &c : cases) {
        int reads = 0;
        const qint64 peak = runPanel(sysroot, c.bodyBytes, &reads);
        if (peak < 0) {
            std::printf("%s: the panel did not run\n", c.name);
            status = 1;
            continue;
        }
        if (baseline < 0)
            baseline = peak;
        const double mb = peak / 1024.0;
        std::printf("%-42s peak %7.1f MB  ratio %.2f  (%d requests)%s\n", c.name, mb, double(peak) / baseline, reads,
                    mb <= GoalMb ? "" : "  MISSED (goal <= 300 MB)");
        if (mb > GoalMb)
            status = 1;
    }
    return status;
}
