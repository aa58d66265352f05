/*
 * Turns a connector's state into the file names of its device-view pictures. A path is the size
 * folder, then a chassis-dependent prefix or family name, the kind's name, an orientation or
 * facing, a state word and .png. Most functions return a Pair of names alternated on the blink
 * clock; a steady pair repeats one name, and an empty pair draws nothing. connector classifies
 * through ConnectorKind, sends the simple kinds through one general rule and gives each other kind
 * its own rule. The sender, strip, audio and link-port helpers draw the rest of the view.
 */
#include "connectorpictures.h"

#include "connectorkind.h"

#include <QLoggingCategory>

using namespace DeviceStatus;

namespace {

// Each evaluation of a connector, for diagnosing the device view; off unless
// enabled with QT_LOGGING_RULES.
Q_LOGGING_CATEGORY(deviceViewLog, "panel.deviceview", QtInfoMsg)

const QString kExt = QStringLiteral(".png");

// Any chassis other than U15 uses the shared device_ prefix, whatever the panel size.
QString setPrefix(Chassis::Size chassis, PanelSize::Size size)
{
    // The 15U chassis draws the small picture set.
    return chassis == Chassis::U15 ? PanelSize::smallConnectorPrefix(size) : QStringLiteral("device_");
}

QString orientation(Chassis::Size chassis)
{
    // Only the 5U chassis draws connectors across; every other chassis, 15U included, draws them
    // vertical.
    return chassis == Chassis::U5 ? QStringLiteral("across") : QStringLiteral("vertical");
}

using StateColours::PictureState;
using State = std::optional<PictureState>;

// The word the device view's file names spell a state with.
QString word(PictureState state)
{
    switch (state) {
    case PictureState::Normal:
        return QStringLiteral("normal");
    case PictureState::Live:
        return QStringLiteral("in");
    case PictureState::Warning:
        return QStringLiteral("warning");
    case PictureState::Disabled:
        return QStringLiteral("gray");
    case PictureState::Copy:
        return QStringLiteral("copy");
    case PictureState::Backup:
        return QStringLiteral("backup");
    case PictureState::Alert:
        return QStringLiteral("alert");
    }
    // Reached only for a value outside the listed states; the file name then lacks its state word.
    return QString();
}

// The audio marks spell theirs differently.
QString audioWord(PictureState state)
{
    switch (state) {
    case PictureState::Live:
        return QStringLiteral("green");
    case PictureState::Disabled:
        return QStringLiteral("gray");
    default:
        // Normal and every other state share the nor picture.
        return QStringLiteral("nor");
    }
}

QString file(const QString &base, PictureState state)
{
    return base + word(state) + kExt;
}

ConnectorPictures::Pair steady(const QString &source)
{
    // Both halves carry the same name, so the blink clock shows no change.
    return {source, source};
}

ConnectorPictures::Pair steady(const QString &base, PictureState state)
{
    return steady(file(base, state));
}

// Two states in turn on the blink clock.
ConnectorPictures::Pair blinking(const QString &base, PictureState main, PictureState backup)
{
    return {file(base, main), file(base, backup)};
}

// A sender port's code: 0 idle, 1 link, 2 `paired` (copy or backup), 3
// `paired` and link in turn, anything else idle.
ConnectorPictures::Pair senderCode(const QString &base, int code, PictureState paired)
{
    switch (code) {
    case 1:
        return steady(base, PictureState::Live);
    case 2:
        return steady(base, paired);
    case 3:
        // For example, code 3 with Copy alternates the copy and in pictures.
        return blinking(base, paired, PictureState::Live);
    default:
        return steady(base, PictureState::Normal);
    }
}

// Kinds drawn by the general rule, as the pictures name them.
QString generalName(ConnectorKind::Kind kind)
{
    switch (kind) {
    case ConnectorKind::Dvi:
        return QStringLiteral("dvi");
    case ConnectorKind::Hdmi:
        return QStringLiteral("hdmi");
    case ConnectorKind::DisplayPort:
        return QStringLiteral("dp");
    case ConnectorKind::Sdi:
        return QStringLiteral("sdi");
    case ConnectorKind::Vga:
        return QStringLiteral("vga");
    case ConnectorKind::HdbaseT:
        return QStringLiteral("hdbt");
    default:
        // An empty name sends connector on to the kind-specific rules.
        return QString();
    }
}

ConnectorPictures::Pair fromState(const QString &base, State state)
{
    // No state gives an empty pair, which draws nothing.
    return state ? steady(base, *state) : ConnectorPictures::Pair();
}

} // namespace

namespace ConnectorPictures {

QString folder(PanelSize::Size size)
{
    return PanelSize::imageFolder(size) + QStringLiteral("device_page/");
}

QString familyName(Chassis::Size chassis)
{
    switch (chassis) {
    case Chassis::U5:
        return QStringLiteral("wren");
    case Chassis::U15:
        return QStringLiteral("ibis");
    default:
        // Every chassis other than 5U and 15U uses this family.
        return QStringLiteral("kite");
    }
}

Pair connector(const Connector &c, Chassis::Size chassis, PanelSize::Size size)
{
    qCDebug(deviceViewLog) << "interfaceType:" << c.type << "iSignal:" << c.iSignal;
    // For a chassis other than 15U, this is the size folder plus device_page/device_.
    const QString base = folder(size) + setPrefix(chassis, size);
    const QString ori = orientation(chassis);
    const ConnectorKind::Kind kind = ConnectorKind::of(c.type, c.sdiOutputCard);
    const QString name = generalName(kind);
    // Example: HDMI on the 5U chassis with iSignal 1 becomes device_hdmi_across_in.png in the
    // size's device_page folder; with functionType 255 it becomes device_hdmi_across_gray.png.
    if (!name.isEmpty())
        return fromState(base + name + QLatin1Char('_') + ori + QLatin1Char('_'),
                         ConnectorKind::functionState(c.iSignal, c.functionType));
    switch (kind) {
    case ConnectorKind::SdiOutput: {
        // Outputs carry no signal state, and lie the other way round.
        const QString outOri = chassis == Chassis::U5 ? QStringLiteral("vertical") : QStringLiteral("across");
        return steady(base + QStringLiteral("sdiout_") + outOri + QLatin1Char('_'),
                      c.functionType == Interface::kDisabledFunction ? PictureState::Disabled : PictureState::Normal);
    }
    case ConnectorKind::Cvbs:
        return fromState(base + QStringLiteral("cvbs_"), ConnectorKind::functionState(c.iSignal, c.functionType));
    case ConnectorKind::Network: {
        // facingAlt flips the socket: up or down on 5U, right or left elsewhere.
        const QString facing = chassis == Chassis::U5 ? (c.facingAlt ? QStringLiteral("up") : QStringLiteral("down"))
                                                      : (c.facingAlt ? QStringLiteral("right") : QStringLiteral("left"));
        // Network sockets use signalState alone, so a disabled function does not grey them.
        return fromState(base + QStringLiteral("rj45_") + facing + QLatin1Char('_'), ConnectorKind::signalState(c.iSignal));
    }
    case ConnectorKind::Usb:
        return steady(base + QStringLiteral("usb_") + ori + QLatin1Char('_'),
                      c.iSignal != 0 ? PictureState::Live : PictureState::Normal);
    case ConnectorKind::Phoenix: {
        // A terminal has no dropped-signal picture.
        const State state = ConnectorKind::signalState(c.iSignal);
        return fromState(base + QStringLiteral("phoenix_") + ori + QLatin1Char('_'),
                         state == PictureState::Warning ? State() : state);
    }
    case ConnectorKind::FiberOutput: {
        const QString fiber = base + QStringLiteral("fiber_") + ori + QLatin1Char('_');
        // A slave status of 1 shows the alert picture before any signal code is looked at.
        if (c.slaveStatus == 1)
            return steady(fiber, PictureState::Alert);
        switch (c.iSignal) {
        case Interface::NoSignal:
            return steady(fiber, PictureState::Normal);
        case Interface::SignalPresent:
            return steady(fiber, PictureState::Live);
        case Interface::SignalDropped:
            // A dropped signal on this output shows as backup, not warning.
            return steady(fiber, PictureState::Backup);
        case Interface::BackupWithLight:
            // The backup and in pictures alternate.
            return blinking(fiber, PictureState::Backup, PictureState::Live);
        default:
            // Unknown codes draw nothing.
            return {};
        }
    }
    case ConnectorKind::FiberInput: {
        const QString fiberIn = base + QStringLiteral("fiberin_") + ori + QLatin1Char('_');
        // On an ST 2110 card, any load status other than 1 shows the input disabled, whatever its
        // signal.
        if (c.st2110Card && c.loadStatus != 1)
            return steady(fiberIn, PictureState::Disabled);
        return fromState(fiberIn, ConnectorKind::signalState(c.iSignal));
    }
    default:
        // Only NoPicture reaches here, because the general kinds returned above; it draws nothing.
        return {};
    }
}

QString audioBadge(Chassis::Size chassis, PanelSize::Size size, int functionType, int linkStatus)
{
    // Disabled takes precedence over link status, and any nonzero link counts as live. Example:
    // 15U, enabled, link 0 gives audio/audio_s_nor.png in the size folder.
    const PictureState state = functionType == Interface::kDisabledFunction ? PictureState::Disabled
        : linkStatus != 0                                                    ? PictureState::Live
                                                                             : PictureState::Normal;
    return folder(size) + QStringLiteral("audio/")
        + (chassis == Chassis::U15 ? QStringLiteral("audio_s_") : QStringLiteral("audio_")) + audioWord(state) + kExt;
}

Pair senderEthernet(Chassis::Size chassis, PanelSize::Size size, int port, int code)
{
    // Ports alternate direction: on 5U even ports face up and odd ones down, elsewhere even ports
    // face left and odd ones right; port 3 on 5U faces down.
    const bool even = port % 2 == 0;
    const QString facing = chassis == Chassis::U5 ? (even ? QStringLiteral("up") : QStringLiteral("down"))
                                                  : (even ? QStringLiteral("left") : QStringLiteral("right"));
    const QString base = folder(size) + QStringLiteral("sender/") + familyName(chassis)
        + QStringLiteral("_eth_") + facing + QLatin1Char('_');
    // On Ethernet, a paired port shows as copy.
    return senderCode(base, code, PictureState::Copy);
}

Pair senderFiber(Chassis::Size chassis, PanelSize::Size size, int port, int code, int slaveStatus)
{
    // Only port 0 takes the first facing; every other port number takes the second.
    const bool first = port == 0;
    const QString facing = chassis == Chassis::U5 ? (first ? QStringLiteral("down") : QStringLiteral("up"))
                                                  : (first ? QStringLiteral("right") : QStringLiteral("left"));
    const QString base = folder(size) + QStringLiteral("sender/") + familyName(chassis)
        + QStringLiteral("_fiber_") + facing + QLatin1Char('_');
    // A slave status of 1 overrides the port code.
    if (slaveStatus == 1)
        return steady(base, PictureState::Alert);
    // On fiber, a paired port shows as backup.
    return senderCode(base, code, PictureState::Backup);
}

QString strip(StripConnector connector, bool live, PanelSize::Size size)
{
    // Any connector other than power, genlock or ethernet gets the usb name.
    const char *name = connector == StripConnector::Power ? "power_"
        : connector == StripConnector::Genlock            ? "genlock_"
        : connector == StripConnector::Ethernet           ? "ethernet_"
                                                          : "usb_";
    return file(folder(size) + QStringLiteral("strip/") + QLatin1String(name),
                live ? PictureState::Live : PictureState::Normal);
}

Pair linkPort(PanelSize::Size size, int status, int slaveStatus)
{
    const QString base = folder(size) + QStringLiteral("sender/link_port_");
    // Unlike the sender ports, a slave status of 1 shows the link port disabled rather than
    // alerted.
    if (slaveStatus == 1)
        return steady(base, PictureState::Disabled);
    // Status table, main then backup: 0 or unknown gives normal/normal, 1 gives in/in, 2 gives
    // copy/copy and 3 gives in/copy, so only status 3 actually blinks.
    const PictureState main = status == 1 || status == 3 ? PictureState::Live
        : status == 2                                    ? PictureState::Copy
                                                         : PictureState::Normal;
    const PictureState backup = status == 2 || status == 3 ? PictureState::Copy
        : status == 1                                      ? PictureState::Live
                                                           : PictureState::Normal;
    return blinking(base, main, backup);
}

} // namespace ConnectorPictures
