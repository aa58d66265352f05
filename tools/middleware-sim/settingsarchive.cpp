/*
 * Writes and reads a minimal ZIP archive with one stored entry. build() serialises the settings as
 * indented JSON and, with a little-endian QDataStream, lays out the local file header, name and
 * content, then a central directory entry and the end record. The offsets of the last two are
 * taken from the growing buffer. parse() reads only the first local header. It accepts the archive
 * only when that header describes a stored entry of the expected name, with sizes in the header
 * and a matching CRC, and the content is a JSON object.
 */
#include "settingsarchive.h"

#include <QDataStream>
#include <QJsonDocument>
#include <QtEndian>

#include <array>

namespace {

const QByteArray EntryName = QByteArrayLiteral("settings.json");
constexpr quint32 LocalHeaderSignature = 0x04034b50;
constexpr quint32 CentralHeaderSignature = 0x02014b50;
constexpr quint32 EndSignature = 0x06054b50;
constexpr int LocalHeaderSize = 30;

quint32 crc32(const QByteArray &data)
{
    // The 256-entry table is built once, on first call, by shifting each byte value through eight
    // steps of the reflected CRC-32 polynomial.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Starts at all ones and inverts at the end, as CRC-32 does; the bytes "123456789" give
    // 0xCBF43926.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

} // namespace

namespace SettingsArchive {

QByteArray build(const QJsonObject &settings)
{
    const QByteArray content = QJsonDocument(settings).toJson(QJsonDocument::Indented);
    const quint32 crc = crc32(content);
    // Compressed and uncompressed sizes are the same value because the entry is stored.
    const quint32 size = quint32(content.size());

    QByteArray archive;
    QDataStream out(&archive, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Local file header: version 10, no flags, stored, no date (1980-01-01).
    out << LocalHeaderSignature << quint16(10) << quint16(0) << quint16(0) << quint16(0) << quint16(0x21)
        << crc << size << size << quint16(EntryName.size()) << quint16(0);
    out.writeRawData(EntryName.constData(), EntryName.size());
    out.writeRawData(content.constData(), content.size());
    // The central directory starts right after local header, name and content.
    const quint32 centralOffset = quint32(archive.size());
    // Central entry: version made by and needed 10, the same method, date, CRC and sizes, no extra
    // field or comment, disk 0, zero attributes, local header at offset 0.
    out << CentralHeaderSignature << quint16(10) << quint16(10) << quint16(0) << quint16(0) << quint16(0)
        << quint16(0x21) << crc << size << size << quint16(EntryName.size()) << quint16(0) << quint16(0)
        << quint16(0) << quint16(0) << quint32(0) << quint32(0);
    out.writeRawData(EntryName.constData(), EntryName.size());
    const quint32 centralSize = quint32(archive.size()) - centralOffset;
    // End record: disk 0, one entry on this disk and in total, directory size and offset, and no
    // comment.
    out << EndSignature << quint16(0) << quint16(0) << quint16(1) << quint16(1) << centralSize << centralOffset
        << quint16(0);
    return archive;
}

ReadResult parse(const QByteArray &archive, QJsonObject *settings)
{
    // Anything shorter than 4 bytes or not starting with a local header signature is not ZIP at
    // all.
    if (archive.size() < 4 || qFromLittleEndian<quint32>(archive.constData()) != LocalHeaderSignature)
        return ReadResult::NotZip;
    // Starts like a ZIP file but is too short to hold a whole local header.
    if (archive.size() < LocalHeaderSize)
        return ReadResult::ForeignZip;
    const uchar *header = reinterpret_cast<const uchar *>(archive.constData());
    const quint16 flags = qFromLittleEndian<quint16>(header + 6);
    const quint16 method = qFromLittleEndian<quint16>(header + 8);
    const quint32 crc = qFromLittleEndian<quint32>(header + 14);
    const quint32 storedSize = qFromLittleEndian<quint32>(header + 18);
    const quint16 nameLength = qFromLittleEndian<quint16>(header + 26);
    const quint16 extraLength = qFromLittleEndian<quint16>(header + 28);
    // Computed in 64 bits so that name and extra lengths plus the stored size cannot wrap before
    // the bounds check.
    const qint64 dataStart = qint64(LocalHeaderSize) + nameLength + extraLength;
    // Sizes are only in the header when bit 3 is clear; other archives are foreign.
    if (method != 0 || (flags & 0x08) || dataStart + qint64(storedSize) > archive.size())
        return ReadResult::ForeignZip;
    // A name running past the end gives a shorter array and fails the comparison.
    if (archive.mid(LocalHeaderSize, nameLength) != EntryName)
        return ReadResult::ForeignZip;
    // The int casts hold because the bounds check above keeps start and size inside the archive.
    const QByteArray content = archive.mid(int(dataStart), int(storedSize));
    if (crc32(content) != crc)
        return ReadResult::ForeignZip;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return ReadResult::ForeignZip;
    *settings = doc.object();
    return ReadResult::Settings;
}

} // namespace SettingsArchive
