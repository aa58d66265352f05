#include "deviceguidedata.h"

#include "callbackfunctions.h"
#include "deviceudiskmodel.h"
#include "modelregistrar.h"
#include "qtlog2.h"
#include "screensaverhold.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonObject>

REGISTER_MODEL(DeviceGuideData)

namespace {

const int kImport = 0;
const int kExport = 1;

} // namespace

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
    if (QFileInfo(filePath).isSymLink()) {
        LOG_ERROR("Device ImportData refused, %s is a link", qUtf8Printable(filePath));
        QMetaObject::invokeMethod(this, &DeviceGuideData::sigDeviceImportFailure, Qt::QueuedConnection);
        return -1;
    }
    const QJsonObject request{{"deviceId", 0}, {"type", kImport}, {"filePath", filePath}};
    LOG_INFO("Device ImportData filePath is: %s", qUtf8Printable(filePath));
    ScreenSaverHold::keepAwake();
    emit sigWriteJsonToMiddleWareCallBack(1, 49, 0, 0, 0, 0, request,
                                          new CallBackFunctions(deviceImportSuccess, deviceImportFailure));
    return 0;
}

int DeviceGuideData::deviceExportData(QString path)
{
    const QString timestamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    const QString diskPath = DeviceUDiskModel::getInstance()->diskPathForName(path);
    if (diskPath.isEmpty()) {
        // Without a disk the archive would land in the root folder of the board.
        LOG_ERROR("Device ExportData: no disk named %s", qUtf8Printable(path));
        QMetaObject::invokeMethod(this, &DeviceGuideData::sigDeviceExportFailure, Qt::QueuedConnection);
        return -1;
    }
    const QString filePath = diskPath + QStringLiteral("/device_settings_") + timestamp + QStringLiteral(".zip");
    const QFileInfo target(filePath);
    if (target.exists() || target.isSymLink()) {
        LOG_ERROR("Device ExportData refused, %s exists", qUtf8Printable(filePath));
        QMetaObject::invokeMethod(this, &DeviceGuideData::sigDeviceExportTargetExists, Qt::QueuedConnection);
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
    emit getInstance()->sigDeviceImportSuccess();
}

void DeviceGuideData::deviceImportFailure(void *)
{
    LOG_INFO("deviceImportFailure");
    emit getInstance()->sigDeviceImportFailure();
}

void DeviceGuideData::deviceExportSuccess(void *)
{
    emit getInstance()->sigDeviceExportSuccess();
}

void DeviceGuideData::deviceEXportFailure(void *status)
{
    DeviceGuideData *model = getInstance();
    if (status) {
        model->m_ack = *static_cast<int *>(status);
        emit model->ackChanged();
    }
    emit model->sigDeviceExportFailure();
}
