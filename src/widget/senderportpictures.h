#ifndef SENDERPORTPICTURES_H
#define SENDERPORTPICTURES_H

#include <QJsonObject>
#include <QString>

// Pictures of the ports of the double-height sender cards, from the slot
// object's "linkstatus" (Ethernet, key "link<n>") and "lightstatus" (fiber).
// Each port has a main and a back picture; they differ only for the blinking
// codes (copy with link, backup with light). `up` selects the pictures of a
// socket mounted the other way up.

QString getIntfPixmap(const QJsonObject &slot, const QString &n, bool up);
QString getIntfBkPixmap(const QJsonObject &slot, const QString &n, bool up);

// Fiber `n` ("0" or "1"). `lower` false selects "senderInterfaceStatus" entry 16
// and the upward pictures, true entry 17 and the downward ones. A converter
// behind the fiber that needs new firmware shows the alert whatever the light.
QString getFiberPixmap(const QJsonObject &slot, const QString &n, bool lower);
QString getFiberBkPixmap(const QJsonObject &slot, const QString &n, bool lower);

#endif
