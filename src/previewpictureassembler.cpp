/*
 * Each datagram is checked against its own header first, then against the current source, and only
 * then changes state. A new sequence resizes the buffer, and chunks are copied in while their
 * offset equals m_filled. The caller learns of completion from the return value and then takes or
 * reads the picture.
 */
#include "previewpictureassembler.h"

#include "previewdatagram.h"

#include <cstring>
#include <utility>

bool PreviewPictureAssembler::addDatagram(const char *data, qint64 size, const Sender &sender, qint64 nowMs)
{
    PreviewDatagram::Header header;
    if (!PreviewDatagram::parseHeader(data, size, &header))
        return false;
    // These checks run before acceptSender(), so a malformed datagram neither refreshes the source
    // nor claims the stream.
    if (header.totalSize < 0 || header.totalSize > kMaxPictureSize)
        return false;

    const qint64 payloadSize = size - PreviewDatagram::kHeaderSize;
    // Widened to qint64 so the sum cannot overflow. For example, totalSize 1000, offset 990 and a
    // 20-byte payload reach 1010, so the datagram is dropped.
    if (header.chunkOffset < 0 || qint64(header.chunkOffset) + payloadSize > header.totalSize)
        return false;
    if (!acceptSender(sender, nowMs))
        return false;

    if (header.sequence != m_lastSequence) {
        m_lastSequence = header.sequence;
        m_filled = 0;
        // Shrinking keeps the allocation, so a stream of similar pictures
        // reuses one buffer.
        m_picture.resize(header.totalSize);
    }

    // Drops a chunk out of order, a repeat, a changed size within one sequence, and any chunk
    // after completion.
    if (header.totalSize != m_picture.size() || header.chunkOffset != m_filled || hasCompletePicture())
        return false;
    if (payloadSize > 0)
        std::memcpy(m_picture.data() + m_filled, data + PreviewDatagram::kHeaderSize, size_t(payloadSize));
    m_filled += payloadSize;
    // An empty payload never reports completion, and neither does a zero-size picture, since
    // m_filled stays 0.
    return payloadSize > 0 && hasCompletePicture();
}

bool PreviewPictureAssembler::addDatagram(const char *data, qint64 size)
{
    // The default Sender always matches itself once it is the source.
    return addDatagram(data, size, Sender(), 0);
}

bool PreviewPictureAssembler::acceptSender(const Sender &sender, qint64 nowMs)
{
    const bool isSource = m_hasSource && sender.port == m_source.port && sender.address == m_source.address;
    if (!isSource) {
        // For example, with the source last heard at 5000 ms, another sender at 5800 ms is
        // dropped, and at 6000 ms it takes over.
        if (m_hasSource && nowMs - m_sourceHeardMs < kSourceSilenceMs)
            return false;
        // Nothing of the old source's picture carries over to the new one.
        m_lastSequence = 0xFFFFFFFFu;
        m_picture = QByteArray();
        m_filled = 0;
        m_source = sender;
        m_hasSource = true;
    }
    m_sourceHeardMs = nowMs;
    return true;
}

bool PreviewPictureAssembler::hasCompletePicture() const
{
    return m_filled != 0 && m_filled == m_picture.size();
}

const QByteArray &PreviewPictureAssembler::picture() const
{
    return m_picture;
}

QByteArray PreviewPictureAssembler::takePicture()
{
    if (!hasCompletePicture())
        return QByteArray();
    m_filled = 0;
    // The sequence is kept, so a later chunk of it meets an empty buffer and fails the size check.
    return std::exchange(m_picture, QByteArray());
}
