#ifndef PCAPWRITER_H
#define PCAPWRITER_H

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QString>
#include <QtGlobal>

// Writes a packet capture file (classic pcap, microsecond time stamps,
// Ethernet frames) holding IPv4 TCP segments and UDP datagrams, laid out as a
// capture on the loopback interface shows them: zero MAC addresses, correct
// IPv4, TCP and UDP checksums. Every frame is flushed as it is written, so a
// capture read while the writer runs, or after it was killed, holds every
// frame written so far.
class PcapWriter
{
public:
    struct Endpoint
    {
        QHostAddress address;
        quint16 port = 0;
    };

    enum TcpFlag : quint8 { Fin = 0x01, Syn = 0x02, Rst = 0x04, Psh = 0x08, Ack = 0x10 };

    struct TcpSegment
    {
        Endpoint from;
        Endpoint to;
        quint32 seq = 0;
        quint32 ack = 0;
        quint8 flags = 0;
        QByteArray payload;
    };

    // The largest TCP payload one frame carries: what a loopback interface
    // (MTU 65536) lets through with 40 bytes of IPv4 and TCP headers.
    static constexpr int MaxTcpPayload = 65483;
    // The largest UDP payload of one IPv4 datagram.
    static constexpr int MaxUdpPayload = 65507;

    // Creates (or truncates) the file and writes the file header.
    bool open(const QString &path, QString *error);
    bool isOpen() const { return m_file.isOpen(); }

    // One frame each; time is in microseconds since the epoch. A payload
    // beyond the maximum above is not written (false).
    bool writeTcp(const TcpSegment &segment, qint64 timeUs);
    bool writeUdp(const Endpoint &from, const Endpoint &to, const QByteArray &payload, qint64 timeUs);

    // Microseconds since the epoch now, the time stamp of live traffic.
    static qint64 nowUs();

private:
    bool writeIpv4(const Endpoint &from, const Endpoint &to, quint8 protocol, const QByteArray &transport,
                   qint64 timeUs);

    QFile m_file;
    quint16 m_ipId = 0;
};

#endif
