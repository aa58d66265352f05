/*
 * Judges the Middleware's device status document for both UIs. Each function takes the document,
 * an array from it or a controller id, and returns a flag, label, count or surface state without
 * keeping any state. seriesGroup() maps a controller id to its series, and controllerModelId()
 * turns a chassis size and series back into an id. Most chassis checks therefore compare a given
 * id with that size's id in the same series. Lookups by id go through listedOn() and truthy(), so
 * numbers, booleans and texts are judged alike.
 */
#include "devicestatus.h"

#include <QtMath>

namespace DeviceStatus {

namespace {

// Slot states 3 and 4 mark a card the slot cannot drive.
bool holdsMisplacedMultiConnectorCard(const QJsonObject &slot)
{
    // Both conditions must hold. A status of 3 with one connector does not count, while a status
    // of 3 with two interfaces does.
    const int status = slot.value(QLatin1String("status")).toInt();
    return (status == 3 || status == 4) && slot.value(QLatin1String("interfaces")).toArray().size() > 1;
}

// A value that counts as set the way a script reads it: a non-zero number,
// true, a non-empty text, any array or object.
bool truthy(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        // NaN counts as unset, as it does in a script.
        return value.toDouble() != 0 && !qIsNaN(value.toDouble());
    case QJsonValue::String:
        return !value.toString().isEmpty();
    case QJsonValue::Array:
    case QJsonValue::Object:
        return true;
    // Null and absent values are always unset.
    default:
        return false;
    }
}

// The first entry of `list` whose `idKey` is the number `id`: whether its
// `stateKey` is set. No such entry, or no list, reads as not set.
bool listedOn(const QJsonValue &list, QLatin1String idKey, int id, QLatin1String stateKey)
{
    for (const QJsonValue &value : list.toArray()) {
        const QJsonObject entry = value.toObject();
        const QJsonValue entryId = entry.value(idKey);
        // Only numeric ids match, so an id sent as the text "1" never equals 1. Once the first
        // match is found, later entries with the same id are never consulted.
        if (entryId.isDouble() && entryId.toDouble() == id)
            return truthy(entry.value(stateKey));
    }
    return false;
}

} // namespace

SeriesGroup seriesGroup(int controllerModelId)
{
    // The customised and other-line ids are listed one by one, and everything else falls to the
    // standard series. For example, T_9U and 0 both land there.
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
    // C_9U gives the customised base, while T_9U and V_9U both give the standard base.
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
        case Chassis::Unknown: return 0;
        }
        // The break is reached only for a chassis value outside the enum, which then falls to the
        // final 0.
        break;
    case OtherProductLine:
        switch (chassis) {
        case Chassis::U2: return Controller::V_2U;
        case Chassis::U5: return Controller::V_5U;
        case Chassis::U9: return Controller::V_9U;
        case Chassis::U15: return Controller::V_15U;
        case Chassis::U20: return 0;
        case Chassis::Unknown: return 0;
        }
        break;
    case StandardSeries:
        switch (chassis) {
        case Chassis::U2: return Controller::T_2U;
        case Chassis::U5: return Controller::T_5U;
        case Chassis::U9: return Controller::T_9U;
        case Chassis::U15: return Controller::T_15U;
        case Chassis::U20: return 0;
        case Chassis::Unknown: return 0;
        }
        break;
    }
    return 0;
}

bool fanRowAbnormal(const QJsonArray &fanList)
{
    for (const QJsonValue &fan : fanList) {
        // Only status 1 counts, so a status of 2 or a text status leaves the row normal.
        if (fan.toObject().value(QLatin1String("status")).toInt() == 1)
            return true;
    }
    return false;
}

bool anyFanFailed(const QJsonArray &fanList)
{
    for (const QJsonValue &fan : fanList) {
        // Any truthy status, such as 2 or "err", counts as failed.
        if (truthy(fan.toObject().value(QLatin1String("status"))))
            return true;
    }
    return false;
}

bool temperatureAbnormal(const QJsonObject &document)
{
    // A missing "temp" reads as 0 and is normal.
    return document.value(QLatin1String("temp")).toInt() == 1;
}

bool voltageAbnormal(const QJsonObject &document)
{
    return document.value(QLatin1String("volt")).toInt() == 1;
}

bool genlockSignalTouch(const QJsonObject &document)
{
    const QJsonValue signal = document.value(QLatin1String("genlock")).toObject().value(QLatin1String("extSignal"));
    // true or 2 does not count here, only the number 1.
    return signal.isDouble() && signal.toDouble() == 1;
}

bool ethernetLinkTouch(const QJsonObject &document)
{
    return truthy(document.value(QLatin1String("status")));
}

bool usbPluggedTouch(const QJsonObject &document, int port)
{
    return listedOn(document.value(QLatin1String("usbStatus")), QLatin1String("usbId"), port,
                    QLatin1String("status"));
}

bool powerPresentTouch(const QJsonObject &document, int supply)
{
    return listedOn(document.value(QLatin1String("powerList")), QLatin1String("powerId"), supply,
                    QLatin1String("iSignal"));
}

int powerSupplyCount(Chassis::Size chassis)
{
    // Every size except the 15U, including Unknown, gives 2.
    return chassis == Chassis::U15 ? 4 : 2;
}

Chassis::Size logoChassis(int controllerModelId)
{
    const SeriesGroup group = seriesGroup(controllerModelId);
    // Only the 9U, 5U and 15U sizes are tried, so a 2U or 20U controller gets no logo. T_15U_PRO
    // is not produced by controllerModelId(), so the final line supplies U15 for it.
    for (const Chassis::Size chassis : {Chassis::U9, Chassis::U5, Chassis::U15}) {
        if (controllerModelId == DeviceStatus::controllerModelId(chassis, group))
            return chassis;
    }
    return controllerModelId == Controller::T_15U_PRO ? Chassis::U15 : Chassis::Unknown;
}

bool enhancedModel(int controllerModelId, int chassisVariant)
{
    // Variant 3 counts only with T_9U, so C_9U or V_9U in variant 3 is not enhanced.
    return controllerModelId == Controller::T_15U_PRO || (controllerModelId == Controller::T_9U && chassisVariant == 3);
}

bool drivesMisplacedCardsInLowerSlots(int controllerModelId)
{
    // True for T_15U, C_15U (which has the same value as C_15U_PRO), V_15U and T_15U_PRO.
    return controllerModelId == DeviceStatus::controllerModelId(Chassis::U15, seriesGroup(controllerModelId))
        || controllerModelId == Controller::T_15U_PRO;
}

bool wrongPositionWidget(const QJsonArray &slotList)
{
    // Entries are checked by position in the array, not by their "slotId".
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
    // The id is compared within its own series, so C_5U and T_5U both count but a T id never
    // matches a C chassis.
    const bool anySlot = controllerModelId == DeviceStatus::controllerModelId(Chassis::U2, group)
        || controllerModelId == DeviceStatus::controllerModelId(Chassis::U5, group)
        || controllerModelId == DeviceStatus::controllerModelId(Chassis::U9, group);
    const bool upperSlotsOnly = drivesMisplacedCardsInLowerSlots(controllerModelId);
    if (!anySlot && !upperSlotsOnly)
        return false;

    // On the 15U chassis slots up to 7 can drive these cards.
    const int lastCapableSlot = 7;
    for (const QJsonValue &value : slotList) {
        const QJsonObject slot = value.toObject();
        if (!holdsMisplacedMultiConnectorCard(slot))
            continue;
        // On the 2U, 5U and 9U any such card warns. On the 15U controllers only slotId 8 and above
        // warn, so slotId 7 stays silent.
        if (anySlot || slot.value(QLatin1String("slotId")).toInt() > lastCapableSlot)
            return true;
    }
    return false;
}

QString slotLabel(int controllerModelId, int deviceType, int slot)
{
    // slot counts from 0 and labels count from 1, so slot 8 gives n = 9, the first odd slot in the
    // range.
    const int n = slot + 1;
    const bool odd = n % 2 == 1;
    const SeriesGroup group = seriesGroup(controllerModelId);
    // On the 15U chassis the odd slots 9 to 19 also take input cards; on the
    // Pro they take either kind.
    if (n >= 9 && n <= 19 && odd) {
        // The Pro is checked first. At slot 10 (n = 11), T_15U_PRO gives "I/O11" and T_15U gives
        // "I-11".
        if (controllerModelId == Controller::T_15U_PRO)
            return QStringLiteral("I/O%1").arg(n);
        if (controllerModelId == DeviceStatus::controllerModelId(Chassis::U15, group))
            return QStringLiteral("I-%1").arg(n);
    }
    // The 9U chassis variants 3 and 4 assign the upper slots otherwise.
    if (controllerModelId == DeviceStatus::controllerModelId(Chassis::U9, group)) {
        // Variant 3 splits the upper ten slots: n 11 to 15 become "I/O" and n 16 to 20 become
        // "O-".
        if (deviceType == 3 && n >= 11 && n <= 15)
            return QStringLiteral("I/O%1").arg(n);
        if (deviceType == 3 && n >= 16 && n <= 20)
            return QStringLiteral("O-%1").arg(n);
        // In variant 4, slot 11 (n = 12) gives "I-12" and slot 12 (n = 13) gives "O-13".
        if (deviceType == 4 && n >= 11 && n <= 20)
            return (odd ? QStringLiteral("O-%1") : QStringLiteral("I-%1")).arg(n);
    }
    // The result is empty for any other combination, such as a 2U controller or a 9U in variant 1.
    return QString();
}

Slot::CardType cardTypeOf(int cardType)
{
    // Any code other than 1, 2 or 4, such as 3, becomes NoCardType.
    switch (cardType) {
    case Slot::InputCard:
        return Slot::InputCard;
    case Slot::OutputCard:
        return Slot::OutputCard;
    case Slot::MultiviewerCard:
        return Slot::MultiviewerCard;
    default:
        return Slot::NoCardType;
    }
}

SurfaceState connectorAreaState(const QJsonObject &slot)
{
    // States 2 to 5 take precedence over "workStatus". Only the other statuses consult
    // cardBodyState().
    switch (slot.value(QLatin1String("status")).toInt()) {
    case 2:
        return SurfaceState::Alert;
    case 3:
    case 4:
        return SurfaceState::Warning;
    case 5:
        return SurfaceState::Fault;
    default:
        return cardBodyState(slot);
    }
}

SurfaceState captionState(const QJsonObject &slot)
{
    return slot.value(QLatin1String("status")).toInt() == 2 ? SurfaceState::Alert : SurfaceState::Normal;
}

SurfaceState cardBodyState(const QJsonObject &slot)
{
    return slot.value(QLatin1String("workStatus")).toInt() == 1 ? SurfaceState::Warning : SurfaceState::Normal;
}

QJsonObject neutralSlot(int slotId)
{
    // Both functions are switched off and the interface list is empty, so the slot is drawn
    // without connectors and without a caption.
    const QJsonObject off{{QStringLiteral("functionType"), 0}};
    return {{QStringLiteral("slotId"), slotId},
            {QStringLiteral("modelId"), 0x7501},
            {QStringLiteral("cardType"), 0},
            {QStringLiteral("status"), 0},
            {QStringLiteral("workStatus"), 0},
            {QStringLiteral("interfaces"), QJsonArray()},
            {QStringLiteral("functions"), QJsonObject{{QStringLiteral("id0"), off}, {QStringLiteral("id1"), off}}}};
}

} // namespace DeviceStatus
