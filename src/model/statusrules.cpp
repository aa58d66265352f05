/*
 * Exposes the DeviceStatus judgements, connector placement and state colours to QML through the
 * StatusRules singleton, registered beside the id tables when the application object is created.
 * Each invokable converts its script arguments first: plain unwraps a QJSValue, then objectOf,
 * arrayOf and intOf turn the result into JSON, with non-maps, non-lists and non-numbers becoming
 * empty or the fallback.
 */
#include "statusrules.h"

#include "connectorplacement.h"
#include "devicestatus.h"
#include "documentvalue.h"
#include "statecolours.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QJsonArray>
#include <QQmlEngine>

namespace {

void registerTypes()
{
    const char *const uri = "DeviceStatus";
    const QString idTable = QStringLiteral("an id table, not a type");
    // Registered as uncreatable, so scripts reach only the enums of these meta objects; any
    // attempt to create one reports the idTable message.
    qmlRegisterUncreatableMetaObject(DeviceStatus::Card::staticMetaObject, uri, 1, 0, "Card", idTable);
    qmlRegisterUncreatableMetaObject(DeviceStatus::Controller::staticMetaObject, uri, 1, 0, "Controller", idTable);
    qmlRegisterUncreatableMetaObject(DeviceStatus::Chassis::staticMetaObject, uri, 1, 0, "Chassis", idTable);
    qmlRegisterUncreatableMetaObject(DeviceStatus::Interface::staticMetaObject, uri, 1, 0, "Interface", idTable);
    qmlRegisterUncreatableMetaObject(DeviceStatus::Slot::staticMetaObject, uri, 1, 0, "Slot", idTable);
    // The engine calls this factory once per engine and owns the instance it returns.
    qmlRegisterSingletonType<StatusRules>(uri, 1, 0, "StatusRules", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return new StatusRules;
    });
}

// A script's object or array arrives wrapped; its plain form is a map or list.
QVariant plain(const QVariant &value)
{
    // A script object becomes a QVariantMap and a script array a QVariantList, which the
    // converters below test for.
    return value.userType() == qMetaTypeId<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

// A whole number from a script value (rounded down); the fallback for
// anything else.
int intOf(const QVariant &value, int fallback)
{
    return DocumentValue::flooredNumber(QJsonValue::fromVariant(plain(value)), fallback);
}

QJsonObject objectOf(const QVariant &wrapped)
{
    const QVariant value = plain(wrapped);
    // Only a map qualifies: a script array or a number gives an empty object.
    return value.type() == QVariant::Map ? QJsonObject::fromVariantMap(value.toMap()) : QJsonObject();
}

QJsonArray arrayOf(const QVariant &wrapped)
{
    const QVariant value = plain(wrapped);
    return value.type() == QVariant::List ? QJsonArray::fromVariantList(value.toList()) : QJsonArray();
}

} // namespace

// Runs registerTypes from the QCoreApplication constructor.
Q_COREAPP_STARTUP_FUNCTION(registerTypes)

StatusRules::StatusRules(QObject *parent)
    : QObject(parent)
{
}

int StatusRules::seriesGroup(int controllerModelId) const
{
    return DeviceStatus::seriesGroup(controllerModelId);
}

int StatusRules::cardBase(int controllerModelId) const
{
    return DeviceStatus::cardBaseFor(controllerModelId);
}

int StatusRules::controllerModelId(int chassis, int group) const
{
    // The plain ints from QML are passed on as the Chassis::Size and SeriesGroup values they hold.
    return DeviceStatus::controllerModelId(DeviceStatus::Chassis::Size(chassis), DeviceStatus::SeriesGroup(group));
}

bool StatusRules::wrongPosition(const QVariant &controllerModelId, const QVariant &slotList) const
{
    return DeviceStatus::wrongPositionTouch(intOf(controllerModelId, 0), arrayOf(slotList));
}

QJsonObject StatusRules::slotViewModel(const QVariant &controllerModelId, const QVariant &slotList, int slotId) const
{
    const QVariant plainList = plain(slotList);
    const QVariantList list = plainList.type() == QVariant::List ? plainList.toList() : QVariantList();
    // An index outside the list and a non-map entry both give the neutral slot.
    const QVariant entry = slotId >= 0 && slotId < list.size() ? list.at(slotId) : QVariant();
    if (entry.type() != QVariant::Map)
        return DeviceStatus::neutralSlot(slotId);
    QJsonObject slot = QJsonObject::fromVariantMap(entry.toMap());
    const int card = DocumentValue::flooredNumber(slot.value(QLatin1String("modelId")), 0);
    // Replaces the copy's interfaces with the touch-row order for that card and controller base,
    // so the script's list is left as it was.
    slot.insert(QStringLiteral("interfaces"),
                ConnectorPlacement::touchRow(card, DeviceStatus::cardBaseFor(intOf(controllerModelId, 0)),
                                             slot.value(QLatin1String("interfaces")).toArray()));
    return slot;
}

QJsonObject StatusRules::neutralSlot(int slotId) const
{
    return DeviceStatus::neutralSlot(slotId);
}

QString StatusRules::slotLabel(const QVariant &document, int slot) const
{
    const QJsonObject doc = objectOf(document);
    // A missing field reads as 0 through toInt.
    return DeviceStatus::slotLabel(doc.value(QLatin1String("modelId")).toInt(),
                                   doc.value(QLatin1String("deviceType")).toInt(), slot);
}

int StatusRules::logoChassis(const QVariant &controllerModelId) const
{
    // Unlike the other invokables, a non-number here reads as -1.
    return DeviceStatus::logoChassis(intOf(controllerModelId, -1));
}

bool StatusRules::enhancedModel(const QVariant &controllerModelId, const QVariant &chassisVariant) const
{
    return DeviceStatus::enhancedModel(intOf(controllerModelId, -1), intOf(chassisVariant, -1));
}

QColor StatusRules::connectorAreaColor(const QVariant &slot) const
{
    // The same StateColours path SlotDrawing uses, so scripts and the slot model agree on colours.
    return StateColours::tint(DeviceStatus::connectorAreaState(objectOf(slot)));
}

QColor StatusRules::senderCardColor(const QVariant &slot) const
{
    return StateColours::cardBody(DeviceStatus::cardBodyState(objectOf(slot)));
}
