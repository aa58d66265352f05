#include "devicedetailmodel.h"

#include "modelregistrar.h"
#include "panelnetwork.h"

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
    return getValue(QStringLiteral("modelId")).toInt(-1);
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
    emit sigWriteJsonToMiddleWare(1, 10, 0, type, 0, 0,
                                  QJsonObject{{QStringLiteral("deviceId"), 0}, {QStringLiteral("type"), type}});
}
