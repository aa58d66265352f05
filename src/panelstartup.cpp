#include "panelstartup.h"

#include "startupwarmup.h"
#include "modelmanager.h"
#include "panelcontext.h"
#include "sysfsfile.h"
#include "widgetmanager.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

PanelStartup::PanelStartup(const QString &uiSelector)
    : m_font(QStringLiteral("Noto Sans S Chinese"))
{
    QApplication::setFont(m_font);
    m_warmup = std::make_unique<StartupWarmup>(m_font);

    m_context = std::make_unique<PanelContext>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_context->publish(m_engine.get());

    if (isWidgetUi(uiSelector)) {
        createWidgetManager();
        SysfsFile::writeValue(QStringLiteral("/sys/class/backlight/gpio-backlight.0/brightness"), "10");
        m_widgetManager->show();
        QTimer::singleShot(0, ModelManager::getInstance(), &ModelManager::init);
        return;
    }

    m_engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0));
    if (!window) {
        createWidgetManager();
        QTimer::singleShot(0, ModelManager::getInstance(), &ModelManager::init);
        return;
    }
    // On the next turn of the event loop after the first frame, so that the
    // frame is on the screen before the rest starts: the registry's thread
    // with the models' first reads, which would otherwise share the
    // processor with the boot window's first frame, and the shell.
    m_firstFrame = QObject::connect(window, &QQuickWindow::frameSwapped, window, [this, window] {
        QObject::disconnect(m_firstFrame);
        QTimer::singleShot(0, window, [this] {
            ModelManager::getInstance()->init();
            createWidgetManager();
        });
    });
}

PanelStartup::~PanelStartup()
{
    QObject::disconnect(m_firstFrame);
    m_widgetManager.reset();
    m_engine.reset();
    m_context.reset();
}

bool PanelStartup::isWidgetUi(const QString &uiSelector)
{
    return uiSelector == QLatin1String("lark") || uiSelector == QLatin1String("Lark");
}

QQmlApplicationEngine *PanelStartup::engine() const
{
    return m_engine.get();
}

WidgetManager *PanelStartup::widgetManager() const
{
    return m_widgetManager.get();
}

void PanelStartup::createWidgetManager()
{
    m_widgetManager = std::make_unique<WidgetManager>(nullptr, m_context->deviceNoMarkModel());
}
