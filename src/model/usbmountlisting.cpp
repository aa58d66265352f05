/*
 * Turns the long mount listing into JSON entries for USB disks. read() runs the listing command;
 * disksFromListing() splits each line into blank-separated fields, keeps volumes whose decoded
 * mount point contains /mnt/usb, names each by its label or mount point, then makes shared names
 * unique. The helpers in the anonymous namespace hold no state.
 */
#include "usbmountlisting.h"

#include "commandrunner.h"
#include "devicepath.h"
#include "qtlog2.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QTextCodec>

namespace {

// Positions of the blank-separated fields of a long mount listing line.
const int kMountPointField = 2;
const int kTypeField = 4;
const int kLabelField = 6;

QList<QByteArray> blankSeparatedFields(const QByteArray &line)
{
    // simplified() trims and collapses runs of whitespace, so a tab or a double blank does not
    // make an empty field; an empty line gives a single empty field.
    return line.simplified().split(' ');
}

// The mount table writes a blank, tab, line feed or backslash in a mount
// point as a backslash and three octal digits ("\040" for a blank).
bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

QByteArray unescapeMountField(const QByteArray &field)
{
    QByteArray decoded;
    decoded.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size() && isOctalDigit(field.at(i + 1))
            && isOctalDigit(field.at(i + 2)) && isOctalDigit(field.at(i + 3))) {
            // Three octal digits give a value from 0 to 511: "\040" gives (0<<6)|(4<<3)|0 = 32. A
            // backslash not followed by three octal digits is copied as it stands.
            const int value = ((field.at(i + 1) - '0') << 6) | ((field.at(i + 2) - '0') << 3) | (field.at(i + 3) - '0');
            decoded.append(char(value));
            i += 3;
        } else {
            decoded.append(field.at(i));
        }
    }
    return decoded;
}

QString decodeLabel(const QByteArray &label, const QByteArray &fileSystemType)
{
    // FAT volume labels are stored in the GB2312 code page.
    if (fileSystemType == "vfat") {
        if (QTextCodec *gb2312 = QTextCodec::codecForName("GB2312"))
            return gb2312->toUnicode(label);
    }
    return QString::fromLocal8Bit(label);
}

// "[LABEL]" without its brackets; the listing shows only the first word of a
// label with blanks.
QString labelText(const QString &labelField)
{
    const int close = labelField.indexOf(QLatin1Char(']'));
    // For "[USB]" close is 4, left(4) is "[USB" and mid(1) drops the first character, giving
    // "USB"; with no "]" the whole field but its first character is kept.
    return labelField.left(close < 0 ? labelField.size() : close).mid(1);
}

QHash<QString, int> nameCounts(const QJsonArray &disks)
{
    QHash<QString, int> counts;
    for (const QJsonValue &disk : disks)
        ++counts[disk.toObject().value("name").toString()];
    return counts;
}

QString nameWithPlace(const QString &label, const QString &place)
{
    return label + QStringLiteral(" (") + place + QLatin1Char(')');
}

void distinguishSharedNames(QJsonArray &disks)
{
    const QHash<QString, int> labels = nameCounts(disks);
    QJsonArray named = disks;
    for (int i = 0; i < named.size(); ++i) {
        QJsonObject disk = named.at(i).toObject();
        const QString label = disk.value("name").toString();
        // First pass: a label held by two or more disks gets the last path component of its mount
        // point, so "DATA" at /mnt/usb/sda1 becomes "DATA (sda1)".
        if (labels.value(label) > 1) {
            disk.insert("name", nameWithPlace(label, QFileInfo(disk.value("path").toString()).fileName()));
            named.replace(i, disk);
        }
    }
    // Mount points in different folders may still end alike.
    const QHash<QString, int> names = nameCounts(named);
    for (int i = 0; i < named.size(); ++i) {
        QJsonObject disk = named.at(i).toObject();
        // The label comes from the untouched disks array, which is index-aligned with named, so
        // the whole mount point replaces the folder rather than being added to it: two "DATA
        // (sda1)" from /mnt/usb1/sda1 and /mnt/usb2/sda1 become "DATA (/mnt/usb1/sda1)" and "DATA
        // (/mnt/usb2/sda1)".
        const QString label = disks.at(i).toObject().value("name").toString();
        if (labels.value(label) > 1 && names.value(disk.value("name").toString()) > 1) {
            disk.insert("name", nameWithPlace(label, disk.value("path").toString()));
            named.replace(i, disk);
        }
    }
    disks = named;
}

} // namespace

bool UsbMountListing::read(QByteArray *listing)
{
    const int status = CommandRunner::instance()->run(DevicePath::fixed("/bin/mount"), {"-l"}, listing);
    if (status != 0) {
        LOG_INFO("popen read_device_info");
        return false;
    }
    return true;
}

QJsonArray UsbMountListing::disksFromListing(const QByteArray &listing)
{
    QJsonArray disks;
    for (const QByteArray &line : listing.split('\n')) {
        const QList<QByteArray> fields = blankSeparatedFields(line);
        // Lines too short to hold a mount point are skipped, including the empty one after the
        // final line feed.
        if (fields.size() <= kMountPointField)
            continue;
        const QString mountPoint = QString::fromLocal8Bit(unescapeMountField(fields.at(kMountPointField)));
        if (!mountPoint.contains(QLatin1String("/mnt/usb")))
            continue;
        LOG_INFO("udisk_path: %s", qUtf8Printable(mountPoint));

        QString name = mountPoint;
        if (fields.size() > kLabelField) {
            const QByteArray type = fields.size() > kTypeField ? fields.at(kTypeField) : QByteArray();
            name = labelText(decodeLabel(fields.at(kLabelField), type));
        }
        disks.append(QJsonObject{{"path", mountPoint}, {"name", name}});
    }
    distinguishSharedNames(disks);
    return disks;
}
