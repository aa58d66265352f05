// Device view on the 41-slot Ibis chassis at 1280x800: the cost of a status
// update in which one slot changed against one in which every slot changed,
// and of one in which nothing changed against a one-slot change, measured in
// the same run from the status model's dataChanged, first for the chassis
// alone and then for the whole device window; and the processor time the
// open device view takes while its ports blink, offscreen with the software
// renderer (goal: under 2 %) and drawn for real on an X server of its own
// (Xvfb, Mesa's OpenGL; goal: under 1.5 %). With --instr the updates are also
// counted in instructions (valgrind's callgrind), a figure the machine's load
// cannot move.
//
//   bench_deviceview [--render-on offscreen|xvfb|both] [--instr]
#include "devicedetailmodel.h"
#include "panelcontext.h"
#include "processthreads.h"
#include "scratchsysroot.h"
#include "statusslotmodel.h"
#include "xvfbdisplay.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <sys/resource.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's header (a cross build) the profile marks do nothing.
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(label)
#endif

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Updates of each kind counted under callgrind: every round costs a hundred
// times more there, and the counts hardly vary from round to round.
const int kInstrRounds = 6;

// The Ibis document of the gallery's all-states set.
QJsonObject allStatesIbis(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.12\nimport \"documents.js\" as Documents\n"
                      "QtObject { property var document: Documents.ibis }",
                      QUrl::fromLocalFile(QStringLiteral(PANEL_SOURCE_DIR "/tools/gallery/states/devview/bench.qml")));
    std::unique_ptr<QObject> holder(component.create());
    if (holder == nullptr)
        qFatal("%s", qPrintable(component.errorString()));
    QVariant document = holder->property("document");
    if (document.canConvert<QJSValue>())
        document = document.value<QJSValue>().toVariant();
    return QJsonObject::fromVariantMap(document.toMap());
}

// The document with every slot's "workStatus" set to value, or with only
// slot `only` changed when only >= 0.
QJsonObject variant(const QJsonObject &base, int value, int only)
{
    QJsonObject doc = base;
    QJsonArray slotList = doc[QStringLiteral("slotList")].toArray();
    for (int i = 0; i < slotList.size(); ++i) {
        if (only >= 0 && i != only)
            continue;
        QJsonObject slot = slotList[i].toObject();
        slot[QStringLiteral("workStatus")] = value;
        slotList[i] = slot;
    }
    doc[QStringLiteral("slotList")] = slotList;
    return doc;
}

// Median time of `rounds` updates, each made by apply(round).
double medianMs(int rounds, const std::function<void(int)> &apply)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        apply(round);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
            + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QObject *create(QQmlEngine &engine, const QString &url)
{
    QQmlComponent component(&engine, QUrl(url));
    QObject *object = component.create();
    if (object == nullptr)
        qFatal("%s", qPrintable(component.errorString()));
    return object;
}

// Sets the layout index every component reads (Locator.resolution) and
// returns the one it replaces.
int chooseLayout(QQmlEngine &engine, int resolution)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.12\nimport \"qrc:/\"\n"
                      "QtObject {\n"
                      "    property int previous: -1\n"
                      "    Component.onCompleted: { previous = Locator.resolution; Locator.resolution = "
                          + QByteArray::number(resolution) + " }\n}\n",
                      QUrl());
    std::unique_ptr<QObject> holder(component.create());
    if (holder == nullptr)
        qFatal("%s", qPrintable(component.errorString()));
    return holder->property("previous").toInt();
}

// Runs this program's measurements (--here) in a child with the environment
// given, its output passed through.
bool runMeasurements(const QProcessEnvironment &env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--here")});
    return child.waitForFinished(600000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// Instructions of each update kind, counted by callgrind in a child that
// dumps one profile per kind (named "<what>/<kind>"); empty when valgrind is
// missing or the child failed.
QHash<QString, double> countInstructions(const QProcessEnvironment &env)
{
    QHash<QString, double> counts;
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    QTemporaryDir dumps;
    if (valgrind.isEmpty() || !dumps.isValid())
        return counts;
    QProcess child;
    child.setProcessEnvironment(env);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(valgrind, {QStringLiteral("--tool=callgrind"), QStringLiteral("--collect-atstart=no"),
                           QStringLiteral("--callgrind-out-file=%1/profile").arg(dumps.path()),
                           QCoreApplication::applicationFilePath(), QStringLiteral("--here"),
                           QStringLiteral("--updates-only")});
    if (!child.waitForFinished(1800000)) {
        child.kill();
        child.waitForFinished();
        return counts;
    }
    for (const QFileInfo &file : QDir(dumps.path()).entryInfoList(QDir::Files)) {
        QFile profile(file.filePath());
        if (!profile.open(QIODevice::ReadOnly))
            continue;
        QString label;
        for (const QByteArray &line : profile.readAll().split('\n')) {
            if (line.startsWith("desc: Trigger: Client Request: "))
                label = QString::fromUtf8(line.mid(31).trimmed());
            else if ((line.startsWith("summary:") || line.startsWith("totals:")) && !label.isEmpty())
                counts.insert(label, line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble());
        }
    }
    return counts;
}

int runParent(const QString &displays, bool instructions)
{
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    offscreen.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    bool ok = true;
    if (displays != QLatin1String("xvfb"))
        ok = runMeasurements(offscreen) && ok;
    if (displays != QLatin1String("offscreen")) {
        XvfbDisplay display(QSize(1280, 800));
        if (!display.start()) {
            std::printf("%s\n", qPrintable(display.errorString()));
            return 1;
        }
        ok = runMeasurements(display.programEnvironment(offscreen)) && ok;
    }
    if (instructions) {
        const QHash<QString, double> counts = countInstructions(offscreen);
        if (counts.isEmpty())
            std::printf("instructions: not counted (valgrind missing or the child failed)\n");
        for (const char *what : {"chassis", "window"}) {
            const QString prefix = QString::fromLatin1(what) + QLatin1Char('/');
            const double every = counts.value(prefix + QStringLiteral("every"));
            const double one = counts.value(prefix + QStringLiteral("one"));
            const double none = counts.value(prefix + QStringLiteral("none"));
            if (every <= 0 || one <= 0)
                continue;
            std::printf("status update, %s, in instructions (callgrind, offscreen): every slot %.1f M (baseline), "
                        "one slot %.3fx of every slot, nothing changed %.3fx of one slot; "
                        "per update: every slot %.2f M, one slot %.2f M\n",
                        what, every / 1e6, one / every, none / one, every / kInstrRounds / 1e6,
                        one / kInstrRounds / 1e6);
        }
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // The measuring parent draws nothing; the measured child gets its platform
    // from the parent. Without a platform named, it runs on a machine with no
    // display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"render-on", "offscreen, xvfb or both.", "where", "both"});
    parser.addOption({"instr", "Also count the updates in instructions (callgrind)."});
    parser.addOption({"here", "Measure in this process, on the platform its environment names."});
    parser.addOption({"updates-only", "Only the status updates, each dumped as a callgrind profile."});
    parser.process(app);
    if (!parser.isSet("here"))
        return runParent(parser.value("render-on"), parser.isSet("instr"));
    const bool updatesOnly = parser.isSet("updates-only");
    const bool drawn = QGuiApplication::platformName() != QLatin1String("offscreen");

    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();
    // As on the board, the power button's GPIO takes edges, so the panel
    // waits for a press instead of sampling the button every 10 ms, which
    // would count here as the device view's cost.
    sysroot.write(QStringLiteral("/sys/class/gpio/gpio1049/value"), "1\n");
    sysroot.write(QStringLiteral("/sys/class/gpio/gpio1049/edge"), "none\n");
    sysroot.write(QStringLiteral("/run/brisk/power_state"), "on\n");
    PanelContext context;
    QQmlEngine engine;
    context.publish(&engine);

    const QJsonObject base = allStatesIbis(engine);
    const int rounds = updatesOnly ? kInstrRounds : 60;
    DeviceDetailModel *model = DeviceDetailModel::getInstance();
    DeviceDetailModel::deviceType = QStringLiteral("Ibis");
    // An update as the model brings it: a new working copy, then dataChanged.
    const auto apply = [model](const QJsonObject &doc) {
        model->setJson(doc);
        emit model->dataChanged();
    };
    const auto measure = [&](const char *what) {
        const QJsonObject every[2] = {variant(base, 1, -1), variant(base, 2, -1)};
        // The changed slot is the sender card, the slot with the most ports.
        const QJsonObject single[2] = {variant(base, 1, 25), variant(base, 2, 25)};
        const QJsonObject same = single[0];
        // Each kind of update is also one callgrind profile (when run under
        // it), named "<what>/<kind>".
        const QByteArray label = QByteArray(what).startsWith("chassis") ? "chassis/" : "window/";
        apply(base);
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
        const double all = medianMs(rounds, [&](int round) { apply(every[round % 2]); });
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT((label + "every").constData());
        // From here on each round changes one slot, the first one included.
        apply(single[1]);
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
        const double one = medianMs(rounds, [&](int round) { apply(single[round % 2]); });
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT((label + "one").constData());
        apply(same);
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
        const double none = medianMs(rounds, [&](int) { apply(same); });
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT((label + "none").constData());
        std::printf("status update, %s, 41-slot Ibis chassis (median of %d):\n", what, rounds);
        std::printf("  every slot changed: %.3f ms (baseline)\n", all);
        std::printf("  one slot changed:   %.3fx of every slot (goal <= 0.15x)\n", one / all);
        std::printf("  nothing changed:    %.3fx of one slot (goal <= 0.50x)\n", none / one);
    };

    QQuickWindow window;
    window.resize(1280, 800);
    // The chassis at 1280x800; the window below takes its layout from the
    // screen, which offscreen is not 1280 wide.
    const int screenLayout = chooseLayout(engine, 0);
    {
        // The chassis component fed as the device window feeds it.
        std::unique_ptr<QObject> chassis(create(engine, QStringLiteral("qrc:/controls/1280x800/SubCardPanelIbis.qml")));
        qobject_cast<QQuickItem *>(chassis.get())->setParentItem(window.contentItem());
        StatusSlotModel statusSlots;
        statusSlots.setCount(chassis->property("slotCount").toInt());
        statusSlots.setChassis(DeviceStatus::Chassis::U15);
        statusSlots.setSource(model);
        chassis->setProperty("slots", QVariant::fromValue<QObject *>(&statusSlots));
        measure("chassis at 1280x800");
        chassis.reset();
    }
    chooseLayout(engine, screenLayout);

    // The device window open on the Ibis chassis with blinking ports, shown
    // and left alone.
    std::unique_ptr<QObject> win(create(engine, QStringLiteral("qrc:/view/1280x800/DeviceInfoWin.qml")));
    auto *item = qobject_cast<QQuickItem *>(win.get());
    item->setParentItem(window.contentItem());
    const char *layout = screenLayout == 1 ? "1024x600" : "1280x800";
    measure(qPrintable(QStringLiteral("device window at %1").arg(QLatin1String(layout))));
    if (updatesOnly)
        return 0;
    apply(base);
    item->setVisible(true);
    window.show();
    QEventLoop settle;
    QTimer::singleShot(1500, &settle, &QEventLoop::quit);
    settle.exec();

    const int idleMs = 10000;
    const ProcessThreads threads(QCoreApplication::applicationPid());
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop idle;
    QTimer::singleShot(idleMs, &idle, &QEventLoop::quit);
    idle.exec();
    const double share = (cpuSeconds() - cpuBefore) / (wall.nsecsElapsed() / 1e9);
    const double goalPercent = drawn ? 1.5 : 2.0;
    std::printf("idle with the device view open and ports blinking (%d s, %s layout, %s):\n", idleMs / 1000, layout,
                drawn ? "drawn on Xvfb with OpenGL" : "offscreen, software");
    std::printf("  %.2f %% of one core (goal < %.1f %%)%s\n", share * 100.0, goalPercent,
                share * 100.0 < goalPercent ? "" : "  ABOVE GOAL");
    std::printf("  per thread (cpu, wake-ups): %s\n",
                qPrintable(ProcessThreads::describe(threads.since(wall.nsecsElapsed() / 1e9))));
    return 0;
}
