/*
 * Keeps one sequence counter per side and turns open, data and close events into TCP segments for
 * one PcapWriter. Each segment takes its sequence number from the sender's counter and its
 * acknowledgement from the receiver's, then advances the sender. The m_open flag makes open() and
 * close() act once and drops data outside that window.
 */
#include "tcpcapturestream.h"

namespace {

// Initial sequence numbers: any value does, fixed ones make captures of the
// same session comparable.
constexpr quint32 ClientIsn = 0x10000000;
constexpr quint32 ServerIsn = 0x20000000;

} // namespace

TcpCaptureStream::TcpCaptureStream(PcapWriter *writer, const PcapWriter::Endpoint &client,
                                   const PcapWriter::Endpoint &server)
    : m_writer(writer)
{
    m_client.endpoint = client;
    m_client.nextSeq = ClientIsn;
    m_server.endpoint = server;
    m_server.nextSeq = ServerIsn;
}

void TcpCaptureStream::open(qint64 timeUs)
{
    if (m_open)
        return;
    m_open = true;
    // Trace: the client SYN seq 0x10000000 moves the client to 0x10000001, the server SYN+ACK
    // acknowledges that and moves the server to 0x20000001, and the final ACK carries both.
    send(m_client, m_server, PcapWriter::Syn, QByteArray(), timeUs);
    send(m_server, m_client, PcapWriter::Syn | PcapWriter::Ack, QByteArray(), timeUs);
    send(m_client, m_server, PcapWriter::Ack, QByteArray(), timeUs);
}

void TcpCaptureStream::clientSent(const QByteArray &bytes, qint64 timeUs)
{
    sendData(m_client, m_server, bytes, timeUs);
}

void TcpCaptureStream::serverSent(const QByteArray &bytes, qint64 timeUs)
{
    sendData(m_server, m_client, bytes, timeUs);
}

void TcpCaptureStream::close(qint64 timeUs)
{
    if (!m_open)
        return;
    // The server closes first, and the last ACK from the server acknowledges the client's FIN.
    send(m_server, m_client, PcapWriter::Fin | PcapWriter::Ack, QByteArray(), timeUs);
    send(m_client, m_server, PcapWriter::Fin | PcapWriter::Ack, QByteArray(), timeUs);
    send(m_server, m_client, PcapWriter::Ack, QByteArray(), timeUs);
    m_open = false;
}

void TcpCaptureStream::sendData(Side &from, Side &to, const QByteArray &bytes, qint64 timeUs)
{
    if (!m_open)
        return;
    // Cut at MaxTcpPayload: 100000 bytes go out as 65483 and 34517; empty input writes nothing.
    for (int offset = 0; offset < bytes.size(); offset += PcapWriter::MaxTcpPayload)
        send(from, to, PcapWriter::Psh | PcapWriter::Ack, bytes.mid(offset, PcapWriter::MaxTcpPayload), timeUs);
}

void TcpCaptureStream::send(Side &from, Side &to, quint8 flags, const QByteArray &payload, qint64 timeUs)
{
    PcapWriter::TcpSegment segment;
    segment.from = from.endpoint;
    segment.to = to.endpoint;
    segment.seq = from.nextSeq;
    // Set even for a bare SYN; the writer zeroes it unless the Ack flag is present.
    segment.ack = to.nextSeq;
    segment.flags = flags;
    segment.payload = payload;
    m_writer->writeTcp(segment, timeUs);
    // SYN and FIN take one sequence number each.
    from.nextSeq += quint32(payload.size()) + ((flags & (PcapWriter::Syn | PcapWriter::Fin)) ? 1 : 0);
}
