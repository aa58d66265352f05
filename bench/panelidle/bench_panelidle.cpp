// What the whole panel program costs while nobody touches it, run as a new
// user runs it: against the simulated Middleware on loopback, the touch UI on
// its home screen (Kite) and the compact widget UI with its device window
// (Lark). Each runs twice: offscreen with the software renderer (which draws
// next to nothing), and on an X server of its own (Xvfb) with Mesa's OpenGL,
// where every frame is drawn as the board draws it. Processor time is read
// from /proc/PID/stat (user + system) over a window, per thread from
// /proc/PID/task, with each thread's wake-ups; the frames the touch UI's
// render loop drew over the same window are counted from the scene graph's
// own log; system calls are counted by strace over a shorter window, apart,
// since tracing costs the traced process time. The baseline is a bare Qt
// program idling in its event loop, measured the same way in the same run on
// the same display.
//
// Goals, for the panel's own threads (Mesa's rasteriser threads, "llvmpipe-N",
// draw what the board's GPU draws, and are reported apart):
//   - under 1 % of one core, and on Xvfb the home screen under 0.5 %;
//   - at most 600 system calls per second;
//   - no frame drawn while the screen stands still, apart from the home
//     screen's address label, which steps every 3 s (one frame a step).
//
//   bench_panelidle [--seconds N] [--strace-seconds N] [--settle-seconds N] [--render-on offscreen|xvfb|both]
//
// Only loopback is used. The preview port is fixed, so a preview stream that
// another program on this machine sends to 127.0.0.1:45454 would reach the
// panel; the bench says so when another socket holds that port.
#include "panelprocess.h"
#include "previewdatagram.h"
#include "processthreads.h"
#include "scratchsysroot.h"
#include "simulatedmiddleware.h"
#include "xvfbdisplay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

const double kGoalPercent = 1.0;
const double kGoalDrawnHomePercent = 0.5;
const double kGoalCallsPerSecond = 600.0;
// The home screen's address label steps through address, mask and gateway.
const int kAddressStepSeconds = 3;

// Mesa's software rasteriser threads: on the board the GPU does their work.
bool isRasteriser(const QString &threadName)
{
    return threadName.startsWith(QLatin1String("llvmpipe"));
}

// One line of the scene graph's render-loop log a frame drawn.
int framesLogged(const QString &errorLog)
{
    QFile log(errorLog);
    if (!log.open(QIODevice::ReadOnly))
        return -1;
    return int(log.readAll().count("Frame rendered"));
}

struct Options {
    int seconds = 60;
    int straceSeconds = 20;
    int settleSeconds = 20;
};

struct Figures {
    bool ran = false;
    double cpuPercent = -1;
    double ownCpuPercent = -1;
    double rasteriserCpuPercent = 0;
    int framesDrawn = -1;
    int frameBudget = 0;
    double callsPerSecond = -1;
    QStringList topCalls;
    QList<ProcessThreads::Usage> threads;
};

// User plus system time of the process so far, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces; the fields after it are plain.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    if (fields.size() < 13)
        return -1;
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

// The whole process's share of one core over the window, and each thread's.
void measureCpu(qint64 pid, int seconds, Figures *figures)
{
    const ProcessThreads threads(pid);
    const qint64 start = cpuTicks(pid);
    QTest::qWait(seconds * 1000);
    const qint64 end = cpuTicks(pid);
    figures->threads = threads.since(seconds);
    if (start >= 0 && end >= 0)
        figures->cpuPercent = 100.0 * double(end - start) / double(sysconf(_SC_CLK_TCK)) / seconds;
    figures->ownCpuPercent = figures->cpuPercent;
    for (const ProcessThreads::Usage &thread : figures->threads) {
        if (isRasteriser(thread.name))
            figures->rasteriserCpuPercent += thread.cpuPercent;
    }
    if (figures->ownCpuPercent >= 0)
        figures->ownCpuPercent = qMax(0.0, figures->ownCpuPercent - figures->rasteriserCpuPercent);
}

// Counts the system calls of every thread of the process with strace -c over
// the given time; fills the calls per second and the most frequent calls.
void countCalls(qint64 pid, int seconds, Figures *figures)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        return;
    QTemporaryDir dir;
    const QString summary = dir.filePath(QStringLiteral("summary"));
    QProcess tracer;
    tracer.setStandardOutputFile(QProcess::nullDevice());
    tracer.setStandardErrorFile(QProcess::nullDevice());
    tracer.start(strace, {QStringLiteral("-c"), QStringLiteral("-f"), QStringLiteral("-o"), summary,
                          QStringLiteral("-p"), QString::number(pid)});
    if (!tracer.waitForStarted())
        return;
    QTest::qWait(seconds * 1000);
    // strace writes its summary when interrupted.
    ::kill(pid_t(tracer.processId()), SIGINT);
    if (!tracer.waitForFinished(10000)) {
        tracer.kill();
        tracer.waitForFinished();
        return;
    }
    QFile file(summary);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Columns are right-aligned under their headings.
    const QList<QByteArray> lines = file.readAll().split('\n');
    int callsEnd = -1;
    for (const QByteArray &line : lines) {
        if (callsEnd < 0 && line.contains("calls")) {
            callsEnd = line.indexOf("calls") + 5;
            continue;
        }
        if (callsEnd < 0 || line.startsWith("---") || line.size() < callsEnd)
            continue;
        const QList<QByteArray> columns = line.simplified().split(' ');
        const qint64 calls = line.left(callsEnd).simplified().split(' ').last().toLongLong();
        if (columns.last() == "total")
            figures->callsPerSecond = double(calls) / seconds;
        else if (figures->topCalls.size() < 5)
            figures->topCalls << QStringLiteral("%1 %2/s").arg(QString::fromLatin1(columns.last())).arg(calls / seconds);
    }
}

bool previewPortShared()
{
    QFile table(QStringLiteral("/proc/net/udp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray port = ':' + QByteArray::number(PreviewDatagram::kPort, 16).toUpper() + ' ';
    int holders = 0;
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 2 && (fields.at(1) + ' ').endsWith(port))
            ++holders;
    }
    return holders > 1;
}

// frameLog: the program's standard error with the render loop's log, or
// empty where no scene graph draws.
Figures measure(QProcess &process, const Options &options, const QString &frameLog = QString())
{
    Figures figures;
    QTest::qWait(options.settleSeconds * 1000);
    if (process.state() != QProcess::Running)
        return figures;
    if (previewPortShared())
        std::printf("  note: another socket holds the preview port %d; a stream sent there may reach the panel\n",
                    int(PreviewDatagram::kPort));
    const int framesBefore = frameLog.isEmpty() ? -1 : framesLogged(frameLog);
    measureCpu(process.processId(), options.seconds, &figures);
    if (framesBefore >= 0)
        figures.framesDrawn = framesLogged(frameLog) - framesBefore;
    countCalls(process.processId(), options.straceSeconds, &figures);
    figures.ran = process.state() == QProcess::Running;
    return figures;
}

void stop(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

Figures runBaseline(const Options &options, const XvfbDisplay *display)
{
    QProcess bare;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (display != nullptr)
        env = display->programEnvironment(env);
    bare.setProcessEnvironment(env);
    bare.setStandardOutputFile(QProcess::nullDevice());
    bare.setStandardErrorFile(QProcess::nullDevice());
    bare.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")});
    if (!bare.waitForStarted())
        return Figures();
    Options quick = options;
    quick.settleSeconds = 2;
    const Figures figures = measure(bare, quick);
    stop(bare);
    return figures;
}

// frameBudget: the frames a still screen may draw a second for what it
// changes on its own (a label that steps); -1 where no scene graph draws.
Figures runPanel(const char *chassis, const char *modelId, const QStringList &arguments, const Options &options,
                 const XvfbDisplay *display, double frameBudget)
{
    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();
    sysroot.write(QStringLiteral("/proc/chassis_info/model_id"), QByteArray(modelId) + '\n');
    sysroot.write(QStringLiteral("/sys/class/gpio/gpio1049/value"), "1\n");
    // As on the board, the button's GPIO takes edges: the panel then waits
    // for a press instead of sampling (a plain file never reports one).
    sysroot.write(QStringLiteral("/sys/class/gpio/gpio1049/edge"), "none\n");
    sysroot.write(QStringLiteral("/run/brisk/power_state"), "on\n");
    sysroot.write(QStringLiteral("/sys/class/backlight/backlight/brightness"), "398\n");
    sysroot.write(QStringLiteral("/sys/class/backlight/gpio-backlight.0/brightness"), "0\n");

    SimulatedMiddleware sim;
    if (!sim.start({QStringLiteral("--chassis"), QString::fromLatin1(chassis)})) {
        std::printf("  simulator: %s\n", qPrintable(sim.errorString()));
        return Figures();
    }
    QTemporaryDir workDir;
    const QString frameLog = frameBudget >= 0 ? workDir.filePath(QStringLiteral("render-loop.log")) : QString();
    QProcess panel;
    if (!startPanel(panel, sysroot.root(), sim.endpoint(), workDir.path(), arguments, display, frameLog))
        return Figures();
    Figures figures = measure(panel, options, frameLog);
    // One frame more than the steps: the window may start mid-step.
    figures.frameBudget = frameBudget >= 0 ? int(frameBudget * options.seconds) + 1 : 0;
    stop(panel);
    return figures;
}

bool report(const char *name, const Figures &figures, const Figures &baseline, double goalPercent = kGoalPercent)
{
    if (!figures.ran) {
        std::printf("%-34s did not run\n", name);
        return false;
    }
    const bool cpuOk = figures.ownCpuPercent < goalPercent;
    const bool callsOk = figures.callsPerSecond < 0 || figures.callsPerSecond <= kGoalCallsPerSecond;
    const bool framesOk = figures.framesDrawn < 0 || figures.framesDrawn <= figures.frameBudget;
    std::printf("%-34s %5.2f %% of one core in its own threads (%.1fx bare Qt)", name, figures.ownCpuPercent,
                baseline.cpuPercent > 0 ? figures.ownCpuPercent / baseline.cpuPercent : 0.0);
    if (figures.rasteriserCpuPercent > 0)
        std::printf(", %.2f %% in Mesa's rasteriser", figures.rasteriserCpuPercent);
    if (figures.callsPerSecond >= 0)
        std::printf(", %6.0f system calls/s", figures.callsPerSecond);
    if (figures.framesDrawn >= 0)
        std::printf(", %d frames drawn (at most %d)", figures.framesDrawn, figures.frameBudget);
    std::printf("%s\n", cpuOk && callsOk && framesOk ? "" : "  MISSED");
    if (!figures.threads.isEmpty())
        std::printf("  per thread (cpu, wake-ups): %s\n", qPrintable(ProcessThreads::describe(figures.threads)));
    if (!figures.topCalls.isEmpty())
        std::printf("  most time in: %s\n", qPrintable(figures.topCalls.join(QStringLiteral(", "))));
    std::fflush(stdout);
    return cpuOk && callsOk && framesOk;
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--bare") == 0) {
            QGuiApplication bare(argc, argv);
            return bare.exec();
        }
    }

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"seconds", "Processor time window.", "s", "60"});
    parser.addOption({"strace-seconds", "System call window (0 skips it).", "s", "20"});
    parser.addOption({"settle-seconds", "Time from start to the idle screen.", "s", "20"});
    parser.addOption({"render-on", "offscreen, xvfb or both.", "where", "both"});
    parser.process(app);
    Options options;
    options.seconds = qMax(1, parser.value("seconds").toInt());
    options.straceSeconds = qMax(0, parser.value("strace-seconds").toInt());
    options.settleSeconds = qMax(1, parser.value("settle-seconds").toInt());

    const QString displays = parser.value("render-on");
    // The panels started below log every frame their render loop draws.
    qputenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    const double homeFrames = 1.0 / kAddressStepSeconds;
    std::printf("panel idle: processor time over %d s from /proc/PID/stat, system calls over %d s by strace -c -f%s\n",
                options.seconds, options.straceSeconds,
                QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty() ? " (strace not installed)" : "");
    std::fflush(stdout);
    bool ok = true;
    if (displays != QLatin1String("xvfb")) {
        std::printf("offscreen, software renderer:\n");
        const Figures baseline = runBaseline(options, nullptr);
        report("bare Qt event loop (baseline)", baseline, baseline);
        ok = report("touch UI, Kite, home screen", runPanel("kite", "3", {}, options, nullptr, homeFrames), baseline) && ok;
        ok = report("widget UI, Lark, device window", runPanel("lark", "4", {QStringLiteral("Lark")}, options, nullptr, -1),
                    baseline)
             && ok;
    }
    if (displays != QLatin1String("offscreen")) {
        std::printf("drawn on Xvfb with OpenGL (Mesa):\n");
        // The touch UI at the board's size; the widget UI draws at 480x320
        // inside it.
        XvfbDisplay display(QSize(1280, 800));
        if (!display.start()) {
            std::printf("  %s\n", qPrintable(display.errorString()));
            return 1;
        }
        const Figures baseline = runBaseline(options, &display);
        report("bare Qt event loop (baseline)", baseline, baseline);
        ok = report("touch UI, Kite, home screen", runPanel("kite", "3", {}, options, &display, homeFrames), baseline,
                    kGoalDrawnHomePercent)
             && ok;
        ok = report("widget UI, Lark, device window",
                    runPanel("lark", "4", {QStringLiteral("Lark")}, options, &display, -1), baseline)
             && ok;
    }
    std::printf("goal: in the panel's own threads under %.0f %% of one core (drawn for real, the home screen under "
                "%.1f %%), at most %.0f system calls/s, no frame drawn but one a step of the home screen's address "
                "label (every %d s): %s\n",
                kGoalPercent, kGoalDrawnHomePercent, kGoalCallsPerSecond, kAddressStepSeconds, ok ? "ok" : "MISSED");
    return ok ? 0 : 1;
}
