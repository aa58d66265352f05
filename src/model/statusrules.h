#ifndef STATUSRULES_H
#define STATUSRULES_H

#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QVariant>

// The device-status rules for the touch UI's scripts: DeviceStatus's
// judgements, the connector placement and the state colours the slot model's
// roles are drawn from. Registered for QML as the singleton StatusRules in
// "DeviceStatus 1.0", beside the id tables Card, Controller, Chassis,
// Interface and Slot, so that ComMethods' helpers are one call into the one
// implementation the widget UI, the slot model and the tests use.
//
// Arguments come from bindings over documents that arrive late and partial:
// a controller id that is not a number reads as 0, a slot or list that is not
// an object or array as empty.
class StatusRules : public QObject
{
    Q_OBJECT
public:
    explicit StatusRules(QObject *parent = nullptr);

    // DeviceStatus::SeriesGroup of a controller model id.
    Q_INVOKABLE int seriesGroup(int controllerModelId) const;
    // The card id base the touch UI uses for a controller.
    Q_INVOKABLE int cardBase(int controllerModelId) const;
    // The controller id of a chassis size (Chassis.Size) in a series group;
    // 0 where the series has no such chassis.
    Q_INVOKABLE int controllerModelId(int chassis, int group) const;
    // The touch UI's wrong-position warning over slotList.
    Q_INVOKABLE bool wrongPosition(const QVariant &controllerModelId, const QVariant &slotList) const;
    // The slot at slotId with its connectors at the positions the device view
    // draws them; the empty slot where the list has no object there. A copy:
    // the document is left as it is.
    Q_INVOKABLE QJsonObject slotViewModel(const QVariant &controllerModelId, const QVariant &slotList,
                                          int slotId) const;
    Q_INVOKABLE QJsonObject neutralSlot(int slotId) const;
    // The slot label where the control card and the chassis variant of
    // `document` ("modelId", "deviceType") decide it; "" elsewhere.
    Q_INVOKABLE QString slotLabel(const QVariant &document, int slot) const;
    // DeviceStatus::logoChassis (a Chassis.Size) and DeviceStatus::enhancedModel.
    Q_INVOKABLE int logoChassis(const QVariant &controllerModelId) const;
    Q_INVOKABLE bool enhancedModel(const QVariant &controllerModelId, const QVariant &chassisVariant) const;
    // Background of a slot's connector area, and of a sender card.
    Q_INVOKABLE QColor connectorAreaColor(const QVariant &slot) const;
    Q_INVOKABLE QColor senderCardColor(const QVariant &slot) const;
};

#endif
