#ifndef STATUSRULES_H
#define STATUSRULES_H

#include <QJsonArray>
#include <QObject>

// The judgements of DeviceStatus for the touch UI. Registered for QML as the
// singleton StatusRules in "DeviceStatus 1.0", beside the id tables Card,
// Controller, Chassis and Interface, so that the screens and ComMethods read
// the one implementation the widget UI and the tests use.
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
    Q_INVOKABLE bool wrongPosition(int controllerModelId, const QJsonArray &slotList) const;
};

#endif
