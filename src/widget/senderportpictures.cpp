/*
 * Picks the resource path for each port of a double-height sender card. The four public functions
 * differ only in the port kind and in asking for the main or the back picture. Each goes through
 * ethernet() or fiber(), which build the path set for the socket's orientation and choose from it
 * by the status code read from the slot. A missing table, key or array entry reads as code 0 and
 * so gives the normal or dark picture.
 */
#include "senderportpictures.h"

#include <QJsonArray>

namespace {

// Codes of "linkstatus"; 3 is the only one whose main and back pictures differ.
enum LinkCode { NoLink = 0, Link = 1, Copy = 2, CopyWithLink = 3 };
enum LightCode { NoLight = 0, Light = 1, Backup = 2, BackupWithLight = 3 };

struct PortPictures
{
    QString normal;
    QString live;
    QString copy;
};

PortPictures ethernetPictures(bool up)
{
    if (up)
        return {QStringLiteral(":/Lark/image/device_page/device_port_up_normal.png"),
                QStringLiteral(":/Lark/image/device_page/device_port_up_in.png"),
                QStringLiteral(":/Lark/image/device_page/device_port_up_copy.png")};
    return {QStringLiteral(":/Lark/image/device_page/device_port_down_normal.png"),
            QStringLiteral(":/Lark/image/device_page/device_port_down_in.png"),
            QStringLiteral(":/Lark/image/device_page/device_port_down_copy.png")};
}

struct FiberPictures
{
    QString alert;
    QString dark;
    QString light;
    QString backup;
};

FiberPictures fiberPictures(bool lower)
{
    if (lower)
        return {QStringLiteral(":/Lark/image/device_page/cvt_Lark/device_fibre_down_alert.png"),
                QStringLiteral(":/Lark/image/device_page/device_fibre_down_normal.png"),
                QStringLiteral(":/Lark/image/device_page/fiber_in_Lark/device_fibre_down_in.png"),
                QStringLiteral(":/Lark/image/device_page/fiber_s_lark/Lark/device_fibre_down_backup.png")};
    return {QStringLiteral(":/Lark/image/device_page/cvt_Lark/device_fibre_up_alert.png"),
            QStringLiteral(":/Lark/image/device_page/device_fibre_up_normal.png"),
            QStringLiteral(":/Lark/image/device_page/fiber_in_Lark/device_fibre_up_in.png"),
            QStringLiteral(":/Lark/image/device_page/fiber_s_lark/Lark/device_fibre_up_backup.png")};
}

// Reads slot[table]["link" + n]; the fiber table uses the same "link" key prefix, so fiber "1"
// reads lightstatus.link1.
int code(const QJsonObject &slot, const char *table, const QString &n)
{
    return slot.value(QLatin1String(table)).toObject().value(QStringLiteral("link") + n).toInt();
}

bool converterAlert(const QJsonObject &slot, bool lower)
{
    const QJsonArray entries = slot.value(QStringLiteral("senderInterfaceStatus")).toArray();
    // An array shorter than the index yields an undefined value, which reads as slaveStatus 0 and
    // so as no alert.
    return entries.at(lower ? 17 : 16).toObject().value(QStringLiteral("slaveStatus")).toInt() == 1;
}

QString ethernet(const QJsonObject &slot, const QString &n, bool up, bool back)
{
    const PortPictures pictures = ethernetPictures(up);
    switch (code(slot, "linkstatus", n)) {
    case Link:
        return pictures.live;
    case Copy:
        return pictures.copy;
    case CopyWithLink:
        // Main shows the copy picture and back the live one, so alternating them on the blink
        // clock makes the port blink.
        return back ? pictures.live : pictures.copy;
    default:
        return pictures.normal;
    }
}

QString fiber(const QJsonObject &slot, const QString &n, bool lower, bool back)
{
    const FiberPictures pictures = fiberPictures(lower);
    // Checked before the light code, so the alert shows steadily on both the main and the back
    // picture.
    if (converterAlert(slot, lower))
        return pictures.alert;
    switch (code(slot, "lightstatus", n)) {
    case Light:
        return pictures.light;
    case Backup:
        return pictures.backup;
    case BackupWithLight:
        return back ? pictures.light : pictures.backup;
    default:
        return pictures.dark;
    }
}

} // namespace

QString getIntfPixmap(const QJsonObject &slot, const QString &n, bool up)
{
    return ethernet(slot, n, up, false);
}

QString getIntfBkPixmap(const QJsonObject &slot, const QString &n, bool up)
{
    return ethernet(slot, n, up, true);
}

QString getFiberPixmap(const QJsonObject &slot, const QString &n, bool lower)
{
    return fiber(slot, n, lower, false);
}

QString getFiberBkPixmap(const QJsonObject &slot, const QString &n, bool lower)
{
    return fiber(slot, n, lower, true);
}
