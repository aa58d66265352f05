/*
 * Serves typed views of the device status document, plus values from outside it. The chassis comes
 * from the static designation through ChassisIdentification. The logo chassis and the enhanced
 * flag come from the document's modelId and deviceType keys through DeviceStatus. The panel's
 * address is read from PanelNetwork at each call. shutDown() sends its command directly and leaves
 * the working copy as it is.
 */
#include "devicedetailmodel.h"

#include "chassisidentification.h"
#include "modelregistrar.h"
#include "panelnetwork.h"

#include <QJsonArray>

QString DeviceDetailModel::deviceType;

REGISTER_MODEL(DeviceDetailModel)

namespace {

QString orUnspecified(const QString &address)
{
    return address.isEmpty() ? QStringLiteral("0.0.0.0") : address;
}

} // namespace

DeviceDetailModel::DeviceDetailModel(QObject *parent)
    : BaseModel(parent)
{
    _className = QStringLiteral("DeviceDetailModel");
    fromWhere = 1;
    // Topic 1/0 in the same packing: 256.
    Arg1 = (1 << 8) + 0;
}

int DeviceDetailModel::limitedStatus() const
{
    return ack;
}

QString DeviceDetailModel::getDeviceType() const
{
    return deviceType;
}

int DeviceDetailModel::modelId() const
{
    // toInt(-1) gives -1 both when the key is missing and when it holds no number.
    return getValue(QStringLiteral("modelId")).toInt(-1);
}

int DeviceDetailModel::deviceVariant() const
{
    return getValue(QStringLiteral("deviceType")).toInt(-1);
}

DeviceStatus::Chassis::Size DeviceDetailModel::chassis() const
{
    return ChassisIdentification::chassisFor(deviceType);
}

DeviceStatus::Chassis::Size DeviceDetailModel::logoChassis() const
{
    return DeviceStatus::logoChassis(modelId());
}

bool DeviceDetailModel::enhancedModel() const
{
    return DeviceStatus::enhancedModel(modelId(), deviceVariant());
}

QJsonObject DeviceDetailModel::slotWithId(int slotId) const
{
    const QJsonArray slotList = getValue(QStringLiteral("slotList")).toArray();
    for (const QJsonValue &entry : slotList) {
        const QJsonObject slot = entry.toObject();
        const QJsonValue id = slot.value(QStringLiteral("slotId"));
        // Entries whose slotId is not a number are skipped. The first entry that matches wins if
        // ids repeat.
        if (id.isDouble() && id.toDouble() == slotId)
            return slot;
    }
    return QJsonObject();
}

QJsonObject DeviceDetailModel::getDeviceNetInfo() const
{
    const QString interfaceName = PanelNetwork::panelInterfaceName();
    const PanelNetwork::Ipv4Settings ipv4 = PanelNetwork::ipv4Of(interfaceName);
    const QString gateway = PanelNetwork::defaultGatewayOf(interfaceName);
    return QJsonObject{
        {QStringLiteral("ipaddr"), QStringLiteral("IP:%1").arg(orUnspecified(ipv4.address))},
        {QStringLiteral("netmask"), QStringLiteral("NetMask:%1").arg(orUnspecified(ipv4.netmask))},
        {QStringLiteral("gateway"), QStringLiteral("Gateway:%1").arg(orUnspecified(gateway))},
    };
}

void DeviceDetailModel::shutDown(int type)
{
    // The type goes both into the fourth argument and into the body's "type".
    emit sigWriteJsonToMiddleWare(1, 10, 0, type, 0, 0,
                                  QJsonObject{{QStringLiteral("deviceId"), 0}, {QStringLiteral("type"), type}});
}
