/*
 * Writes and reads the header at byte offsets 0, 4 and 8, little-endian whatever the host's byte
 * order.
 */
#include "previewdatagram.h"

#include <QtEndian>

namespace PreviewDatagram {

bool parseHeader(const char *data, qint64 size, Header *header)
{
    // Only the length is checked: negative sizes or offsets pass through to the caller.
    if (size < kHeaderSize)
        return false;
    header->sequence = qFromLittleEndian<quint32>(data);
    header->totalSize = qFromLittleEndian<qint32>(data + 4);
    header->chunkOffset = qFromLittleEndian<qint32>(data + 8);
    return true;
}

QByteArray encode(const Header &header, const char *payload, int payloadSize)
{
    QByteArray datagram(kHeaderSize + payloadSize, Qt::Uninitialized);
    char *out = datagram.data();
    qToLittleEndian<quint32>(header.sequence, out);
    qToLittleEndian<qint32>(header.totalSize, out + 4);
    qToLittleEndian<qint32>(header.chunkOffset, out + 8);
    // A payload size of 0 copies nothing and yields a bare header.
    if (payloadSize > 0)
        memcpy(out + kHeaderSize, payload, static_cast<size_t>(payloadSize));
    return datagram;
}

} // namespace PreviewDatagram
