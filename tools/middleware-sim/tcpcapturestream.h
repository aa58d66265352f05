#ifndef TCPCAPTURESTREAM_H
#define TCPCAPTURESTREAM_H

#include "pcapwriter.h"

#include <QByteArray>

// One TCP connection as frames of a capture: the three-way handshake, the
// bytes each side sent as segments with consistent sequence and
// acknowledgement numbers, and the closing exchange. A capture analyser then
// reassembles the stream exactly as it does a live capture. Bytes handed over
// together go out together, cut only where one segment cannot hold them, so
// the capture shows the segment boundaries the sender produced.
class TcpCaptureStream
{
public:
    // client connected to server; nothing is written yet.
    TcpCaptureStream(PcapWriter *writer, const PcapWriter::Endpoint &client, const PcapWriter::Endpoint &server);

    void open(qint64 timeUs);
    void clientSent(const QByteArray &bytes, qint64 timeUs);
    void serverSent(const QByteArray &bytes, qint64 timeUs);
    // Both sides close; further bytes are not written.
    void close(qint64 timeUs);

private:
    struct Side
    {
        PcapWriter::Endpoint endpoint;
        quint32 nextSeq = 0;
    };

    void send(Side &from, Side &to, quint8 flags, const QByteArray &payload, qint64 timeUs);
    void sendData(Side &from, Side &to, const QByteArray &bytes, qint64 timeUs);

    PcapWriter *m_writer;
    Side m_client;
    Side m_server;
    bool m_open = false;
};

#endif
