#ifndef PANELNETWORK_H
#define PANELNETWORK_H

#include <QString>

// What the panel reports about its own network port. Read directly from the
// system (interface list and the kernel's routing table) rather than through
// shell tools, because the screens poll it every few seconds.
namespace PanelNetwork {

// The interface the panel reports on.
QString panelInterfaceName();

struct Ipv4Settings {
    QString address; // dotted text, empty when the interface has no IPv4 address
    QString netmask;
};

// The first IPv4 address of the interface with its mask; empty when the
// interface is missing or has none.
Ipv4Settings ipv4Of(const QString &interfaceName);

// The default gateway of the interface from "/proc/net/route" (under the
// sysroot): the default route with the lowest metric. Empty when none.
QString defaultGatewayOf(const QString &interfaceName);

// The hardware address of the first interface whose human-readable name is
// the given one, as Qt formats it; empty when there is none.
QString hardwareAddressOf(const QString &humanReadableName);

} // namespace PanelNetwork

#endif
