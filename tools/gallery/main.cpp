// panel-gallery: shows named states of the real screens against the simulated
// Middleware and saves one PNG per state. See README.md.
//
//   panel-gallery --chassis kite|wren|ibis|ibis-pro|lark --out DIR
//                 [--state NAME]... [--states DIR] [--simulator PATH] [--timeout MS] [--boot-ms MS]
//
// The screen size is the display's (run it under Xvfb with the size wanted).
// Exit status 0 when every state came up, drew something and made the QML
// engine print nothing; 1 otherwise; 2 when the run could not start.

#include "chassisidentification.h"
#include "devicedetailmodel.h"
#include "devicenomarkmodel.h"
#include "galleryapi.h"
#include "modelmanager.h"
#include "panelcontext.h"
#include "qmlproblemlog.h"
#include "simulatorprocess.h"
#include "staterunner.h"
#include "statefiles.h"
#include "utility.h"
#include "widgetmanager.h"
#include "widgetstates.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Long enough for the boot window to be seen at a middle rate (a slower host,
// such as an emulator, passes a longer one).
constexpr int kBootMs = 8000;

int failStart(const QString &message)
{
    std::fprintf(stderr, "panel-gallery: %s\n", qUtf8Printable(message));
    return 2;
}

bool writeFile(const QDir &root, const QString &path, const QByteArray &content)
{
    const QString target = root.filePath(path.mid(1));
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The demo's USB disks (a firmware package, a settings archive, an empty
// disk), so that the update and import/export pages list files.
bool makeDemoDisks(const QDir &root)
{
    QProcess fixture;
    fixture.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    fixture.setStandardOutputFile(QProcess::nullDevice());
    fixture.start(QStringLiteral(GALLERY_USB_FIXTURE), {root.path()});
    return fixture.waitForFinished(60000) && fixture.exitStatus() == QProcess::NormalExit && fixture.exitCode() == 0;
}

// The board's fixed files, as start-up and the services expect them, under a
// scratch device root: the chassis id, a powered-on device, the backlight, the
// logger's configuration, a branding file offering Chinese and English, and
// the demo's USB disks.
bool prepareDeviceRoot(const QDir &root, const QByteArray &modelId)
{
    const QByteArray zlog = "[rules]\ngui_cat.INFO \"" + root.filePath(QStringLiteral("panel.log")).toUtf8() + "\"\n";
    return writeFile(root, QStringLiteral("/proc/chassis_info/model_id"), modelId + '\n')
        && writeFile(root, QStringLiteral("/run/brisk/power_state"), "on\n")
        && writeFile(root, QStringLiteral("/sys/class/gpio/gpio1049/value"), "1\n")
        && writeFile(root, QStringLiteral("/sys/class/backlight/gpio-backlight.0/brightness"), "0\n")
        && writeFile(root, QStringLiteral("/sys/class/backlight/backlight/brightness"), "398\n")
        && writeFile(root, QStringLiteral("/proc/net/route"),
                     "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
                     "eth1\t00000000\t0101A8C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n")
        && writeFile(root, QStringLiteral("/usr/Tarnis/bin/Middleware/conf/zlog.conf"), zlog)
        && writeFile(root, QString::fromLatin1(DeviceNoMarkModel::kBrandingFile),
                     R"({"nomarkMode": 0, "langList": [
                            {"langName": "zh", "displayName": "中文", "enable": 1},
                            {"langName": "en", "displayName": "English", "enable": 1}]})")
        && QDir(root).mkpath(QStringLiteral("work")) && makeDemoDisks(root);
}

} // namespace

int main(int argc, char *argv[])
{
    // The family start-up asks for, mapped to the packaged CJK font, unless the
    // caller chose a configuration already.
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", GALLERY_FONTCONFIG_FILE);

    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows named states of the panel's screens and saves them as PNG."));
    parser.addHelpOption();
    const QCommandLineOption chassisOption(QStringLiteral("chassis"), QStringLiteral("kite, wren, ibis, ibis-pro or lark"),
                                          QStringLiteral("name"), QStringLiteral("kite"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Folder for the PNG files"),
                                       QStringLiteral("dir"));
    const QCommandLineOption stateOption(QStringLiteral("state"), QStringLiteral("Only this state (repeatable)"),
                                         QStringLiteral("name"));
    const QCommandLineOption statesOption(QStringLiteral("states"), QStringLiteral("Folder of the state files"),
                                          QStringLiteral("dir"), QStringLiteral(GALLERY_STATES_DIR));
    const QCommandLineOption simulatorOption(QStringLiteral("simulator"), QStringLiteral("middleware-sim executable"),
                                             QStringLiteral("path"), QStringLiteral(GALLERY_MIDDLEWARE_SIM));
    const QCommandLineOption timeoutOption(QStringLiteral("timeout"), QStringLiteral("Longest wait for a state, ms"),
                                           QStringLiteral("ms"), QStringLiteral("15000"));
    const QCommandLineOption bootOption(QStringLiteral("boot-ms"), QStringLiteral("The simulated start-up's length, ms"),
                                        QStringLiteral("ms"), QString::number(kBootMs));
    parser.addOptions({chassisOption, outOption, stateOption, statesOption, simulatorOption, timeoutOption, bootOption});
    parser.process(app);

    static const QHash<QString, QByteArray> modelIds = {
        {QStringLiteral("kite"), "3"}, {QStringLiteral("wren"), "2"}, {QStringLiteral("ibis"), "5"},
        {QStringLiteral("ibis-pro"), "6"}, {QStringLiteral("lark"), "4"}};
    const QString chassis = parser.value(chassisOption);
    if (!modelIds.contains(chassis))
        return failStart(QStringLiteral("unknown chassis \"%1\"").arg(chassis));
    if (!parser.isSet(outOption))
        return failStart(QStringLiteral("--out is required"));
    const QDir outDir(QDir(parser.value(outOption)).absolutePath());
    if (!QDir().mkpath(outDir.path()))
        return failStart(QStringLiteral("cannot create %1").arg(outDir.path()));

    QTemporaryDir scratch;
    const QDir root(scratch.path());
    if (!scratch.isValid() || !prepareDeviceRoot(root, modelIds.value(chassis)))
        return failStart(QStringLiteral("cannot prepare a device root in %1").arg(scratch.path()));
    SimulatorProcess simulator;
    QString error;
    if (!simulator.start(parser.value(simulatorOption), chassis, parser.value(bootOption).toInt(), &error))
        return failStart(error);
    qputenv("PANEL_SYSROOT", QFile::encodeName(root.path()));
    qputenv("PANEL_MIDDLEWARE", simulator.endpoint().toUtf8());
    // A loopback address joins no multicast group.
    qputenv("PANEL_PREVIEW_GROUP", "127.0.0.1");
    QDir::setCurrent(root.filePath(QStringLiteral("work")));

    const QString designation = ChassisIdentification::designationFor(ChassisIdentification::readModelId());
    if (!designation.isEmpty())
        DeviceDetailModel::deviceType = designation;
    QFont font;
    font.setFamily(QStringLiteral("Noto Sans S Chinese"));
    QApplication::setFont(font);

    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    QmlProblemLog problems;
    PanelContext panelContext;
    QQmlApplicationEngine engine;
    panelContext.publish(&engine);
    GalleryApi api(chassis, size, &simulator);
    WidgetStateContext widgetContext;

    QVector<GalleryState> states;
    std::function<QImage()> grab;
    if (chassis == QLatin1String("lark")) {
        widgetContext = {new WidgetManager(nullptr, panelContext.deviceNoMarkModel()), &panelContext, &api};
        widgetContext.widgetManager->show();
        const QStringList only = parser.values(stateOption);
        for (const WidgetState &state : WidgetStateRegistrar::states()) {
            if (!only.isEmpty() && !only.contains(QString::fromUtf8(state.name)))
                continue;
            GalleryState galleryState;
            galleryState.name = QString::fromUtf8(state.name);
            galleryState.setup = [&widgetContext, state] { state.setup(widgetContext); };
            if (state.ready)
                galleryState.ready = [&widgetContext, state] { return state.ready(widgetContext); };
            galleryState.settleMs = state.settleMs;
            states.append(galleryState);
        }
        grab = [&widgetContext] { return widgetContext.widgetManager->grab().toImage(); };
    } else {
        engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window)
            return failStart(QStringLiteral("qrc:/main.qml made no window"));
        if (!StateFiles::load(&engine, &api, parser.value(statesOption), parser.values(stateOption), &states, &error))
            return failStart(error);
        grab = [window] { return window->grabWindow(); };
    }
    if (states.isEmpty())
        return failStart(QStringLiteral("no state applies to %1 at %2").arg(chassis, size));

    QTimer::singleShot(0, ModelManager::getInstance(), &ModelManager::init);
    StateRunner runner(states, grab, outDir, &problems, parser.value(timeoutOption).toInt());
    // Without a touch the screen saver would send the panel home every
    // "ScreenSaverTimeout" seconds of wall time, in the middle of whatever
    // state is up; under an emulator that happens every few states.
    QObject::connect(&runner, &StateRunner::operatorActive, Utility::getInstance(),
                     &Utility::slotResetScreenSaverTimer);
    QObject::connect(&runner, &StateRunner::finished, &app, [&] {
        std::printf("%s %s: %d of %d states failed\n", qUtf8Printable(chassis), qUtf8Printable(size),
                    runner.failures(), int(states.size()));
        app.exit(runner.failures() ? 1 : 0);
    });
    runner.start();
    const int exitCode = app.exec();
    delete widgetContext.widgetManager;
    return exitCode;
}
