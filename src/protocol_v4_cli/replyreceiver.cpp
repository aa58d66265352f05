#include "replyreceiver.h"

#include "protocolv4pkg.h"

ReplyReceiver::Outcome ReplyReceiver::receive(Stream &stream, int waitMs)
{
    m_packet.clear();
    forever {
        const qint64 wanted = ProtocolV4Pkg::expectedSize(m_packet);
        if (wanted < 0)
            return Outcome::Oversized;
        const qint64 missing = wanted - m_packet.size();
        if (missing == 0)
            return Outcome::Complete;
        if (stream.bytesAvailable() <= 0 && !stream.waitForReadyRead(waitMs))
            return stream.isConnected() ? Outcome::TimedOut : Outcome::Closed;

        // Read straight into the packet, never past its announced end. Room
        // for the whole packet is made once its size is known, which the
        // bound above keeps small.
        if (m_packet.capacity() < wanted)
            m_packet.reserve(int(wanted));
        const int before = m_packet.size();
        m_packet.resize(int(wanted));
        const qint64 got = stream.read(m_packet.data() + before, missing);
        m_packet.resize(before + int(qMax<qint64>(got, 0)));
        if (got < 0)
            return Outcome::Closed;
        // A stream that claimed bytes and delivered none gets a wait, not a spin.
        if (got == 0 && !stream.waitForReadyRead(waitMs))
            return stream.isConnected() ? Outcome::TimedOut : Outcome::Closed;
    }
}

const QByteArray &ReplyReceiver::packet() const
{
    return m_packet;
}
