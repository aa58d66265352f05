#ifndef DEVICEPATH_H
#define DEVICEPATH_H

#include <QString>

// Builds the paths of the board's fixed files ("/proc/...", "/sys/...",
// "/usr/Tarnis/..." and the like). Under PANEL_SYSROOT they live below that
// directory. Paths that come from data (a mount point, a file on a USB disk)
// are used as they are and never go through here.
namespace DevicePath {

QString fixed(const QString &absolutePath);

} // namespace DevicePath

#endif
