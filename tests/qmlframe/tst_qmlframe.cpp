#include "panelcontext.h"
#include "qmlwarningguard.h"
#include "scratchsysroot.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

namespace {
const char *const kBrandingFile = "/usr/Tarnis/bin/Middleware/custom/customCfg.json";
}

// Gives every QML test file's engine the context objects start-up publishes,
// over a scratch device root whose branding file offers Chinese and English,
// and the warning guard as "qmlWarningGuard".
class QmlFrameSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        m_sysroot = std::make_unique<ScratchSysroot>();
        m_sysroot->installLoggerConfig();
        m_sysroot->write(kBrandingFile, R"({"nomarkMode": 0, "langList": [
            {"langName": "zh", "displayName": "中文", "enable": 1},
            {"langName": "en", "displayName": "English", "enable": 1}]})");
        m_context = std::make_unique<PanelContext>();
        m_guard = std::make_unique<QmlWarningGuard>();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_context->publish(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("qmlWarningGuard"), m_guard.get());
    }

private:
    std::unique_ptr<ScratchSysroot> m_sysroot;
    std::unique_ptr<PanelContext> m_context;
    std::unique_ptr<QmlWarningGuard> m_guard;
};

int main(int argc, char **argv)
{
    QmlFrameSetup setup;
    return quick_test_main_with_setup(argc, argv, "qmlframe", PANEL_SOURCE_DIR "/tests/qmlframe", &setup);
}

#include "tst_qmlframe.moc"
