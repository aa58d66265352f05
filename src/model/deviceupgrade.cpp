/*
 * Turns a chosen package name into a firmware upgrade in two stages: upgrade() resolves the name
 * to a path and hands it to FirmwarePackagePreparer, and the preparer's prepared or discarded
 * signal later runs packagePrepared() or packageDiscarded(). m_preparing spans that gap and
 * refuses a second upgrade(). upgradeFileMap holds the index of the package being prepared, and
 * upgradeRequestJsonMake() combines it with other models' documents into the request sent to the
 * Middleware.
 */
#include "deviceupgrade.h"

#include "devicepath.h"
#include "deviceudiskmodel.h"
#include "modelregistrar.h"
#include "qtlog2.h"
#include "upgraderequestbuilder.h"

#include <QJsonDocument>

REGISTER_MODEL(DeviceUpgrade)

namespace {

// Empty when the model is not registered or is not a BaseModel, so readers get defaults; a missing
// "modelId" reads 0.
QJsonObject modelDocument(const QString &modelName)
{
    auto *model = qobject_cast<BaseModel *>(ModelManager::getInstance()->getModel(modelName));
    return model ? model->json() : QJsonObject();
}

} // namespace

DeviceUpgrade::DeviceUpgrade(QObject *parent)
    : BaseModel(parent)
    , m_preparing(false)
    , m_user(0)
    , extractPath(QStringLiteral("/usr/Tarnis/bin/upgrade/"))
{
    _className = QStringLiteral("DeviceUpgrade");
    _fileName = QStringLiteral("DeviceUpgrade.json");
    // Connected once, so the outcome of every preparation comes back to this object.
    connect(&m_preparer, &FirmwarePackagePreparer::prepared, this, &DeviceUpgrade::packagePrepared);
    connect(&m_preparer, &FirmwarePackagePreparer::discarded, this, &DeviceUpgrade::packageDiscarded);
}

int DeviceUpgrade::user() const
{
    return m_user;
}

void DeviceUpgrade::setUser(int user)
{
    if (m_user == user)
        return;
    m_user = user;
    emit userChanged();
}

int DeviceUpgrade::upgrade(QString path)
{
    LOG_INFO("Upgrade File Path: %s", qUtf8Printable(path));
    if (path.isEmpty()) {
        LOG_ERROR("upgradeFilePath is null");
        return -1;
    }
    // A refused call keeps the running preparation's path and index untouched.
    if (m_preparing) {
        LOG_ERROR("upgrade refused, the package %s is still being prepared", qUtf8Printable(firmwareFilePath));
        return -1;
    }
    LOG_INFO("unzip UpgradeFile Path: %s", qUtf8Printable(path));
    // Resolved against the current disk list; an unlisted name falls back to disk name plus path.
    firmwareFilePath = DeviceUDiskModel::getInstance()->filePathForName(path);
    LOG_INFO("Firmware File Path: %s", qUtf8Printable(firmwareFilePath));
    // A new package replaces the whole index, so nothing of an earlier package
    // (whose files are gone) can reach the request.
    upgradeFileMap.clear();
    // A false from prepare() leaves m_preparing false, so this returns -1.
    m_preparing = m_preparer.prepare(firmwareFilePath, DevicePath::fixed(extractPath));
    return m_preparing ? 0 : -1;
}

void DeviceUpgrade::packagePrepared(bool unpacked, const UpgradeFileIndex &index)
{
    // The index is stored before the check, so it is kept even when unpacking failed.
    upgradeFileMap = index;
    if (!unpacked) {
        LOG_ERROR("unzip file open error");
        // Cleared before the emit, so a handler of sigUpgradeNotStarted can call upgrade() again
        // at once.
        m_preparing = false;
        emit sigUpgradeNotStarted();
        return;
    }
    QJsonObject request;
    if (upgradeRequestJsonMake(request) != 0) {
        LOG_ERROR("request json make error");
        // The files serve only the upgrade that did not start; on the board
        // they take room on the root file system.
        upgradeFileMap.clear();
        // m_preparing stays set here; packageDiscarded(), connected to the preparer's discarded
        // signal, clears it and emits sigUpgradeNotStarted.
        m_preparer.discard();
        return;
    }
    // Set without a change signal: the screen shows its progress panel on
    // sigUpgradeStarted, and only its own reset to 0 is announced.
    m_user = 1;
    m_preparing = false;
    LOG_INFO("upgrade json: %s", QJsonDocument(request).toJson(QJsonDocument::Indented).constData());
    emit sigWriteJsonToMiddleWare(1, 13, 0, 0, 0, 0, request);
    emit sigUpgradeStarted();
}

void DeviceUpgrade::packageDiscarded()
{
    m_preparing = false;
    emit sigUpgradeNotStarted();
}

int DeviceUpgrade::upgradeRequestJsonMake(QJsonObject &request)
{
    if (!ModelManager::getInstance()->getModel(QStringLiteral("DeviceUpgrade"))) {
        LOG_ERROR("get DeviceUpgrade failure!");
        return -3;
    }
    const QJsonObject firmwareVersions = modelDocument(QStringLiteral("DeviceFirwareVersionModel"));
    // A controller document without "modelId" gives 0.
    const int controllerModelId = modelDocument(QStringLiteral("DeviceDetailModel")).value("modelId").toInt();

    const UpgradeRequestBuilder builder(upgradeFileMap, firmwareFilePath);
    // A result of 0 from build() means no section of the package fitted.
    if (builder.build(firmwareVersions, controllerModelId, &request) == 0) {
        LOG_ERROR("invalid firmware, no file valid");
        return -1;
    }
    return 0;
}
