/*
 * Turns one slot's JSON object into the SlotDrawing the device view shows. Card marks come from
 * comparing the slot's modelId with ids built from the controller's card base, colours from the
 * DeviceStatus state judgements mapped through StateColours, and picture file names from
 * ConnectorPictures. Sender cards take an early return with their port and fiber pictures; every
 * other card gets one connector entry per position that ConnectorPlacement::touchRow yields.
 * Absent or non-numeric fields read through flooredNumber with a fallback chosen per field.
 */
#include "slotdrawing.h"

#include "connectorkind.h"
#include "connectorpictures.h"
#include "connectorplacement.h"
#include "documentvalue.h"
#include "statecolours.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariantMap>

using namespace DeviceStatus;
using DocumentValue::flooredNumber;

namespace {

// The keys match the "main" and "backup" halves that the sender port and fiber entries are read
// by.
QVariantMap pair(const ConnectorPictures::Pair &pictures)
{
    return {{QStringLiteral("main"), pictures.main}, {QStringLiteral("backup"), pictures.backup}};
}

// Reads "link0", "link1" and so on from the given object; an absent port reads as 0.
int code(const QJsonObject &states, int port)
{
    return flooredNumber(states.value(QStringLiteral("link%1").arg(port)), 0);
}

// An index outside the array reads as 0, so a short or missing senderInterfaceStatus gives every
// port status 0.
int slaveStatusAt(const QJsonArray &entries, int index)
{
    return index >= 0 && index < entries.size()
        ? flooredNumber(entries.at(index).toObject().value(QLatin1String("slaveStatus")), 0)
        : 0;
}

} // namespace

SlotDrawing SlotDrawing::of(const QJsonValue &value, int slotIndex, int controllerModelId, Chassis::Size chassis,
                            PanelSize::Size size)
{
    // A missing or non-object entry draws as the neutral slot of that index.
    const QJsonObject slot = value.isObject() ? value.toObject() : neutralSlot(slotIndex);
    const int base = cardBaseFor(controllerModelId);
    const int card = flooredNumber(slot.value(QLatin1String("modelId")), 0);
    // Card ids depend on the controller's card base, so the same offset names a different modelId
    // in each series.
    const auto is = [card, base](Card::Offset offset) { return card == Card::id(offset, base); };
    // Defaults to 1, the value that shows no ST 2110 status icon.
    const int loadStatus = flooredNumber(slot.value(QLatin1String("loadStatus")), 1);
    // The U15 chassis uses the "_s" set: "ndi_s.png" against "ndi.png" elsewhere.
    const QString suffix = (chassis == Chassis::U15 ? QStringLiteral("_s") : QString()) + QStringLiteral(".png");

    SlotDrawing d;
    d.cardType = cardTypeOf(flooredNumber(slot.value(QLatin1String("cardType")), 0));
    d.titleColor = StateColours::captionBackground(d.cardType, captionState(slot));
    d.titleTextColor = StateColours::captionText(d.cardType);
    d.listColor = StateColours::tint(connectorAreaState(slot));
    d.senderColor = StateColours::cardBody(cardBodyState(slot));

    if (is(Card::INPUT_NDI))
        d.titlePicture = QStringLiteral("ndi") + suffix;
    else if (is(Card::INPUT_IPC))
        d.titlePicture = QStringLiteral("ipc") + suffix;
    // The VQ card is compared with its id as it stands, not through the card base.
    if (is(Card::INPUT_HDMI_AUDIO) || is(Card::INPUT_2xHDMI2P0_2xDP12_AUDIO) || card == Card::INPUT_VQ_4xHDMI_4xAUDIO)
        d.audioBadge = QStringLiteral("audio_badge") + suffix;
    // A loadStatus of 2 gives the turning loading icon; any other value but 1 gives the warning
    // icon.
    if (is(Card::INPUT_ST2110) && loadStatus != 1) {
        d.statusIconTurns = loadStatus == 2;
        d.statusIcon = (d.statusIconTurns ? QStringLiteral("st2110_loading") : QStringLiteral("st2110_warning")) + suffix;
    }

    // Copy marks belong to output cards; the fiber output card shows its mode
    // instead.
    if (d.cardType == Slot::OutputCard) {
        const QJsonObject functions = slot.value(QLatin1String("functions")).toObject();
        const auto copies = [&functions](const char *output) {
            return flooredNumber(functions.value(QLatin1String(output)).toObject().value(QLatin1String("functionType")), 0) == 1;
        };
        const QString copyMark = QStringLiteral("copy_mark") + suffix;
        if (is(Card::OUTPUT_FIBER)) {
            // Defaults to -1, so a card without cardMode shows no mode mark.
            const int cardMode = flooredNumber(slot.value(QLatin1String("cardMode")), -1);
            if (cardMode == 0)
                d.modeMark = QStringLiteral("backup_mark") + suffix;
            else if (cardMode == 1)
                d.modeMark = copyMark;
        } else {
            // The copy cards copy by what they are: their one mark shows
            // whatever their functions say, as on the compact panel.
            d.singleCopyMark = is(Card::OUTPUT_HDMI2_0_COPY) || is(Card::OUTPUT_12GSDI);
            // A single-copy card always gets copyMark1 and never copyMark2; other cards mark
            // outputs id0 and id1 separately when that output's functionType is 1.
            if (d.singleCopyMark || copies("id0"))
                d.copyMark1 = copyMark;
            if (!d.singleCopyMark && copies("id1"))
                d.copyMark2 = copyMark;
        }
    }

    d.sender = is(Card::OUTPUT_TWOINONE) || is(Card::OUTPUT_TWOINONE20ETH);
    d.opensFiberLinks = is(Card::OUTPUT_TWOINONE) || is(Card::OUTPUT_FIBER);
    const QJsonArray slaves = slot.value(QLatin1String("senderInterfaceStatus")).toArray();

    // Sender cards return early, so their connectors list stays empty and the per-interface fields
    // below are never read.
    if (d.sender) {
        const QJsonObject links = slot.value(QLatin1String("linkstatus")).toObject();
        const QJsonObject lights = slot.value(QLatin1String("lightstatus")).toObject();
        const bool twentyPorts = is(Card::OUTPUT_TWOINONE20ETH);
        // The 20-port card draws 20 network ports and no fibers; the other sender card draws 16
        // ports and 2 fibers, whose slave statuses sit at entries 16 and 17.
        for (int port = 0; port < (twentyPorts ? 20 : 16); ++port)
            d.senderPorts.append(pair(ConnectorPictures::senderEthernet(chassis, size, port, code(links, port))));
        // The two fibers' converters report after the sixteen network ports.
        for (int fiber = 0; fiber < (twentyPorts ? 0 : 2); ++fiber) {
            d.senderFibers.append(pair(ConnectorPictures::senderFiber(chassis, size, fiber, code(lights, fiber),
                                                                      slaveStatusAt(slaves, 16 + fiber))));
        }
        return d;
    }

    const int hardwareType = flooredNumber(slot.value(QLatin1String("hardwareType")), 1);
    const QJsonArray positions =
        ConnectorPlacement::touchRow(card, base, slot.value(QLatin1String("interfaces")).toArray());
    for (int index = 0; index < positions.size(); ++index) {
        const QJsonObject intf = positions.at(index).toObject();
        const QJsonObject audio = intf.value(QLatin1String("audioInterface")).toObject();
        ConnectorPictures::Connector c;
        c.type = flooredNumber(intf.value(QLatin1String("interfaceType")), 0);
        c.iSignal = flooredNumber(intf.value(QLatin1String("iSignal")), 0);
        c.functionType = flooredNumber(intf.value(QLatin1String("functionType")), 0);
        c.loadStatus = loadStatus;
        // Falls back to the position index; the slave status is looked up by this id, not by the
        // position.
        const int interfaceId = flooredNumber(intf.value(QLatin1String("interfaceId")), index);
        c.slaveStatus = slaveStatusAt(slaves, interfaceId);
        c.sdiOutputCard = is(Card::OUTPUT_12GSDI);
        c.st2110Card = is(Card::INPUT_ST2110);
        c.facingAlt = ConnectorKind::socketReversed(c.type, card, base, hardwareType);
        const bool hidden = flooredNumber(intf.value(QLatin1String("hide")), 0) == 1;
        // A hidden position gets an empty pair and, below, no audio badge, so the delegate shows
        // nothing there.
        const ConnectorPictures::Pair pictures =
            hidden ? ConnectorPictures::Pair() : ConnectorPictures::connector(c, chassis, size);
        // Only the fiber output card's ports blink between their pair.
        const bool blinks = is(Card::OUTPUT_FIBER);
        const bool withAudio = !hidden && flooredNumber(audio.value(QLatin1String("withAudioInterface")), 0) != 0;
        d.connectors.append(QVariantMap{
            {QStringLiteral("picture"), pictures.main},
            {QStringLiteral("blinkPicture"), blinks ? pictures.backup : pictures.main},
            {QStringLiteral("audioBadge"),
             withAudio ? ConnectorPictures::audioBadge(chassis, size, c.functionType,
                                                       flooredNumber(audio.value(QLatin1String("linkStatus")), 0))
                       : QString()},
            {QStringLiteral("interfaceId"), interfaceId}});
    }
    return d;
}
