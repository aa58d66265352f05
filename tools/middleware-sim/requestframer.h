#ifndef REQUESTFRAMER_H
#define REQUESTFRAMER_H

#include <QByteArray>
#include <QString>

// Cuts the byte stream of one connection into request packets. A packet is
// complete when the 38 bytes of header and trailer and the body its length
// field announces have arrived. A stream that does not start with the packet
// magic, or announces more than the packet code accepts, cannot be framed
// again: the framer reports it invalid and the connection should be closed.
class RequestFramer
{
public:
    enum class Result { NeedMore, Packet, Invalid };

    void append(const QByteArray &bytes);
    // Takes the next complete packet out of the buffer into *packet.
    Result next(QByteArray *packet);
    QString error() const { return m_error; }
    int buffered() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
    QString m_error;
};

#endif
