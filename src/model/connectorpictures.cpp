#include "connectorpictures.h"

#include "connectorkind.h"

#include <QLoggingCategory>

using namespace DeviceStatus;

namespace {

// Each evaluation of a connector, for diagnosing the device view; off unless
// enabled with QT_LOGGING_RULES.
Q_LOGGING_CATEGORY(deviceViewLog, "panel.deviceview", QtInfoMsg)

const QString kExt = QStringLiteral(".png");

QString setPrefix(Chassis::Size chassis, PanelSize::Size size)
{
    // The 15U chassis draws the small picture set.
    return chassis == Chassis::U15 ? PanelSize::smallConnectorPrefix(size) : QStringLiteral("device_");
}

QString orientation(Chassis::Size chassis)
{
    return chassis == Chassis::U5 ? QStringLiteral("across") : QStringLiteral("vertical");
}

ConnectorPictures::Pair steady(const QString &source)
{
    return {source, source};
}

// Off overrides the signal; 1 link, 0 idle, 2 dropped; "" for any other.
QString generalState(int iSignal, int functionType)
{
    if (functionType == Interface::kDisabledFunction)
        return QStringLiteral("gray");
    switch (iSignal) {
    case Interface::NoSignal:
        return QStringLiteral("normal");
    case Interface::SignalPresent:
        return QStringLiteral("in");
    case Interface::SignalDropped:
        return QStringLiteral("warning");
    default:
        return QString();
    }
}

QString signalState(int iSignal)
{
    return generalState(iSignal, 0);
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
        return QString();
    }
}

ConnectorPictures::Pair fromState(const QString &base, const QString &state)
{
    return state.isEmpty() ? ConnectorPictures::Pair() : steady(base + state + kExt);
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
        return QStringLiteral("kite");
    }
}

Pair connector(const Connector &c, Chassis::Size chassis, PanelSize::Size size)
{
    qCDebug(deviceViewLog) << "interfaceType:" << c.type << "iSignal:" << c.iSignal;
    const QString base = folder(size) + setPrefix(chassis, size);
    const QString ori = orientation(chassis);
    const ConnectorKind::Kind kind = ConnectorKind::of(c.type, c.sdiOutputCard);
    const QString name = generalName(kind);
    if (!name.isEmpty())
        return fromState(base + name + QLatin1Char('_') + ori + QLatin1Char('_'), generalState(c.iSignal, c.functionType));
    switch (kind) {
    case ConnectorKind::SdiOutput: {
        // Outputs carry no signal state, and lie the other way round.
        const QString outOri = chassis == Chassis::U5 ? QStringLiteral("vertical") : QStringLiteral("across");
        const QString state = c.functionType == Interface::kDisabledFunction ? QStringLiteral("gray")
                                                                             : QStringLiteral("normal");
        return steady(base + QStringLiteral("sdiout_") + outOri + QLatin1Char('_') + state + kExt);
    }
    case ConnectorKind::Cvbs:
        return fromState(base + QStringLiteral("cvbs_"), generalState(c.iSignal, c.functionType));
    case ConnectorKind::Network: {
        const QString facing = chassis == Chassis::U5 ? (c.facingAlt ? QStringLiteral("up") : QStringLiteral("down"))
                                                      : (c.facingAlt ? QStringLiteral("right") : QStringLiteral("left"));
        return fromState(base + QStringLiteral("rj45_") + facing + QLatin1Char('_'), signalState(c.iSignal));
    }
    case ConnectorKind::Usb:
        return steady(base + QStringLiteral("usb_") + ori + QLatin1Char('_')
                      + (c.iSignal != 0 ? QStringLiteral("in") : QStringLiteral("normal")) + kExt);
    case ConnectorKind::Phoenix: {
        const QString state = c.iSignal == 1 ? QStringLiteral("in") : c.iSignal == 0 ? QStringLiteral("normal") : QString();
        return fromState(base + QStringLiteral("phoenix_") + ori + QLatin1Char('_'), state);
    }
    case ConnectorKind::FiberOutput: {
        const QString fiber = base + QStringLiteral("fiber_") + ori + QLatin1Char('_');
        if (c.slaveStatus == 1)
            return steady(fiber + QStringLiteral("alert") + kExt);
        switch (c.iSignal) {
        case Interface::NoSignal:
            return steady(fiber + QStringLiteral("normal") + kExt);
        case Interface::SignalPresent:
            return steady(fiber + QStringLiteral("in") + kExt);
        case Interface::SignalDropped:
            return steady(fiber + QStringLiteral("backup") + kExt);
        case Interface::BackupWithLight:
            return {fiber + QStringLiteral("backup") + kExt, fiber + QStringLiteral("in") + kExt};
        default:
            return {};
        }
    }
    case ConnectorKind::FiberInput: {
        const QString fiberIn = base + QStringLiteral("fiberin_") + ori + QLatin1Char('_');
        if (c.st2110Card && c.loadStatus != 1)
            return steady(fiberIn + QStringLiteral("gray") + kExt);
        return fromState(fiberIn, signalState(c.iSignal));
    }
    default:
        return {};
    }
}

QString audioBadge(Chassis::Size chassis, PanelSize::Size size, int functionType, int linkStatus)
{
    const QString state = functionType == Interface::kDisabledFunction ? QStringLiteral("gray")
        : linkStatus != 0                                               ? QStringLiteral("green")
                                                                        : QStringLiteral("nor");
    return folder(size) + QStringLiteral("audio/")
        + (chassis == Chassis::U15 ? QStringLiteral("audio_s_") : QStringLiteral("audio_")) + state + kExt;
}

Pair senderEthernet(Chassis::Size chassis, PanelSize::Size size, int port, int code)
{
    const bool even = port % 2 == 0;
    const QString facing = chassis == Chassis::U5 ? (even ? QStringLiteral("up") : QStringLiteral("down"))
                                                  : (even ? QStringLiteral("left") : QStringLiteral("right"));
    const QString base = folder(size) + QStringLiteral("sender/") + familyName(chassis)
        + QStringLiteral("_eth_") + facing + QLatin1Char('_');
    switch (code) {
    case 1:
        return steady(base + QStringLiteral("in") + kExt);
    case 2:
        return steady(base + QStringLiteral("copy") + kExt);
    case 3:
        return {base + QStringLiteral("copy") + kExt, base + QStringLiteral("in") + kExt};
    default:
        return steady(base + QStringLiteral("normal") + kExt);
    }
}

Pair senderFiber(Chassis::Size chassis, PanelSize::Size size, int port, int code, int slaveStatus)
{
    const bool first = port == 0;
    const QString facing = chassis == Chassis::U5 ? (first ? QStringLiteral("down") : QStringLiteral("up"))
                                                  : (first ? QStringLiteral("right") : QStringLiteral("left"));
    const QString base = folder(size) + QStringLiteral("sender/") + familyName(chassis)
        + QStringLiteral("_fiber_") + facing + QLatin1Char('_');
    if (slaveStatus == 1)
        return steady(base + QStringLiteral("alert") + kExt);
    switch (code) {
    case 1:
        return steady(base + QStringLiteral("in") + kExt);
    case 2:
        return steady(base + QStringLiteral("backup") + kExt);
    case 3:
        return {base + QStringLiteral("backup") + kExt, base + QStringLiteral("in") + kExt};
    default:
        return steady(base + QStringLiteral("normal") + kExt);
    }
}

Pair linkPort(PanelSize::Size size, int status, int slaveStatus)
{
    const QString base = folder(size) + QStringLiteral("sender/link_port_");
    if (slaveStatus == 1)
        return steady(base + QStringLiteral("gray") + kExt);
    const QString main = status == 1 || status == 3 ? QStringLiteral("in")
        : status == 2                               ? QStringLiteral("copy")
                                                    : QStringLiteral("normal");
    const QString backup = status == 2 || status == 3 ? QStringLiteral("copy")
        : status == 1                                 ? QStringLiteral("in")
                                                      : QStringLiteral("normal");
    return {base + main + kExt, base + backup + kExt};
}

} // namespace ConnectorPictures
