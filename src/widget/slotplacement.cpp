#include "slotplacement.h"

#include "devicestatus.h"

#include <QJsonObject>

using namespace DeviceStatus;

namespace {

QJsonObject placeholder(int interfaceId, int interfaceType)
{
    return QJsonObject{{QStringLiteral("interfaceId"), interfaceId},
                       {QStringLiteral("interfaceType"), interfaceType},
                       {QStringLiteral("isUsed"), 0},
                       {QStringLiteral("functionType"), Interface::kDisabledFunction},
                       {QStringLiteral("iSignal"), 0},
                       {QStringLiteral("hide"), 1}};
}

QJsonArray placeholders(int interfaceType)
{
    QJsonArray row;
    for (int i = 0; i < 4; ++i)
        row.append(placeholder(i, interfaceType));
    return row;
}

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
    row.append(reported.isEmpty() ? QJsonValue(QJsonObject()) : reported.first());
    row.append(QJsonObject{{QStringLiteral("interfaceId"), 1},
                           {QStringLiteral("interfaceType"), Interface::SDI_12G},
                           {QStringLiteral("isUsed"), 1},
                           {QStringLiteral("iSignal"), 0},
                           {QStringLiteral("functionType"), 0}});
    return row;
}

// The audio card's four terminal blocks, two on each side of a gap.
QJsonArray audioBlocks()
{
    QJsonArray row;
    for (int i = 0; i < 6; ++i) {
        const bool gap = i == 2 || i == 3;
        row.append(QJsonObject{{QStringLiteral("interfaceId"), i},
                               {QStringLiteral("isUsed"), 0},
                               {QStringLiteral("functionType"), 0},
                               {QStringLiteral("iSignal"), 0},
                               {QStringLiteral("interfaceType"), gap ? Interface::HDBT : Interface::AUDIO_PHOENIX},
                               {QStringLiteral("hide"), gap ? 1 : 0}});
    }
    return row;
}

QJsonArray dualFourK(const QJsonArray &reported)
{
    QJsonArray row = placeholders(Interface::HDMI2_0);
    for (const QJsonValue &intf : reported) {
        const bool hdmi = typeOf(intf) == Interface::HDMI2_0;
        if (idOf(intf) == 0)
            row[hdmi ? 0 : 1] = intf;
        else if (idOf(intf) == 1)
            row[hdmi ? 2 : 3] = intf;
    }
    return row;
}

QJsonArray twoHdmiTwoDisplayPortAudio(const QJsonArray &reported)
{
    QJsonArray row = placeholders(Interface::HDMI2_0);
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

QJsonArray st2110(const QJsonArray &reported)
{
    QJsonArray row = placeholders(Interface::FIBER_INPUT);
    for (const QJsonValue &intf : reported) {
        if (typeOf(intf) != Interface::FIBER_INPUT)
            continue;
        if (idOf(intf) == 0)
            row[0] = intf;
        else if (idOf(intf) == 2)
            row[2] = intf;
    }
    return row;
}

QJsonArray ndi(const QJsonArray &reported)
{
    QJsonArray row = placeholders(Interface::NDI);
    for (const QJsonValue &intf : reported) {
        if (idOf(intf) == 0 && typeOf(intf) == Interface::NDI)
            row[0] = intf;
    }
    return row;
}

} // namespace

namespace SlotPlacement {

QJsonArray connectorRow(int cardModelId, const QJsonArray &reported)
{
    switch (cardModelId - Card::kStandardBase) {
    case Card::INPUT_12GSDI:
        return withLoopOut(reported);
    case Card::INPUT_AUDIO:
        return audioBlocks();
    case Card::INPUT_DP1P2:
    case Card::INPUT_HDMI2P0_DP1P2:
        return dualFourK(reported);
    case Card::INPUT_2xHDMI2P0_2xDP12_AUDIO:
        return twoHdmiTwoDisplayPortAudio(reported);
    case Card::INPUT_ST2110:
        return st2110(reported);
    case Card::INPUT_NDI:
        return ndi(reported);
    default:
        return reported;
    }
}

} // namespace SlotPlacement
