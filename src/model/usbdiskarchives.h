#ifndef USBDISKARCHIVES_H
#define USBDISKARCHIVES_H

#include <QJsonArray>
#include <QString>

// The ".zip" archives in the top folder of a USB disk.
namespace UsbDiskArchives {

// One file entry per archive, sorted by file name: {"name": diskName + "/" +
// file name, "path": mountPoint + "/" + file name}. The match on ".zip" is
// case-sensitive and includes hidden files; sub-folders are not searched.
// Links are neither listed nor followed: the disk is outside input, and a
// link would make the panel hand on a file elsewhere on the board.
QJsonArray zipFiles(const QString &diskName, const QString &mountPoint);

} // namespace UsbDiskArchives

#endif
