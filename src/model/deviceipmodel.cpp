#include "deviceipmodel.h"

#include "callbackfunctions.h"
#include "modelregistrar.h"
#include "panelnetwork.h"

#include <QStringList>

REGISTER_MODEL(DeviceIpModel)

namespace {

// Status kept when an address write got no reply at all.
const int NoReplyStatus = -1;

DeviceIpModel *registeredIpModel()
{
    return qobject_cast<DeviceIpModel *>(ModelManager::getInstance()->getModel(QStringLiteral("DeviceIpModel")));
}

} // namespace

DeviceIpModel::DeviceIpModel(QObject *parent)
    : BaseModel(parent)
    , m_ack(0)
{
    fromWhere = 1;
    Arg1 = (1 << 8) + 7;
}

QString DeviceIpModel::mac() const
{
    return PanelNetwork::hardwareAddressOf(PanelNetwork::panelInterfaceName());
}

int DeviceIpModel::getAck() const
{
    return m_ack;
}

int DeviceIpModel::ipgetack(QJsonObject json)
{
    emit sigWriteJsonToMiddleWareCallBack(1, 7, 0, 0, 0, 0, json,
                                          new CallBackFunctions(&DeviceIpModel::onAddressWriteSucceeded,
                                                                &DeviceIpModel::onAddressWriteFailed));
    return 0;
}

bool DeviceIpModel::testIp(QString ip)
{
    const quint32 address = toU32(ip);
    return address < 0xE0000000u || address > 0xEFFFFFFFu;
}

uint DeviceIpModel::toU32(QString mask)
{
    const QStringList parts = mask.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        // Unsigned arithmetic wraps like the device's 32-bit integers.
        const quint32 part = i < parts.size() ? quint32(parts.at(i).toInt()) : 0u;
        value = value * 256u + part;
    }
    return value;
}

bool DeviceIpModel::checkMask(uint mask)
{
    if (mask <= 0xDFFFFFFFu)
        return false;
    // Once a zero bit is seen no one bit may follow: ~mask + 1 is then a
    // power of two (or 0 for 255.255.255.255).
    const quint32 hostPart = ~quint32(mask);
    return (hostPart & (hostPart + 1u)) == 0;
}

void DeviceIpModel::onAddressWriteSucceeded(void *)
{
    if (DeviceIpModel *model = registeredIpModel())
        emit model->sigIpModelSuccess();
}

void DeviceIpModel::onAddressWriteFailed(void *status)
{
    DeviceIpModel *model = registeredIpModel();
    if (!model)
        return;
    const int rejected = status ? *static_cast<int *>(status) : NoReplyStatus;
    if (model->m_ack.exchange(rejected) != rejected)
        emit model->sigAck();
    emit model->sigIpModelFailure();
}
