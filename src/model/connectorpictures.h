#ifndef CONNECTORPICTURES_H
#define CONNECTORPICTURES_H

#include "devicestatus.h"
#include "panelsize.h"

#include <QString>

// Picture choice for every connector the touch UI's device view draws, from
// the connector's kind and state, its card, the chassis and the panel size.
// Each chooser returns the two halves of a blink pair, equal for a steady
// picture and both empty for no picture. Paths are "qrc:" URLs.
namespace ConnectorPictures {

struct Pair
{
    QString main;
    QString backup;

    bool operator==(const Pair &other) const { return main == other.main && backup == other.backup; }
};

// What decides a connector's picture in the interface list.
struct Connector
{
    int type = 0;        // "interfaceType"
    int iSignal = 0;
    int functionType = 0;
    int loadStatus = 1;  // the card's
    int slaveStatus = 0; // of the converter behind a fiber output
    bool sdiOutputCard = false;
    bool st2110Card = false;
    // The card mounts its network sockets the other way round.
    bool facingAlt = false;
};

// The device-view picture folder of a panel size; the only place the size
// enters a picture path.
QString folder(PanelSize::Size size);

// The card the chassis family draws, as the pictures name it ("kite", "wren",
// "ibis"); every chassis but the 5U and 15U ones is drawn as the 9U one.
QString familyName(DeviceStatus::Chassis::Size chassis);

Pair connector(const Connector &c, DeviceStatus::Chassis::Size chassis, PanelSize::Size size);

// A connector's audio mark: grey while the connector is off, green with audio.
QString audioBadge(DeviceStatus::Chassis::Size chassis, PanelSize::Size size, int functionType, int linkStatus);

// Sender-card ports. Network: 0 idle, 1 link, 2 copy, 3 copy and link in
// turn, anything else idle. Fiber: the same with backup for copy, unless the
// converter behind it needs new firmware.
Pair senderEthernet(DeviceStatus::Chassis::Size chassis, PanelSize::Size size, int port, int code);
Pair senderFiber(DeviceStatus::Chassis::Size chassis, PanelSize::Size size, int port, int code, int slaveStatus);

// The control card's own connectors on the chassis strip, live or normal.
enum class StripConnector { Power, Genlock, Ethernet, Usb };
QString strip(StripConnector connector, bool live, PanelSize::Size size);

// A network port behind a fiber converter, as the fiber-link panel lists it.
Pair linkPort(PanelSize::Size size, int status, int slaveStatus);

} // namespace ConnectorPictures

#endif
