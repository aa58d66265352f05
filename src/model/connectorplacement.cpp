#include "connectorplacement.h"

#include "devicestatus.h"

#include <QJsonObject>

using namespace DeviceStatus;

namespace {

int idOf(const QJsonValue &intf)
{
    return intf.toObject().value(QLatin1String("interfaceId")).toInt();
}

int typeOf(const QJsonValue &intf)
{
    return intf.toObject().value(QLatin1String("interfaceType")).toInt();
}

// The card with two HDMI 2.0 and two DisplayPort 1.2 inputs and audio, on the
// touch UI: four reported keep their order; two are placed by kind; a lone
// one goes to the first HDMI or the first DisplayPort position.
QJsonArray twoHdmiTwoDisplayPortAudio(const QJsonArray &reported)
{
    QJsonArray row = ConnectorPlacement::placeholders(Interface::HDMI2_0);
    // The card has four connectors and reports one, two or four. Three, or
    // more than four, take the rule of four (their order, the first four),
    // so that no connector it reports is left hidden.
    if (reported.size() > 2) {
        for (int i = 0; i < reported.size() && i < 4; ++i)
            row[i] = reported.at(i);
    } else if (reported.size() == 2 && typeOf(reported.at(0)) == Interface::HDMI2_0) {
        for (const QJsonValue &intf : reported) {
            const bool hdmi = typeOf(intf) == Interface::HDMI2_0;
            if (hdmi && idOf(intf) == 0)
                row[0] = intf;
            else if (hdmi && idOf(intf) == 1)
                row[2] = intf;
            else
                row[1] = intf;
        }
    } else if (reported.size() == 2) {
        for (const QJsonValue &intf : reported) {
            if (idOf(intf) == 0)
                row[1] = intf;
            else if (idOf(intf) == 1)
                row[3] = intf;
        }
    } else if (reported.size() == 1) {
        row[typeOf(reported.at(0)) == Interface::HDMI2_0 ? 0 : 1] = reported.at(0);
    }
    return row;
}

} // namespace

namespace ConnectorPlacement {

QJsonArray placeholders(int interfaceType)
{
    QJsonArray row;
    for (int i = 0; i < 4; ++i) {
        row.append(QJsonObject{{QStringLiteral("interfaceId"), i},
                               {QStringLiteral("interfaceType"), interfaceType},
                               {QStringLiteral("isUsed"), 0},
                               {QStringLiteral("functionType"), Interface::kDisabledFunction},
                               {QStringLiteral("iSignal"), 0},
                               {QStringLiteral("hide"), 1}});
    }
    return row;
}

QJsonArray audioBlocks(int gapType)
{
    QJsonArray row;
    for (int i = 0; i < 6; ++i) {
        const bool gap = i == 2 || i == 3;
        row.append(QJsonObject{{QStringLiteral("interfaceId"), i},
                               {QStringLiteral("interfaceType"), gap ? gapType : int(Interface::AUDIO_PHOENIX)},
                               {QStringLiteral("isUsed"), 0},
                               {QStringLiteral("functionType"), 0},
                               {QStringLiteral("iSignal"), 0},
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

QJsonArray touchRow(int cardModelId, int cardBase, const QJsonArray &reported)
{
    QJsonArray objects;
    for (const QJsonValue &intf : reported) {
        if (intf.isObject())
            objects.append(intf);
    }
    switch (cardModelId - cardBase) {
    case Card::INPUT_AUDIO:
        return audioBlocks(Interface::RJ45);
    case Card::INPUT_2xHDMI2P0_2xDP12_AUDIO:
        return twoHdmiTwoDisplayPortAudio(objects);
    case Card::INPUT_2xHDMI2P0_2xDP1P2:
        // With both its HDMI and DisplayPort pairs reported the card keeps
        // them; with one connector it is placed as the dual-4K cards are.
        return objects.size() > 1 ? objects : dualFourK(objects);
    case Card::INPUT_DP1P2:
    case Card::INPUT_HDMI2P0_DP1P2:
        return dualFourK(objects);
    case Card::INPUT_ST2110:
        return st2110(objects);
    case Card::INPUT_NDI:
        return ndi(objects);
    default:
        return objects;
    }
}

} // namespace ConnectorPlacement
