#ifndef USBMOUNTLISTING_H
#define USBMOUNTLISTING_H

#include <QByteArray>
#include <QJsonArray>

// The USB volumes the system has mounted, read from the long mount listing
// ("/bin/mount -l": "DEVICE on MOUNTPOINT type TYPE (OPTIONS) [LABEL]").
// The listing is parsed here, field by field; no part of it ever reaches a
// shell, so a volume label can hold any text.
namespace UsbMountListing {

// Runs "/bin/mount -l" (a fixed device path) and returns its output in
// *listing; false when it could not be run.
bool read(QByteArray *listing);

// One disk entry {"path": mount point, "name": disk name} per volume whose
// mount point contains "/mnt/usb", in listing order. Mount points come back
// as they are on disk: the listing's octal escapes ("\040" for a blank) are
// decoded. The name is the volume label up to its first blank or "]", or the
// mount point for a volume without a label. Labels of "vfat" volumes are
// GB2312 text; others are taken in the local 8-bit encoding.
//
// A label is the disk's own text, so two disks may carry the same one. The
// screens hand a disk back by its name, so names are made unique: every
// disk whose label another disk shares is named "LABEL (FOLDER)", FOLDER
// being the last folder of its mount point (the whole mount point should
// even that repeat). The operator tells them apart, and an action goes to
// the disk chosen.
QJsonArray disksFromListing(const QByteArray &listing);

} // namespace UsbMountListing

#endif
