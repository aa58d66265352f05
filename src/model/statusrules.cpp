#include "statusrules.h"

#include "devicestatus.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

void registerTypes()
{
    const char *const uri = "DeviceStatus";
    const QString idTable = QStringLiteral("an id table, not a type");
    qmlRegisterUncreatableMetaObject(DeviceStatus::Card::staticMetaObject, uri, 1, 0, "Card", idTable);
    qmlRegisterUncreatableMetaObject(DeviceStatus::Controller::staticMetaObject, uri, 1, 0, "Controller", idTable);
    qmlRegisterUncreatableMetaObject(DeviceStatus::Chassis::staticMetaObject, uri, 1, 0, "Chassis", idTable);
    qmlRegisterUncreatableMetaObject(DeviceStatus::Interface::staticMetaObject, uri, 1, 0, "Interface", idTable);
    qmlRegisterSingletonType<StatusRules>(uri, 1, 0, "StatusRules", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return new StatusRules;
    });
}

} // namespace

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
    return DeviceStatus::controllerModelId(DeviceStatus::Chassis::Size(chassis), DeviceStatus::SeriesGroup(group));
}

bool StatusRules::wrongPosition(int controllerModelId, const QJsonArray &slotList) const
{
    return DeviceStatus::wrongPositionTouch(controllerModelId, slotList);
}
