#include "devicecommodel.h"
#include "devicedetailmodel.h"
#include "devicefirwareversionmodel.h"
#include "deviceinitstatusmodel.h"
#include "deviceipmodel.h"
#include "deviceslotmodel.h"
#include "deviceupgradesta.h"
#include "languagemodel.h"
#include "lcdconfigmodel.h"
#include "panelcontext.h"
#include "qmlwarningguard.h"
#include "scratchsysroot.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <functional>
#include <memory>

namespace {
const char *const kBrandingFile = "/usr/Tarnis/bin/Middleware/custom/customCfg.json";

// What a poll leaves in a model besides its document: the reply's status and
// the flag the boot screen raises. The model keeps both to itself.
struct PollState : BaseModel
{
    using BaseModel::ack;
    using BaseModel::initCompleted;
};
} // namespace

// Models of the registry's own classes for the screens under test, apart from
// the registry's instances (whose reloads and writes a test must not set
// going), and a poll's result delivered to one as the registry delivers it.
class TestModels : public QObject
{
    Q_OBJECT
    // Whether the boot screen declared initialisation complete; one flag for
    // every model.
    Q_PROPERTY(bool initCompleted READ initCompleted WRITE setInitCompleted)
public:
    // A new model of the registry class `name`, owned by the caller's engine;
    // null for a name this helper does not make.
    Q_INVOKABLE QObject *create(const QString &name) const
    {
        static const QHash<QString, std::function<BaseModel *()>> makers = {
            {QStringLiteral("DeviceDetailModel"), [] { return new DeviceDetailModel; }},
            {QStringLiteral("DeviceIpModel"), [] { return new DeviceIpModel; }},
            {QStringLiteral("DeviceComModel"), [] { return new DeviceComModel; }},
            {QStringLiteral("deviceSlotModel"), [] { return new deviceSlotModel; }},
            {QStringLiteral("DeviceInitStatusModel"), [] { return new DeviceInitStatusModel; }},
            {QStringLiteral("DeviceFirwareVersionModel"), [] { return new DeviceFirwareVersionModel; }},
            {QStringLiteral("LanguageModel"), [] { return new LanguageModel; }},
            {QStringLiteral("LcdConfigModel"), [] { return new LcdConfigModel; }},
            {QStringLiteral("DeviceUpgradeSta"), [] { return new DeviceUpgradeSta; }},
        };
        const auto maker = makers.value(name);
        return maker ? maker() : nullptr;
    }

    // The model's working copy becomes `document`, with the reply status it
    // came with, and the model tells its readers, as after a read.
    Q_INVOKABLE void poll(QObject *model, const QJsonObject &document, int replyStatus = 0) const
    {
        auto *polled = qobject_cast<BaseModel *>(model);
        if (polled == nullptr)
            return;
        polled->*(&PollState::ack) = replyStatus;
        polled->setJson(document);
        emit polled->dataChanged();
    }

    bool initCompleted() const { return PollState::initCompleted; }
    void setInitCompleted(bool completed) { PollState::initCompleted = completed; }
};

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
// the warning guard as "qmlWarningGuard", other branding files as
// "brandingFiles" and models of the screens' own types as "testModels".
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
        m_testModels = std::make_unique<TestModels>();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_context->publish(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("qmlWarningGuard"), m_guard.get());
        engine->rootContext()->setContextProperty(QStringLiteral("brandingFiles"), m_brandingFiles.get());
        engine->rootContext()->setContextProperty(QStringLiteral("testModels"), m_testModels.get());
    }

private:
    std::unique_ptr<ScratchSysroot> m_sysroot;
    std::unique_ptr<PanelContext> m_context;
    std::unique_ptr<QmlWarningGuard> m_guard;
    std::unique_ptr<BrandingFiles> m_brandingFiles;
    std::unique_ptr<TestModels> m_testModels;
};

int main(int argc, char **argv)
{
    QmlFrameSetup setup;
    return quick_test_main_with_setup(argc, argv, "qmlframe", PANEL_SOURCE_DIR "/tests/qmlframe", &setup);
}

#include "tst_qmlframe.moc"
