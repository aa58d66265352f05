#include "panelcontext.h"
#include "qmlwarningguard.h"
#include "scratchsysroot.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

namespace {
const char *const kBrandingFile = "/usr/Tarnis/bin/Middleware/custom/customCfg.json";
}

// Branding files for the cases that switch DeviceNoMarkModel to another file
// (DeviceNoMarkModel.setFileName), and a picture such a file can name.
class BrandingFiles : public QObject
{
    Q_OBJECT
public:
    explicit BrandingFiles(const ScratchSysroot *sysroot)
        : m_sysroot(sysroot)
    {
    }

    // The standard file of the scratch device root.
    Q_INVOKABLE QString standard() const
    {
        return m_sysroot->path(QString::fromLatin1(kBrandingFile));
    }

    // Writes content as the branding file `name` and returns its path.
    Q_INVOKABLE QString write(const QString &name, const QString &content) const
    {
        const QString devicePath = QStringLiteral("/branding/") + name;
        return m_sysroot->write(devicePath, content.toUtf8()) ? m_sysroot->path(devicePath) : QString();
    }

    // An existing picture, for a file naming a logo.
    Q_INVOKABLE QString picture() const
    {
        const QString path = m_sysroot->path(QStringLiteral("/branding/logo.png"));
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(QColor("#0a98f6"));
        return QDir().mkpath(QFileInfo(path).path()) && image.save(path) ? path : QString();
    }

private:
    const ScratchSysroot *m_sysroot;
};

// Gives every QML test file's engine the context objects start-up publishes,
// over a scratch device root whose branding file offers Chinese and English,
// the warning guard as "qmlWarningGuard" and other branding files as
// "brandingFiles".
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
        m_brandingFiles = std::make_unique<BrandingFiles>(m_sysroot.get());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_context->publish(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("qmlWarningGuard"), m_guard.get());
        engine->rootContext()->setContextProperty(QStringLiteral("brandingFiles"), m_brandingFiles.get());
    }

private:
    std::unique_ptr<ScratchSysroot> m_sysroot;
    std::unique_ptr<PanelContext> m_context;
    std::unique_ptr<QmlWarningGuard> m_guard;
    std::unique_ptr<BrandingFiles> m_brandingFiles;
};

int main(int argc, char **argv)
{
    QmlFrameSetup setup;
    return quick_test_main_with_setup(argc, argv, "qmlframe", PANEL_SOURCE_DIR "/tests/qmlframe", &setup);
}

#include "tst_qmlframe.moc"
