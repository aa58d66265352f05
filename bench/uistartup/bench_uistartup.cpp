// Start-up, memory and idle cost of the touch UI against a minimal Qt Quick
// window started the same way, in one run:
//   - time from entering main() to the first frame of the boot window, against
//     the same for a window of the same size showing one rectangle, warm (the
//     QML disk cache filled by an unmeasured start; goal: at most 1.5x) and
//     cold (QML_DISABLE_DISK_CACHE=1 for both, as the first start after a
//     firmware upgrade; goal: at most 2x), offscreen with the software
//     renderer and on an X server of its own (Xvfb) with Mesa's OpenGL, as the
//     board draws;
//   - peak resident memory once the home screen is up, against the minimal
//     window after its first frame (goal: at most +40 MiB);
//   - processor time on the home screen left alone (goal: under 1 % of one
//     core over 60 s);
//   - with --instr, the instructions each side executes up to its first frame
//     (valgrind's callgrind, offscreen, warm and cold): a figure the
//     machine's load cannot move; also against the minimal window with one
//     line of text, which pays the font set-up the panel's first frame needs.
// The panel starts exactly as the program's entry point starts it (with the
// compact model's hidden widget shell), with the real models against the
// simulated Middleware on loopback, without preview. Each measurement is a child process of this
// program (the same binary), so both sides pay the same loading costs.
//
//   bench_uistartup [--rounds N] [--idle-seconds S] [--render-on offscreen|xvfb|both] [--instr]
//
// It needs no display and no Qt variable: the measuring parent draws nothing
// and runs offscreen unless a platform is named.

#include "panelstartup.h"
#include "scratchsysroot.h"
#include "simulatedmiddleware.h"
#include "xvfbdisplay.h"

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
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's header (a cross build) nothing runs under callgrind.
#define RUNNING_ON_VALGRIND 0
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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
            // Under callgrind the count ends here, for every thread: what
            // follows the first frame (the hidden widget shell, the panels
            // built behind it, the teardown) is not start-up. Turning
            // collection off would stop only this thread's count, and the
            // type loader's and the warm-up's threads would go on counting.
            if (RUNNING_ON_VALGRIND)
                std::_Exit(0);
        }
    });
}

// The minimal window; with a line of text it also pays what any program that
// draws text pays before its first frame (the font configuration, the font
// database, a font match), which the panel's boot window cannot avoid.
int runMinimal(QApplication &app, bool withText)
{
    QApplication::setFont(QFont(QStringLiteral("Noto Sans S Chinese")));
    QQmlApplicationEngine engine;
    engine.loadData(QByteArray("import QtQuick 2.12\nimport QtQuick.Window 2.12\n"
                               "Window { visible: true; width: Screen.width; height: Screen.height\n"
                               "  Rectangle { anchors.fill: parent; color: \"#292952\" }\n")
                    + (withText ? "  Text { anchors.centerIn: parent; color: \"white\"; text: \"正在启动 Starting\" }\n" : "")
                    + "}");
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

int runPanel(QApplication &app, int idleSeconds, bool toFirstFrame)
{
    const PanelStartup startup(QStringLiteral("Kite"));
    auto *window = qobject_cast<QQuickWindow *>(startup.engine()->rootObjects().value(0));
    if (!window)
        return 1;
    reportFirstFrame(window);
    if (toFirstFrame) {
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
        return app.exec();
    }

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
QHash<QString, double> runChild(const QStringList &arguments,
                                const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess child;
    child.setProcessEnvironment(env);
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

// Instructions one child executes from its start to its first frame, as
// callgrind counts them; -1 when it cannot be counted.
double instructionsOf(const QString &kind, const QProcessEnvironment &env)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty())
        return -1;
    QProcess child;
    child.setProcessEnvironment(env);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(valgrind, {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=/dev/null"),
                           QCoreApplication::applicationFilePath(), QStringLiteral("--child"), kind,
                           QStringLiteral("--to-first-frame")});
    if (!child.waitForFinished(900000)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    // "==PID== Collected : N" closes callgrind's summary.
    const QRegularExpressionMatch collected =
        QRegularExpression(QStringLiteral("Collected : (\\d+)")).match(QString::fromLatin1(child.readAllStandardError()));
    return collected.hasMatch() ? collected.captured(1).toDouble() : -1;
}

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

struct StartupRatio {
    bool measured = false;
    double panelMs = 0;
    double minimalMs = 0;
};

// Medians of the first frame over the rounds, panel and minimal window
// started alternately in the environment given; with a warm cache, one
// unmeasured start of each fills the QML disk cache first.
StartupRatio measureStartup(int rounds, const QProcessEnvironment &env, bool warm,
                            QVector<double> *panelFrameCpu = nullptr, QVector<double> *minimalFrameCpu = nullptr)
{
    if (warm) {
        runChild({"--child", "minimal"}, env);
        runChild({"--child", "panel", "--to-first-frame"}, env);
    }
    QVector<double> minimalFrame, panelFrame;
    for (int round = 0; round < rounds; ++round) {
        const auto minimal = runChild({"--child", "minimal"}, env);
        const auto panel = runChild({"--child", "panel", "--to-first-frame"}, env);
        if (!minimal.contains("first-frame-ms") || !panel.contains("first-frame-ms"))
            return StartupRatio();
        minimalFrame.append(minimal.value("first-frame-ms"));
        panelFrame.append(panel.value("first-frame-ms"));
        if (panelFrameCpu != nullptr)
            panelFrameCpu->append(panel.value("first-frame-cpu-ms"));
        if (minimalFrameCpu != nullptr)
            minimalFrameCpu->append(minimal.value("first-frame-cpu-ms"));
    }
    return StartupRatio{true, median(panelFrame), median(minimalFrame)};
}

// Prints one start-up line; true when the ratio meets its goal.
bool reportStartup(const char *where, const char *cache, const StartupRatio &ratio, double goal)
{
    if (!ratio.measured) {
        std::printf("start-up to first frame, %s, %s: a child did not report its figures\n", where, cache);
        return false;
    }
    const double value = ratio.panelMs / std::max(1.0, ratio.minimalMs);
    std::printf("start-up to first frame, %s, %s: panel %.0f ms, minimal window %.0f ms, ratio %.2fx (goal <= %.1fx)%s\n",
                where, cache, ratio.panelMs, ratio.minimalMs, value, goal, value <= goal ? "" : "  ABOVE GOAL");
    std::fflush(stdout);
    return value <= goal;
}

int runParent(int rounds, int idleSeconds, const QString &displays, bool instructions)
{
    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();
    sysroot.write(kBrandingFile, R"({"nomarkMode": 0, "langList": [
        {"langName": "zh", "displayName": "中文", "enable": 1},
        {"langName": "en", "displayName": "English", "enable": 1}]})");
    // As on the board, the power button's GPIO takes edges, so the panel
    // waits for a press instead of sampling the button every 10 ms.
    sysroot.write(QStringLiteral("/sys/class/gpio/gpio1049/value"), "1\n");
    sysroot.write(QStringLiteral("/sys/class/gpio/gpio1049/edge"), "none\n");
    sysroot.write(QStringLiteral("/run/brisk/power_state"), "on\n");
    SimulatedMiddleware middleware;
    if (!middleware.start({"--chassis", "kite"})) {
        std::fprintf(stderr, "simulated Middleware: %s\n", qPrintable(middleware.errorString()));
        return 1;
    }
    qputenv("PANEL_MIDDLEWARE", middleware.endpoint());
    QTemporaryDir workingDirectory;
    QDir::setCurrent(workingDirectory.path());
    // The children's QML disk cache is this run's own: warm means filled by
    // this run, not by an older build.
    QTemporaryDir cacheDirectory;
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("XDG_CACHE_HOME"), cacheDirectory.path());
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    offscreen.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    const auto cold = [](QProcessEnvironment env) {
        env.insert(QStringLiteral("QML_DISABLE_DISK_CACHE"), QStringLiteral("1"));
        return env;
    };

    bool ok = true;
    if (displays != QLatin1String("xvfb")) {
        QVector<double> panelFrameCpu, minimalFrameCpu;
        ok = reportStartup("offscreen", "warm", measureStartup(rounds, offscreen, true, &panelFrameCpu, &minimalFrameCpu),
                           1.5)
             && ok;
        // Processor time is the steadier figure on a busy machine, where the
        // wall-clock one mostly measures the other programs.
        std::printf("processor time to first frame (all threads), offscreen, warm: panel %.0f ms, minimal window %.0f ms, "
                    "ratio %.2fx\n",
                    median(panelFrameCpu), median(minimalFrameCpu),
                    median(panelFrameCpu) / std::max(1.0, median(minimalFrameCpu)));
        ok = reportStartup("offscreen", "cold", measureStartup(rounds, cold(offscreen), false), 2.0) && ok;
    }
    if (displays != QLatin1String("offscreen")) {
        XvfbDisplay display(QSize(1280, 800));
        if (!display.start()) {
            std::printf("%s\n", qPrintable(display.errorString()));
            return 1;
        }
        const QProcessEnvironment drawn = display.programEnvironment(offscreen);
        ok = reportStartup("Xvfb with OpenGL", "warm", measureStartup(rounds, drawn, true), 1.5) && ok;
        ok = reportStartup("Xvfb with OpenGL", "cold", measureStartup(rounds, cold(drawn), false), 2.0) && ok;
    }

    const auto home = runChild({"--child", "panel"}, offscreen);
    const auto minimal = runChild({"--child", "minimal"}, offscreen);
    const double rssDeltaMiB = (home.value("peak-rss-kib") - minimal.value("peak-rss-kib")) / 1024.0;
    std::printf("home screen reached after %.0f ms (offscreen, warm)\n", home.value("home-ms"));
    std::printf("peak RSS: panel on home %.1f MiB, minimal window %.1f MiB, difference %+.1f MiB (goal <= +40)\n",
                home.value("peak-rss-kib") / 1024.0, minimal.value("peak-rss-kib") / 1024.0, rssDeltaMiB);
    ok = home.contains("peak-rss-kib") && rssDeltaMiB <= 40.0 && ok;

    if (idleSeconds > 0) {
        const auto idle = runChild({"--child", "panel", "--idle-seconds", QString::number(idleSeconds)}, offscreen);
        const double percent = idle.value("idle-cpu-percent", -1);
        std::printf("idle on home over %d s: %.2f %% of one core (goal < 1 %%)\n", idleSeconds, percent);
        ok = percent >= 0 && percent < 1.0 && ok;
    }

    if (instructions) {
        const std::pair<const char *, QProcessEnvironment> caches[] = {{"warm", offscreen}, {"cold", cold(offscreen)}};
        for (const auto &[cache, env] : caches) {
            const double panel = instructionsOf(QStringLiteral("panel"), env);
            const double minimalWindow = instructionsOf(QStringLiteral("minimal"), env);
            const double minimalText = instructionsOf(QStringLiteral("minimal-text"), env);
            if (panel < 0 || minimalWindow < 0 || minimalText < 0)
                std::printf("instructions to first frame, %s: not counted (valgrind missing or a child failed)\n", cache);
            else
                std::printf("instructions to first frame (callgrind, offscreen, %s): panel %.0f M, minimal window %.0f M, "
                            "ratio %.2fx; minimal window with a line of text %.0f M, ratio %.2fx\n",
                            cache, panel / 1e6, minimalWindow / 1e6, panel / minimalWindow, minimalText / 1e6,
                            panel / minimalText);
            std::fflush(stdout);
        }
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    sinceMain().start();
    cpuAtMain() = cpuSeconds();
    // The children get their platform from the parent, which draws nothing.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QUICK_BACKEND", "software");
    // As the program's entry point does, for both programs.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    QCommandLineParser parser;
    parser.addOption({"child", "Run one measured program: panel, minimal or minimal-text.", "kind"});
    parser.addOption({"rounds", "Start-up rounds (median reported).", "n", "5"});
    parser.addOption({"idle-seconds", "Idle measurement on home (0 skips it).", "s", "60"});
    parser.addOption({"render-on", "offscreen, xvfb or both.", "where", "both"});
    parser.addOption({"instr", "Also count the instructions to the first frame (callgrind)."});
    parser.addOption({"to-first-frame", "A child quits at its first frame."});
    parser.process(app);

    const int idleSeconds = parser.value("idle-seconds").toInt();
    if (parser.value("child") == QLatin1String("minimal"))
        return runMinimal(app, false);
    if (parser.value("child") == QLatin1String("minimal-text"))
        return runMinimal(app, true);
    if (parser.value("child") == QLatin1String("panel"))
        return runPanel(app, parser.isSet("idle-seconds") ? idleSeconds : 0, parser.isSet("to-first-frame"));
    return runParent(std::max(1, parser.value("rounds").toInt()), idleSeconds, parser.value("render-on"),
                     parser.isSet("instr"));
}
