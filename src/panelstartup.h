#ifndef PANELSTARTUP_H
#define PANELSTARTUP_H

#include <QFont>
#include <QMetaObject>
#include <QString>

#include <memory>

class StartupWarmup;
class PanelContext;
class QQmlApplicationEngine;
class WidgetManager;

// What the entry point builds once the application object exists: the
// application font, the context objects and the engine they are published on,
// the compact model's widget shell, and then either that shell on screen
// ("lark" or "Lark") or the touch UI loaded from "qrc:/main.qml"; last, the
// registry's start (its thread, the connection and the models' first reads).
//
// On the touch models the widget shell stays hidden for the whole run, so it
// is built right after the touch UI's first frame instead of before it, and
// the registry starts then too: the operator sees the boot screen without
// waiting for a screen that is never shown or for reads whose progress that
// screen only shows once it is up. Without a touch window to wait for, the
// shell is built at once and the registry starts on the first turn of the
// event loop.
//
// The program and the start-up benchmark both start the panel through this
// class. The destructor takes down the widget shell, then the engine, then
// the context objects. The application object is the caller's and must exist
// before this one and outlive it.
class PanelStartup
{
public:
    explicit PanelStartup(const QString &uiSelector);
    ~PanelStartup();
    PanelStartup(const PanelStartup &) = delete;
    PanelStartup &operator=(const PanelStartup &) = delete;

    static bool isWidgetUi(const QString &uiSelector);

    QQmlApplicationEngine *engine() const;
    // Null on the touch models until the touch UI's first frame.
    WidgetManager *widgetManager() const;

private:
    void createWidgetManager();

    QFont m_font;
    std::unique_ptr<StartupWarmup> m_warmup;
    std::unique_ptr<PanelContext> m_context;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<WidgetManager> m_widgetManager;
    QMetaObject::Connection m_firstFrame;
};

#endif
