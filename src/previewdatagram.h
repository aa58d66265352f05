#ifndef PREVIEWDATAGRAM_H
#define PREVIEWDATAGRAM_H

#include <QByteArray>
#include <QtGlobal>

// The wire layout of one preview datagram: a 12-byte header of three
// little-endian words (picture sequence, total picture size, offset of this
// chunk within the picture) followed by the chunk's bytes. Shared by the
// receiving player and the development sender so both speak the same layout.
namespace PreviewDatagram {

const int kHeaderSize = 12;
// UDP port the preview stream is sent to.
const quint16 kPort = 45454;

struct Header {
    quint32 sequence = 0;
    qint32 totalSize = 0;
    qint32 chunkOffset = 0;
};

// Reads the header; false when the datagram is shorter than the header.
bool parseHeader(const char *data, qint64 size, Header *header);

// One complete datagram: the header followed by the payload.
QByteArray encode(const Header &header, const char *payload, int payloadSize);

} // namespace PreviewDatagram

#endif
