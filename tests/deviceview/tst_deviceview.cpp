/*
 * Runs the QML device-view tests under Qt Quick Test with a setup object. Once the application
 * exists, the setup creates a scratch sysroot with logger configuration, a panel context and a QML
 * warning guard. It then publishes these, with a designation setter, to each QML engine.
 */
#include "devicedetailmodel.h"
#include "panelcontext.h"
#include "qmlwarningguard.h"
#include "scratchsysroot.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// The device designation, which start-up reads from the chassis once, as the
// device-view tests set it.
class DeviceDesignation : public QObject
{
    Q_OBJECT
public:
    // Writes the static deviceType and emits deviceTypeChanged on the singleton, so anything bound
    // to that signal sees the new designation.
    Q_INVOKABLE void set(const QString &designation) const
    {
        DeviceDetailModel::deviceType = designation;
        emit DeviceDetailModel::getInstance()->deviceTypeChanged();
    }
};

class DeviceViewSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        m_sysroot = std::make_unique<ScratchSysroot>();
        m_sysroot->installLoggerConfig();
        m_context = std::make_unique<PanelContext>();
        m_guard = std::make_unique<QmlWarningGuard>();
    }

    // Relies on applicationAvailable having already created the context and the guard.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_context->publish(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("qmlWarningGuard"), m_guard.get());
        engine->rootContext()->setContextProperty(QStringLiteral("deviceDesignation"), &m_designation);
    }

private:
    std::unique_ptr<ScratchSysroot> m_sysroot;
    std::unique_ptr<PanelContext> m_context;
    std::unique_ptr<QmlWarningGuard> m_guard;
    DeviceDesignation m_designation;
};

int main(int argc, char **argv)
{
    DeviceViewSetup setup;
    // Loads the QML tests from the deviceview folder under PANEL_SOURCE_DIR.
    return quick_test_main_with_setup(argc, argv, "deviceview", PANEL_SOURCE_DIR "/tests/deviceview", &setup);
}

#include "tst_deviceview.moc"
