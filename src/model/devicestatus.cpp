#include "devicestatus.h"

namespace DeviceStatus {

namespace {

// Slot states 3 and 4 mark a card the slot cannot drive.
bool holdsMisplacedMultiConnectorCard(const QJsonObject &slot)
{
    const int status = slot.value(QLatin1String("status")).toInt();
    return (status == 3 || status == 4) && slot.value(QLatin1String("interfaces")).toArray().size() > 1;
}

} // namespace

SeriesGroup seriesGroup(int controllerModelId)
{
    switch (controllerModelId) {
    case Controller::C_2U:
    case Controller::C_5U:
    case Controller::C_9U:
    case Controller::C_15U:
    case Controller::C_20U:
        return CustomisedSeries;
    case Controller::V_2U:
    case Controller::V_5U:
    case Controller::V_9U:
    case Controller::V_15U:
        return OtherProductLine;
    default:
        return StandardSeries;
    }
}

int cardBaseFor(int controllerModelId)
{
    return seriesGroup(controllerModelId) == CustomisedSeries ? Card::kCustomisedBase : Card::kStandardBase;
}

int controllerModelId(Chassis::Size chassis, SeriesGroup group)
{
    switch (group) {
    case CustomisedSeries:
        switch (chassis) {
        case Chassis::U2: return Controller::C_2U;
        case Chassis::U5: return Controller::C_5U;
        case Chassis::U9: return Controller::C_9U;
        case Chassis::U15: return Controller::C_15U;
        case Chassis::U20: return Controller::C_20U;
        }
        break;
    case OtherProductLine:
        switch (chassis) {
        case Chassis::U2: return Controller::V_2U;
        case Chassis::U5: return Controller::V_5U;
        case Chassis::U9: return Controller::V_9U;
        case Chassis::U15: return Controller::V_15U;
        case Chassis::U20: return 0;
        }
        break;
    case StandardSeries:
        switch (chassis) {
        case Chassis::U2: return Controller::T_2U;
        case Chassis::U5: return Controller::T_5U;
        case Chassis::U9: return Controller::T_9U;
        case Chassis::U15: return Controller::T_15U;
        case Chassis::U20: return 0;
        }
        break;
    }
    return 0;
}

bool fanRowAbnormal(const QJsonArray &fanList)
{
    for (const QJsonValue &fan : fanList) {
        if (fan.toObject().value(QLatin1String("status")).toInt() == 1)
            return true;
    }
    return false;
}

bool wrongPositionWidget(const QJsonArray &slotList)
{
    const int compactSlots = 6;
    for (int i = 0; i < slotList.size() && i < compactSlots; ++i) {
        if (holdsMisplacedMultiConnectorCard(slotList.at(i).toObject()))
            return true;
    }
    return false;
}

bool wrongPositionTouch(int controllerModelId, const QJsonArray &slotList)
{
    const SeriesGroup group = seriesGroup(controllerModelId);
    const bool anySlot = controllerModelId == DeviceStatus::controllerModelId(Chassis::U2, group)
        || controllerModelId == DeviceStatus::controllerModelId(Chassis::U5, group)
        || controllerModelId == DeviceStatus::controllerModelId(Chassis::U9, group);
    const bool upperSlotsOnly = controllerModelId == DeviceStatus::controllerModelId(Chassis::U15, group)
        || controllerModelId == Controller::T_15U_PRO;
    if (!anySlot && !upperSlotsOnly)
        return false;

    // On the 15U chassis slots up to 7 can drive these cards.
    const int lastCapableSlot = 7;
    for (const QJsonValue &value : slotList) {
        const QJsonObject slot = value.toObject();
        if (!holdsMisplacedMultiConnectorCard(slot))
            continue;
        if (anySlot || slot.value(QLatin1String("slotId")).toInt() > lastCapableSlot)
            return true;
    }
    return false;
}

} // namespace DeviceStatus
