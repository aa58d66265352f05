/*
 * Rebuilds a card's reported connector array into its row on the compact panel. connectorRow picks
 * the rule by model: two rules are local and the rest come from ConnectorPlacement.
 */
#include "slotplacement.h"

#include "connectorplacement.h"
#include "devicestatus.h"

#include <QJsonObject>

using namespace DeviceStatus;

namespace {

// Missing objects or keys read as 0, so an entry without an id counts as interface 0.
int idOf(const QJsonValue &intf)
{
    return intf.toObject().value(QStringLiteral("interfaceId")).toInt();
}

int typeOf(const QJsonValue &intf)
{
    return intf.toObject().value(QStringLiteral("interfaceType")).toInt();
}

// The 12G-SDI input reports its input only; its loop-out sits beside it.
QJsonArray withLoopOut(const QJsonArray &reported)
{
    QJsonArray row;
    // With nothing reported, position 0 is an empty object, whose fields all read as 0.
    row.append(reported.isEmpty() ? QJsonValue(QJsonObject()) : reported.first());
    row.append(QJsonObject{{QStringLiteral("interfaceId"), 1},
                           {QStringLiteral("interfaceType"), Interface::SDI_12G},
                           {QStringLiteral("isUsed"), 1},
                           {QStringLiteral("iSignal"), 0},
                           {QStringLiteral("functionType"), 0}});
    return row;
}

QJsonArray twoHdmiTwoDisplayPortAudio(const QJsonArray &reported)
{
    QJsonArray row = ConnectorPlacement::placeholders(Interface::HDMI2_0);
    // Exactly two reports are placed in order of arrival. For example, HDMI id 0 then DisplayPort
    // id 1 puts the HDMI at 0 and the DisplayPort at 1, because the HDMI was seen first.
    if (reported.size() == 2) {
        bool hdmiZeroSeen = false;
        for (const QJsonValue &intf : reported) {
            const bool hdmi = typeOf(intf) == Interface::HDMI2_0;
            if (idOf(intf) == 0 && hdmi) {
                row[0] = intf;
                hdmiZeroSeen = true;
            } else if (idOf(intf) == 0) {
                row[1] = intf;
            } else if (idOf(intf) == 1 && hdmi) {
                row[2] = intf;
            } else {
                row[hdmiZeroSeen ? 1 : 3] = intf;
            }
        }
        return row;
    }
    // Otherwise each report goes by id and kind; for example a DisplayPort with id 2 goes to
    // position 3. Ids outside 0 to 3 are dropped, and a later report on a taken position replaces
    // the earlier one.
    for (const QJsonValue &intf : reported) {
        const bool hdmi = typeOf(intf) == Interface::HDMI2_0;
        switch (idOf(intf)) {
        case 0:
            row[hdmi ? 0 : 1] = intf;
            break;
        case 1:
            row[hdmi ? 2 : 1] = intf;
            break;
        case 2:
        case 3:
            row[hdmi ? 2 : 3] = intf;
            break;
        default:
            break;
        }
    }
    return row;
}

} // namespace

namespace SlotPlacement {

QJsonArray connectorRow(int cardModelId, const QJsonArray &reported)
{
    // Model ids are matched after subtracting Card::kStandardBase, so the case labels are the
    // enumerators themselves.
    switch (cardModelId - Card::kStandardBase) {
    case Card::INPUT_12GSDI:
        return withLoopOut(reported);
    case Card::INPUT_AUDIO:
        // The compact panel's gap positions are HDBaseT placeholders.
        return ConnectorPlacement::audioBlocks(Interface::HDBT);
    case Card::INPUT_DP1P2:
    case Card::INPUT_HDMI2P0_DP1P2:
        return ConnectorPlacement::dualFourK(reported);
    case Card::INPUT_2xHDMI2P0_2xDP12_AUDIO:
        return twoHdmiTwoDisplayPortAudio(reported);
    case Card::INPUT_ST2110:
        return ConnectorPlacement::st2110(reported);
    case Card::INPUT_NDI:
        return ConnectorPlacement::ndi(reported);
    default:
        return reported;
    }
}

} // namespace SlotPlacement
