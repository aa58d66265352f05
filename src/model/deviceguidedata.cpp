/*
 * Starts settings imports and exports on a USB disk and turns their completions into signals. Both
 * requests resolve a name through DeviceUDiskModel and refuse a bad target before sending. They
 * then send write 1/49 with a CallBackFunctions pair. A refusal is emitted through a queued call,
 * so it arrives after the method has returned -1. The static completion functions reach the model
 * through getInstance() and emit the named signal, then the typed outcome.
 */
#include "deviceguidedata.h"

#include "callbackfunctions.h"
#include "deviceudiskmodel.h"
#include "modelregistrar.h"
#include "qtlog2.h"
#include "screensaverhold.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonObject>
#include <QQmlEngine>

REGISTER_MODEL(DeviceGuideData)

namespace {

// Values of the request body's "type".
const int kImport = 0;
const int kExport = 1;

// For the screens' names of the outcomes.
void registerType()
{
    qmlRegisterUncreatableType<DeviceGuideData>("SettingsModels", 1, 0, "DeviceGuideData",
                                                QStringLiteral("a registry model"));
}

// status: the reply's status (int), or null when no reply came.
DeviceGuideData::Outcome outcomeOfFailure(const void *status)
{
    // A null pointer means no reply came, so there is no status to read.
    if (!status)
        return DeviceGuideData::NoAnswer;
    return *static_cast<const int *>(status) == DeviceGuideData::DiskFullStatus ? DeviceGuideData::NoSpace
                                                                                 : DeviceGuideData::Refused;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

DeviceGuideData::DeviceGuideData(QObject *parent)
    : BaseModel(parent)
    , m_ack(0)
{
    _className = QStringLiteral("DeviceGuideData");
    _fileName = QStringLiteral("DeviceGuideData.json");
}

int DeviceGuideData::ack() const
{
    return m_ack;
}

int DeviceGuideData::deviceImportData(QString path)
{
    const QString filePath = DeviceUDiskModel::getInstance()->filePathForName(path);
    // isSymLink checks the path itself, not its target, so even a link to a real archive is
    // refused.
    if (QFileInfo(filePath).isSymLink()) {
        LOG_ERROR("Device ImportData refused, %s is a link", qUtf8Printable(filePath));
        // Queued, so the caller sees -1 first and the failure signals follow once control returns
        // to the event loop.
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit sigDeviceImportFailure();
                emit imported(Refused);
            },
            Qt::QueuedConnection);
        return -1;
    }
    const QJsonObject request{{"deviceId", 0}, {"type", kImport}, {"filePath", filePath}};
    LOG_INFO("Device ImportData filePath is: %s", qUtf8Printable(filePath));
    ScreenSaverHold::keepAwake();
    // The completion pair goes out with the request; this method keeps no reference to it.
    emit sigWriteJsonToMiddleWareCallBack(1, 49, 0, 0, 0, 0, request,
                                          new CallBackFunctions(deviceImportSuccess, deviceImportFailure));
    return 0;
}

int DeviceGuideData::deviceExportData(QString path)
{
    // The stamp has one-second resolution, so a second export within the same second gets the same
    // name and meets the exists check below.
    const QString timestamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    const QString diskPath = DeviceUDiskModel::getInstance()->diskPathForName(path);
    // An empty path means DeviceUDiskModel knows no disk by that name.
    if (diskPath.isEmpty()) {
        // Without a disk the archive would land in the root folder of the board.
        LOG_ERROR("Device ExportData: no disk named %s", qUtf8Printable(path));
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit sigDeviceExportFailure();
                emit exported(Refused);
            },
            Qt::QueuedConnection);
        return -1;
    }
    const QString filePath = diskPath + QStringLiteral("/device_settings_") + timestamp + QStringLiteral(".zip");
    const QFileInfo target(filePath);
    // exists() follows links and reports false for a dangling one, so isSymLink is needed to catch
    // that case too.
    if (target.exists() || target.isSymLink()) {
        LOG_ERROR("Device ExportData refused, %s exists", qUtf8Printable(filePath));
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit sigDeviceExportTargetExists();
                emit exported(TargetExists);
            },
            Qt::QueuedConnection);
        return -1;
    }
    const QJsonObject request{{"deviceId", 0}, {"type", kExport}, {"filePath", filePath}};
    LOG_INFO("Device ExportData filePath is: %s", qUtf8Printable(filePath));
    ScreenSaverHold::keepAwake();
    emit sigWriteJsonToMiddleWareCallBack(1, 49, 0, 0, 0, 0, request,
                                          new CallBackFunctions(deviceExportSuccess, deviceEXportFailure));
    return 0;
}

void DeviceGuideData::deviceImportSuccess(void *)
{
    LOG_INFO("deviceImportSuccess");
    // Completion functions carry no object, so the model is found through the singleton.
    DeviceGuideData *model = getInstance();
    emit model->sigDeviceImportSuccess();
    emit model->imported(Applied);
}

void DeviceGuideData::deviceImportFailure(void *status)
{
    LOG_INFO("deviceImportFailure");
    DeviceGuideData *model = getInstance();
    emit model->sigDeviceImportFailure();
    emit model->imported(outcomeOfFailure(status));
}

void DeviceGuideData::deviceExportSuccess(void *)
{
    DeviceGuideData *model = getInstance();
    emit model->sigDeviceExportSuccess();
    emit model->exported(Applied);
}

void DeviceGuideData::deviceEXportFailure(void *status)
{
    DeviceGuideData *model = getInstance();
    if (status) {
        // Only a failed export records its status in ack; an import failure leaves ack as it was.
        model->m_ack = *static_cast<int *>(status);
        emit model->ackChanged();
    }
    emit model->sigDeviceExportFailure();
    // The named signal comes first, then the typed outcome, matching the import path.
    emit model->exported(outcomeOfFailure(status));
}
