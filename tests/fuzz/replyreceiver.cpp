// Feeds a byte stream, cut at arbitrary points, to the link's receive loop,
// packet after packet, the way the connection reads consecutive replies.
//
// Input: one flag byte (bit 0: the stream ends by closing rather than going
// quiet), then pieces, each a length byte followed by that many stream bytes
// (cut short at the end of the input). A piece of length 0 is a wake-up
// without data. Once the pieces are used up every wait fails.
//
// Besides the sanitizers' checks it asserts that each receive ends in one of
// its outcomes with exactly the bytes that outcome implies: a complete packet
// consumes just that packet, an oversized one just its first 38 bytes, a
// time-out or close everything that was left; that the buffer never grows
// beyond the largest accepted packet; and that a complete packet parses with
// the body its header announces.

#include "protocolv4pkg.h"
#include "replyreceiver.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class CutStream : public ReplyReceiver::Stream
{
public:
    CutStream(const QList<QByteArray> &pieces, bool closesAtEnd)
        : m_pieces(pieces)
        , m_closesAtEnd(closesAtEnd)
    {
    }

    qint64 bytesAvailable() const override { return m_current.size() - m_offset; }

    bool waitForReadyRead(int) override
    {
        if (m_next >= m_pieces.size()) {
            m_ended = true;
            return false;
        }
        // Unread bytes of the current piece stay ahead of the next one.
        m_current = m_current.mid(m_offset) + m_pieces.at(m_next++);
        m_offset = 0;
        return true;
    }

    qint64 read(char *data, qint64 maxSize) override
    {
        if (maxSize <= 0)
            abort();
        const qint64 count = qMin(maxSize, bytesAvailable());
        memcpy(data, m_current.constData() + m_offset, size_t(count));
        m_offset += int(count);
        m_consumed += count;
        return count;
    }

    bool isConnected() const override { return !(m_ended && m_closesAtEnd); }

    qint64 consumed() const { return m_consumed; }
    qint64 remaining() const
    {
        qint64 total = bytesAvailable();
        for (int i = m_next; i < m_pieces.size(); ++i)
            total += m_pieces.at(i).size();
        return total;
    }

private:
    QList<QByteArray> m_pieces;
    bool m_closesAtEnd;
    QByteArray m_current;
    int m_offset = 0;
    int m_next = 0;
    bool m_ended = false;
    qint64 m_consumed = 0;
};

void check(bool condition)
{
    if (!condition)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool closesAtEnd = data[0] & 1;
    QList<QByteArray> pieces;
    size_t pos = 1;
    while (pos < size) {
        const size_t length = qMin<size_t>(data[pos], size - pos - 1);
        pieces.append(QByteArray(reinterpret_cast<const char *>(data + pos + 1), int(length)));
        pos += 1 + length;
    }

    CutStream stream(pieces, closesAtEnd);
    const qint64 largest = ProtocolV4Pkg::HeaderSize + qint64(ProtocolV4Pkg::MaxLength) + ProtocolV4Pkg::TrailerSize;
    forever {
        const qint64 before = stream.consumed();
        const qint64 left = stream.remaining();
        ReplyReceiver receiver;
        const ReplyReceiver::Outcome outcome = receiver.receive(stream, 3000);
        const QByteArray &packet = receiver.packet();
        const qint64 taken = stream.consumed() - before;

        check(packet.size() == taken);
        check(packet.capacity() <= largest);
        switch (outcome) {
        case ReplyReceiver::Outcome::Complete: {
            check(taken == ProtocolV4Pkg::expectedSize(packet));
            ProtocolV4Pkg::Header header;
            check(ProtocolV4Pkg::readHeader(packet, &header));
            ProtocolV4Pkg reply;
            reply.load(packet);
            check(reply.body.size() == header.bodySize());
            continue;
        }
        case ReplyReceiver::Outcome::Oversized:
            check(taken == ProtocolV4Pkg::MinimumSize);
            check(ProtocolV4Pkg::expectedSize(packet) < 0);
            return 0;
        case ReplyReceiver::Outcome::TimedOut:
        case ReplyReceiver::Outcome::Closed:
            check(taken == left);
            check(taken < ProtocolV4Pkg::expectedSize(packet));
            check((outcome == ReplyReceiver::Outcome::Closed) == closesAtEnd);
            return 0;
        }
        abort();
    }
}
