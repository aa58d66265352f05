#include "previewpictureassembler.h"

#include "previewdatagram.h"

#include <cstring>

void PreviewPictureAssembler::addDatagram(const char *data, qint64 size)
{
    PreviewDatagram::Header header;
    if (!PreviewDatagram::parseHeader(data, size, &header))
        return;
    if (header.totalSize < 0 || header.totalSize > kMaxPictureSize)
        return;

    const qint64 payloadSize = size - PreviewDatagram::kHeaderSize;
    if (header.chunkOffset < 0 || qint64(header.chunkOffset) + payloadSize > header.totalSize)
        return;

    if (header.sequence != m_lastSequence) {
        m_lastSequence = header.sequence;
        m_filled = 0;
        // Shrinking keeps the allocation, so a stream of similar pictures
        // reuses one buffer.
        m_picture.resize(header.totalSize);
    }

    if (header.totalSize != m_picture.size() || header.chunkOffset != m_filled)
        return;
    if (payloadSize > 0)
        std::memcpy(m_picture.data() + m_filled, data + PreviewDatagram::kHeaderSize, size_t(payloadSize));
    m_filled += payloadSize;
}

bool PreviewPictureAssembler::hasCompletePicture() const
{
    return m_filled != 0 && m_filled == m_picture.size();
}

const QByteArray &PreviewPictureAssembler::picture() const
{
    return m_picture;
}
