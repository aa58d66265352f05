/*
 * Turns each *.js file of a state folder into GalleryStates. For every file it builds a small QML
 * driver object that imports the file as Group and exposes each state's name, chassis and size
 * filter, setup, ready check and settle time as functions called by index. The drivers are created
 * in one child context of the engine's root that publishes the api as Gallery, and each driver is
 * parented to the api, so the closures stored in GalleryState work as long as the api lives.
 * States are appended file by file in name order, with frame.js first.
 */
#include "statefiles.h"

#include "galleryapi.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

// `g` is what a state's functions receive. The singletons come from the
// product's own qmldir, so the driver shares their instances with main.qml.
const char kDriver[] = R"(import QtQuick 2.12
%1
import "%2" as Group
QtObject {
    // Set once: a binding would be evaluated again while the run is torn down.
    property var g
    Component.onCompleted: g = ({
        %3
        ModelManager: ModelManager, TranslatorHelper: TranslatorHelper, Utility: Utility,
        PowerManager: PowerManager, DeviceNoMarkModel: DeviceNoMarkModel, player: player,
        chassis: Gallery.chassis, size: Gallery.size,
        sim: function (command) { return Gallery.sim(command) },
        writeBranding: function (branding) { return Gallery.writeBranding(branding) },
        startPreviewStream: function () { return Gallery.startPreviewStream() },
        top: function () {
            var stack = Locator.viewStack
            return stack && stack.length > 0 ? stack[stack.length - 1] : null
        },
        topName: function () {
            var stack = Locator.viewStack
            return stack && stack.length > 0 ? stack[stack.length - 1].name : ""
        }
    })
    readonly property int count: Group.states ? Group.states.length : -1
    function name(i) { return String(Group.states[i].name) }
    function applies(i) {
        var s = Group.states[i]
        return (!s.chassis || s.chassis.indexOf(Gallery.chassis) >= 0)
            && (!s.sizes || s.sizes.indexOf(Gallery.size) >= 0)
    }
    function setup(i) { if (Group.states[i].setup) Group.states[i].setup(g) }
    function ready(i) { return Group.states[i].ready ? !!Group.states[i].ready(g) : true }
    function settle(i) { var s = Group.states[i].settle; return s === undefined ? 400 : s }
}
)";

// Invokes a driver function by name with the state index as its only argument. A failed invoke
// leaves the result invalid, which reads as false, 0 or an empty string.
QVariant call(QObject *driver, const char *function, int index)
{
    QVariant result;
    QMetaObject::invokeMethod(driver, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, index));
    return result;
}

} // namespace

bool StateFiles::load(QQmlEngine *engine, GalleryApi *api, const QString &directory, const QStringList &only,
                      QVector<GalleryState> *states, QString *error)
{
    const QDir dir(directory);
    QStringList files = dir.entryList({QStringLiteral("*.js")}, QDir::Files, QDir::Name);
    // The frame's states bring the panel through boot to the home screen,
    // which every other file starts from, so they run first.
    const int frame = files.indexOf(QStringLiteral("frame.js"));
    // Only a frame.js found past the front is moved; -1 (absent) and 0 (already first) keep the
    // sorted order.
    if (frame > 0)
        files.move(frame, 0);
    if (files.isEmpty()) {
        *error = QStringLiteral("no state files (*.js) in %1").arg(directory);
        return false;
    }
    // The context is owned by the api, as are the drivers created in it.
    auto *context = new QQmlContext(engine->rootContext(), api);
    context->setContextProperty(QStringLiteral("Gallery"), api);
    // Without a qmldir at the root of the resources, Locator, ModelSet and ComMethods are left out
    // of g, and the %1 and %3 slots of the driver text stay empty.
    const bool haveSingletons = QFile::exists(QStringLiteral(":/qmldir"));
    const QString singletonImport = haveSingletons ? QStringLiteral("import \"qrc:/\"") : QString();
    const QString singletons =
        haveSingletons ? QStringLiteral("Locator: Locator, ModelSet: ModelSet, ComMethods: ComMethods,") : QString();

    for (const QString &file : files) {
        QQmlComponent component(engine);
        const QString qml = QString::fromLatin1(kDriver).arg(singletonImport, file, singletons);
        // The URL puts the driver beside the state file, so the relative import of %2 resolves to
        // that file, and component errors name that folder.
        component.setData(qml.toUtf8(), QUrl::fromLocalFile(dir.filePath(QStringLiteral(".driver-") + file + ".qml")));
        QObject *driver = component.create(context);
        if (!driver) {
            *error = QStringLiteral("%1: %2").arg(dir.filePath(file), component.errorString());
            return false;
        }
        driver->setParent(api);
        // The count is -1 when the file has no states array, which tells a missing declaration
        // from an empty one; an empty array (0 states) is accepted.
        const int count = driver->property("count").toInt();
        if (count < 0) {
            *error = QStringLiteral("%1 declares no \"var states = [...]\"").arg(dir.filePath(file));
            return false;
        }
        for (int i = 0; i < count; ++i) {
            const QString name = call(driver, "name", i).toString();
            // A state is skipped when it does not apply to this chassis and size, or when names
            // were requested and its name is not among them.
            if (!call(driver, "applies", i).toBool() || (!only.isEmpty() && !only.contains(name)))
                continue;
            GalleryState state;
            state.name = name;
            // The closures capture the driver and the index by value. The settle time is read once
            // here, while setup and ready run the file's JavaScript each time they are called.
            state.setup = [driver, i] { call(driver, "setup", i); };
            state.ready = [driver, i] { return call(driver, "ready", i).toBool(); };
            state.settleMs = call(driver, "settle", i).toInt();
            states->append(state);
        }
    }
    return true;
}
