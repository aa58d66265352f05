/*
 * Loads the touch UI from the resource tree into a QML engine, with the PanelContext objects
 * published into that engine first, and lets a test steer it. Navigation goes through a small
 * helper object compiled from kHelperSource, which calls the Locator singleton and is reached with
 * QMetaObject::invokeMethod. Items are located by objectName through a depth-first walk of the
 * visual tree, and taps are real mouse clicks at an item's centre. load() must succeed before any
 * other call: it creates the helper, sets the resolution, loads main.qml and waits for the window
 * to be exposed.
 */
#include "touchpaneldriver.h"

#include "panelcontext.h"

#include <QMetaObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
// Functions run in the scope of the resource tree's root, where the
// singletons live.
const char *const kHelperSource = R"(
import QtQuick 2.12
import "qrc:/"
QtObject {
    function setResolution(index) { Locator.resolution = index }
    function showWin(name) { Locator.showWin(name) }
    function hideWin() { Locator.hideWin() }
    function goHome() { Locator.goHomePage() }
    function hideFloating() { Locator.hideFloating() }
    function currentWin() { return Locator.viewStack[Locator.viewStack.length - 1] }
    function floating(name) { return Locator.getFloatingWin(name) }
    function anyFloatingVisible() {
        var panels = Locator.floatingContainer ? Locator.floatingContainer.children : []
        for (var i = 0; i < panels.length; ++i) {
            if (panels[i].visible)
                return true
        }
        return false
    }
}
)";
}

TouchPanelDriver::TouchPanelDriver()
    : m_context(new PanelContext())
    , m_engine(new QQmlApplicationEngine())
{
    // Published before anything loads, so main.qml and the helper find the context objects when
    // they are created.
    m_context->publish(m_engine.get());
}

TouchPanelDriver::~TouchPanelDriver()
{
    // Windows and panels first, while the context objects they use still live.
    m_engine.reset();
}

bool TouchPanelDriver::load(int resolution)
{
    QQmlComponent helper(m_engine.get());
    // The helper gets a URL at the resource root, so its import of "qrc:/" resolves to the
    // directory holding the Locator singleton.
    helper.setData(kHelperSource, QUrl(QStringLiteral("qrc:/touchpaneldriver.qml")));
    // On a QML error the component's error text becomes errorString(), and nothing else loads.
    m_helper = helper.create();
    if (!m_helper) {
        m_error = helper.errorString();
        return false;
    }
    // Parented to the engine, the helper is deleted with it; m_helper is a QPointer and then reads
    // null.
    m_helper->setParent(m_engine.get());
    // Set before main.qml loads, so Locator already holds the chosen layout when the UI is
    // created.
    call(m_helper, "setResolution", {resolution});

    m_engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (m_engine->rootObjects().isEmpty()) {
        m_error = QStringLiteral("qrc:/main.qml did not load");
        return false;
    }
    // The first root object must be the window; otherwise load fails with a message.
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    if (!m_window) {
        m_error = QStringLiteral("the root of main.qml is not a window");
        return false;
    }
    // 0 gives 1280x800 and any other value gives 1024x600.
    const QSize size = resolution == 0 ? QSize(1280, 800) : QSize(1024, 600);
    // Switched to windowed so that the fixed test size set next applies.
    m_window->setVisibility(QWindow::Windowed);
    m_window->resize(size);
    m_window->show();
    // Returns whether the window was exposed within QTest's default wait; taps sent before that
    // would not reach the items.
    return QTest::qWaitForWindowExposed(m_window);
}

QQuickWindow *TouchPanelDriver::window() const
{
    return m_window;
}

// Functions declared in QML without types take and return QVariant, so each argument and the
// result go through Q_ARG(QVariant) and Q_RETURN_ARG(QVariant). invokeMethod needs its argument
// count fixed at compile time, hence one branch per count. If the call fails, for example on an
// unknown function, the result stays an invalid QVariant.
QVariant TouchPanelDriver::call(QObject *object, const char *function, const QVariantList &arguments)
{
    QVariant result;
    QVariant a[4];
    for (int i = 0; i < arguments.size() && i < 4; ++i)
        a[i] = arguments.at(i);
    switch (arguments.size()) {
    case 0:
        QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result));
        break;
    case 1:
        QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a[0]));
        break;
    case 2:
        QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a[0]),
                                  Q_ARG(QVariant, a[1]));
        break;
    default:
        QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a[0]),
                                  Q_ARG(QVariant, a[1]), Q_ARG(QVariant, a[2]));
        break;
    }
    return result;
}

void TouchPanelDriver::showWin(const QString &name)
{
    call(m_helper, "showWin", {name});
}

void TouchPanelDriver::hideWin()
{
    call(m_helper, "hideWin");
}

void TouchPanelDriver::goHome()
{
    call(m_helper, "goHome");
}

void TouchPanelDriver::hideFloating()
{
    call(m_helper, "hideFloating");
}

QObject *TouchPanelDriver::currentWin() const
{
    QVariant result;
    // invokeMethod is called directly because call() is not const. An empty view stack gives
    // undefined in JS, which arrives here as a null QObject.
    QMetaObject::invokeMethod(m_helper, "currentWin", Q_RETURN_ARG(QVariant, result));
    return result.value<QObject *>();
}

QObject *TouchPanelDriver::floating(const QString &name) const
{
    QVariant result;
    QMetaObject::invokeMethod(m_helper, "floating", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, name));
    return result.value<QObject *>();
}

bool TouchPanelDriver::anyFloatingVisible() const
{
    QVariant result;
    QMetaObject::invokeMethod(m_helper, "anyFloatingVisible", Q_RETURN_ARG(QVariant, result));
    return result.toBool();
}

bool TouchPanelDriver::floatingVisible(const QString &name) const
{
    // A name with no panel, or a result that is not an item, both give false.
    auto *panel = qobject_cast<QQuickItem *>(floating(name));
    return panel && panel->isVisible();
}

QObject *TouchPanelDriver::find(const QString &objectName, QObject *within) const
{
    // Search order: the root itself, then each visual child subtree depth-first in childItems
    // order, then a QObject-child search of the root, which also finds non-visual objects such as
    // timers.
    QObject *root = within ? within : static_cast<QObject *>(m_window.data());
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    // A window's items hang below its contentItem, not among its QObject children.
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        root = window->contentItem();
    // Visual children first: windows and panes are created into items.
    if (auto *parentItem = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : parentItem->childItems()) {
            if (QObject *found = find(objectName, child))
                return found;
        }
    }
    return root->findChild<QObject *>(objectName);
}

QQuickItem *TouchPanelDriver::item(const QString &objectName, QObject *within) const
{
    return qobject_cast<QQuickItem *>(find(objectName, within));
}

bool TouchPanelDriver::shown(const QQuickItem *item)
{
    // Walks up through parentItem, so an item inside a hidden parent counts as not shown even when
    // its own visible flag is true. A null item skips the loop and gives false.
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible())
            return false;
    }
    return item != nullptr;
}

bool TouchPanelDriver::tap(QQuickItem *target)
{
    if (!target || !shown(target) || !m_window)
        return false;
    // A ListView places its delegates lazily.
    QCoreApplication::processEvents();
    // For a QQuickWindow, scene coordinates are window coordinates, which is what mouseClick
    // expects.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    // Lets the click's handlers run before the caller checks the results.
    QCoreApplication::processEvents();
    // True means the click was sent, not that the item reacted: an item lying above it takes the
    // click instead.
    return true;
}

bool TouchPanelDriver::tap(const QString &objectName, QObject *within)
{
    return tap(item(objectName, within));
}
