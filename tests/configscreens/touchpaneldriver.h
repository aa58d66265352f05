#ifndef TOUCHPANELDRIVER_H
#define TOUCHPANELDRIVER_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class PanelContext;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

// The real touch UI (qrc:/main.qml with the start-up context objects) for a
// test: opens windows through Locator, finds items by objectName and taps
// them with real mouse events, so an item that is hidden or covered does not
// react, as on the panel.
class TouchPanelDriver
{
public:
    TouchPanelDriver();
    ~TouchPanelDriver();

    // Loads the UI; false (with errorString()) when main.qml does not load.
    // resolution: the layout to use, 0 for 1280x800, 1 for 1024x600.
    bool load(int resolution);
    QString errorString() const { return m_error; }

    QQuickWindow *window() const;

    // Locator operations.
    void showWin(const QString &name);
    void hideWin();
    void goHome();
    void hideFloating();
    QObject *currentWin() const;
    QObject *floating(const QString &name) const;
    bool floatingVisible(const QString &name) const;
    // Panels fade out: until then they still swallow touches.
    bool anyFloatingVisible() const;

    // The first object with this objectName below the window root (or below
    // `within`); null when none.
    QObject *find(const QString &objectName, QObject *within = nullptr) const;
    QQuickItem *item(const QString &objectName, QObject *within = nullptr) const;
    // True when the item and all its ancestors are visible.
    static bool shown(const QQuickItem *item);
    // Taps the centre of the item; false when it is not shown.
    bool tap(QQuickItem *item);
    bool tap(const QString &objectName, QObject *within = nullptr);

    // Calls a QML function of an object (JS arguments) and returns its result.
    QVariant call(QObject *object, const char *function, const QVariantList &arguments = {});

private:
    std::unique_ptr<PanelContext> m_context;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<QObject> m_helper;
    QString m_error;
};

#endif
