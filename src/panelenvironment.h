#ifndef PANELENVIRONMENT_H
#define PANELENVIRONMENT_H

#include <QString>

// The one place that reads the development and test seams from the process
// environment. Each value is read when asked for, so a test can change it.
namespace PanelEnvironment {

// PANEL_SYSROOT: directory put in front of fixed device paths; empty on a device.
QString sysroot();

// PANEL_MIDDLEWARE "host:port"; the device's own 127.0.0.1:8200 when unset or unparsable.
QString middlewareHost();
quint16 middlewarePort();

// PANEL_PREVIEW_GROUP; empty when unset (the player then uses the device's group).
QString previewGroup();

// PANEL_PREVIEW_IFACE; empty when unset (the system chooses the interface).
QString previewInterface();

} // namespace PanelEnvironment

#endif
