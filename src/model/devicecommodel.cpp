/*
 * Reads and edits the two serial ports' settings in this model's working copy of topic 1/8. port()
 * copies the five known numeric keys of one port into a map. setPort() merges the non-negative
 * values into that port's object and stores it back. apply() then flushes the working copy.
 * loaded() looks only for the comIn object.
 */
#include "devicecommodel.h"

#include "modelregistrar.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QQmlEngine>

#include <utility>

REGISTER_MODEL(DeviceComModel)

namespace {

// For the screens' names of the ports and parities.
void registerType()
{
    qmlRegisterUncreatableType<DeviceComModel>("SettingsModels", 1, 0, "DeviceComModel",
                                               QStringLiteral("a registry model"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

DeviceComModel::DeviceComModel(QObject *parent)
    : BaseModel(parent)
{
    fromWhere = 1;
    // Topic 1/8, with 1 in the high byte and 8 in the low: 264.
    Arg1 = (1 << 8) + 8;
}

bool DeviceComModel::loaded() const
{
    return getValue(keyOf(InPort)).isObject();
}

QString DeviceComModel::keyOf(Port port)
{
    return port == InPort ? QStringLiteral("comIn") : QStringLiteral("comOut");
}

QVariantMap DeviceComModel::port(Port port) const
{
    const QJsonObject settings = getValue(keyOf(port)).toObject();
    QVariantMap values;
    for (const char *key : {"baudRate", "dataBits", "stopBits", "parity", "waitTime"}) {
        const QJsonValue value = settings.value(QLatin1String(key));
        // A missing or non-numeric key is left out rather than read as 0, so a zero the device
        // sent stays distinct from one it never sent.
        if (value.isDouble())
            values.insert(QLatin1String(key), value.toInt());
    }
    return values;
}

void DeviceComModel::setPort(Port port, int baudRate, int dataBits, int stopBits, int parity, int waitTime)
{
    QJsonObject settings = getValue(keyOf(port)).toObject();
    const std::pair<const char *, int> values[] = {
        {"baudRate", baudRate}, {"dataBits", dataBits}, {"stopBits", stopBits}, {"parity", parity},
        {"waitTime", waitTime}};
    for (const auto &value : values) {
        if (value.second >= 0)
            settings.insert(QLatin1String(value.first), value.second);
    }
    setValue(keyOf(port), settings);
}

void DeviceComModel::apply()
{
    flush();
}
