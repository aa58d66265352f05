/*
 * Holds the device's network settings as a working copy that the setters edit, with each address
 * stored as four byte keys. apply() writes the copy back by one of two paths. Manual settings go
 * through ipgetack(), whose static completion functions look up the registered model and report
 * success or the refused status. Automatic addressing goes through flush(), which ends in
 * flushEnded(). Both paths report through applied(). m_flushOutcomesWanted counts pending
 * automatic flushes, so flushEnded() answers only the ones that apply() started.
 */
#include "deviceipmodel.h"

#include "callbackfunctions.h"
#include "documentvalue.h"
#include "modelregistrar.h"
#include "netaddress.h"
#include "panelnetwork.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QQmlEngine>
#include <QStringList>

REGISTER_MODEL(DeviceIpModel)

namespace {

// For the screens' names of the outcomes.
void registerType()
{
    // It is uncreatable, so QML can name the Outcome values but cannot construct the model itself.
    qmlRegisterUncreatableType<DeviceIpModel>("SettingsModels", 1, 0, "DeviceIpModel",
                                              QStringLiteral("a registry model"));
}

// Status kept when an address write got no reply at all.
const int NoReplyStatus = -1;

DeviceIpModel *registeredIpModel()
{
    return qobject_cast<DeviceIpModel *>(ModelManager::getInstance()->getModel(QStringLiteral("DeviceIpModel")));
}

// Status -1 gives NoAnswer and 22 gives AddressConflict. Any other value, such as 5, gives
// Refused.
DeviceIpModel::Outcome outcomeOfRefusal(int status)
{
    if (status == NoReplyStatus)
        return DeviceIpModel::NoAnswer;
    return status == DeviceIpModel::AddressConflictStatus ? DeviceIpModel::AddressConflict : DeviceIpModel::Refused;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

DeviceIpModel::DeviceIpModel(QObject *parent)
    : BaseModel(parent)
    , m_ack(0)
    , m_flushOutcomesWanted(0)
{
    fromWhere = 1;
    // Topic 1/7 packed as 256 + 7 = 263.
    Arg1 = (1 << 8) + 7;
    connect(this, &BaseModel::dataChanged, this, &DeviceIpModel::noteChanges);
}

QString DeviceIpModel::mac() const
{
    return PanelNetwork::hardwareAddressOf(PanelNetwork::panelInterfaceName());
}

int DeviceIpModel::getAck() const
{
    return m_ack;
}

bool DeviceIpModel::loaded() const
{
    return getValue(QStringLiteral("ip")).isObject();
}

bool DeviceIpModel::dhcp() const
{
    // Only 0 means manual.
    return getValue(QStringLiteral("dhcp")).toInt(1) != 0;
}

QString DeviceIpModel::address() const
{
    return dottedOf(QStringLiteral("ip"));
}

QString DeviceIpModel::mask() const
{
    return dottedOf(QStringLiteral("subnetMask"));
}

QString DeviceIpModel::gateway() const
{
    return dottedOf(QStringLiteral("gateway"));
}

bool DeviceIpModel::linkStatus() const
{
    const QJsonValue value = getValue(QStringLiteral("linkStatus"));
    // Both the boolean true and the number 1 mean a link. The number 2 or the text "1" reads as no
    // link.
    return value == QJsonValue(true) || value == QJsonValue(1);
}

void DeviceIpModel::noteChanges()
{
    // m_linkStatus holds the last value reported, so linkStatusChanged fires once per real change
    // rather than on every document update.
    if (DocumentValue::assign(m_linkStatus, linkStatus()))
        emit linkStatusChanged();
}

// The object under key holds its bytes as key0 to key3 ("ip0" ... "ip3").
QString DeviceIpModel::dottedOf(const QString &key) const
{
    const QJsonObject bytes = getValue(key).toObject();
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        parts << QString::number(bytes.value(key + QString::number(i)).toInt());
    return parts.join(QLatin1Char('.'));
}

bool DeviceIpModel::setBytes(const QString &key, const QString &dotted)
{
    NetAddress::Bytes parsed;
    // A text that does not parse returns false before anything is built, so the working copy stays
    // as it was.
    if (!NetAddress::parse(dotted, &parsed))
        return false;
    QJsonObject bytes;
    for (int i = 0; i < 4; ++i)
        bytes.insert(key + QString::number(i), parsed[i]);
    // Entering the same address again returns true without setValue or dataChanged, so listeners
    // are not woken for a no-op.
    if (getValue(key) == QJsonValue(bytes))
        return true;
    setValue(key, bytes);
    emit dataChanged();
    return true;
}

void DeviceIpModel::setDhcp(bool dhcp)
{
    const QJsonValue value(dhcp ? 1 : 0);
    if (getValue(QStringLiteral("dhcp")) == value)
        return;
    setValue(QStringLiteral("dhcp"), value);
    emit dataChanged();
}

bool DeviceIpModel::setAddress(const QString &dotted)
{
    return setBytes(QStringLiteral("ip"), dotted);
}

bool DeviceIpModel::setMask(const QString &dotted)
{
    return setBytes(QStringLiteral("subnetMask"), dotted);
}

bool DeviceIpModel::setGateway(const QString &dotted)
{
    return setBytes(QStringLiteral("gateway"), dotted);
}

void DeviceIpModel::apply()
{
    if (!dhcp()) {
        // The manual path sends the whole working document in one write.
        ipgetack(json());
        return;
    }
    // The request is counted before flush() starts, so flushEnded() finds it pending whenever it
    // runs.
    ++m_flushOutcomesWanted;
    flush();
}

void DeviceIpModel::flushEnded(int result, int replyStatus)
{
    // Only this model's apply() flushes it, each flush in the order asked.
    int wanted = m_flushOutcomesWanted.load();
    // The counter is decremented only while it is above zero. On a lost race,
    // compare_exchange_weak reloads wanted and the loop tries again. A flush that apply() did not
    // ask for, seen as a counter at 0, reports nothing.
    do {
        if (wanted == 0)
            return;
    } while (!m_flushOutcomesWanted.compare_exchange_weak(wanted, wanted - 1));
    // Nothing to write counts as applied: the device holds these settings.
    // A write the device answered with a status of its own was refused,
    // as on the manual path.
    const Outcome outcome = result != 0 ? NoAnswer : replyStatus != 0 ? outcomeOfRefusal(replyStatus) : Applied;
    // The emit is queued to the model's own thread, so applied() reaches screens there whichever
    // thread ran flushEnded().
    QMetaObject::invokeMethod(this, [this, outcome] { emit applied(outcome); }, Qt::QueuedConnection);
}

int DeviceIpModel::ipgetack(QJsonObject json)
{
    // The completion functions are static and get no model pointer, so they find the model through
    // the registry.
    emit sigWriteJsonToMiddleWareCallBack(1, 7, 0, 0, 0, 0, json,
                                          new CallBackFunctions(&DeviceIpModel::onAddressWriteSucceeded,
                                                                &DeviceIpModel::onAddressWriteFailed));
    return 0;
}

bool DeviceIpModel::testIp(QString ip)
{
    // The only check here is for multicast. Any other value that toU32 produces passes.
    return !NetAddress::isMulticast(NetAddress::toU32(ip));
}

uint DeviceIpModel::toU32(QString mask)
{
    return NetAddress::toU32(mask);
}

bool DeviceIpModel::checkMask(uint mask)
{
    return NetAddress::isMask(mask);
}

void DeviceIpModel::onAddressWriteSucceeded(void *)
{
    if (DeviceIpModel *model = registeredIpModel()) {
        emit model->sigIpModelSuccess();
        emit model->applied(Applied);
    }
}

void DeviceIpModel::onAddressWriteFailed(void *status)
{
    DeviceIpModel *model = registeredIpModel();
    if (!model)
        return;
    // A null status means no reply arrived and is stored as -1.
    const int rejected = status ? *static_cast<int *>(status) : NoReplyStatus;
    // exchange stores the new status and returns the old one. A repeated refusal, such as 22 after
    // 22, therefore keeps ack at 22 without firing sigAck again.
    if (model->m_ack.exchange(rejected) != rejected)
        emit model->sigAck();
    emit model->sigIpModelFailure();
    // applied() comes after the named signals, so the refusal reaches both kinds of listener with
    // the same status.
    emit model->applied(outcomeOfRefusal(rejected));
}
