#ifndef REPLYRECEIVER_H
#define REPLYRECEIVER_H

#include <QByteArray>
#include <QtGlobal>

// The receive loop of the link: collects exactly one packet from a byte
// stream that delivers it in pieces of any size, waiting a bounded time for
// each piece. It never takes a byte beyond the packet the header announces (a
// later packet stays in the stream), and never holds more than the largest
// packet it accepts: a header announcing more ends the receive before
// anything is allocated for the body.
//
// The stream is an interface so that the same loop runs on the panel's socket
// and, in the fuzz target, on a stream cut at arbitrary points.
class ReplyReceiver
{
public:
    class Stream
    {
    public:
        virtual ~Stream() = default;
        // Bytes that can be read without waiting.
        virtual qint64 bytesAvailable() const = 0;
        // Waits up to msecs for more bytes; false when none came.
        virtual bool waitForReadyRead(int msecs) = 0;
        // Reads at most maxSize bytes into data; the count read, -1 on error.
        virtual qint64 read(char *data, qint64 maxSize) = 0;
        // False once the peer has gone: a failed wait is then no time-out.
        virtual bool isConnected() const = 0;
    };

    enum class Outcome {
        Complete,  // packet() holds one whole packet
        TimedOut,  // a wait for the next piece ran out; the stream is out of step
        Closed,    // the stream ended (or failed) before the packet was complete
        Oversized, // the header announces more than the bound; the stream cannot be framed
    };

    // Reads one packet from stream, each wait lasting at most waitMs.
    Outcome receive(Stream &stream, int waitMs);

    // The packet of the last Complete receive (header, body, trailer); after
    // any other outcome what had arrived of it, never more than the bound.
    const QByteArray &packet() const;

private:
    QByteArray m_packet;
};

#endif
