/*
 * Gathers received bytes in one buffer. Each next() call checks the magic, reads the header
 * through ProtocolV4Pkg and cuts off one packet once its whole announced size is buffered. A
 * recorded error makes every later call return Invalid.
 */
#include "requestframer.h"

#include "protocolv4pkg.h"

void RequestFramer::append(const QByteArray &bytes)
{
    m_buffer.append(bytes);
}

RequestFramer::Result RequestFramer::next(QByteArray *packet)
{
    if (!m_error.isEmpty())
        return Result::Invalid;
    // The magic is checked only once two bytes have arrived; a single byte just waits.
    if (m_buffer.size() >= 2 && (uchar(m_buffer.at(0)) != 0x55 || uchar(m_buffer.at(1)) != 0xAA)) {
        m_error = QStringLiteral("stream does not start with the packet magic 55 AA");
        return Result::Invalid;
    }
    ProtocolV4Pkg::Header header;
    if (!ProtocolV4Pkg::readHeader(m_buffer, &header))
        return Result::NeedMore;
    if (!header.lengthInRange()) {
        m_error = QStringLiteral("length field %1 exceeds %2").arg(header.length).arg(ProtocolV4Pkg::MaxLength);
        return Result::Invalid;
    }
    const qint64 size = header.packetSize();
    if (m_buffer.size() < size)
        return Result::NeedMore;
    *packet = m_buffer.left(int(size));
    // Removing only this packet leaves any following bytes for the next call.
    m_buffer.remove(0, int(size));
    return Result::Packet;
}
