/*
 * Creates one TcpCaptureStream per watched connection, all writing into the shared PcapWriter, and
 * feeds it from that connection's signals. Received bytes are recorded as client traffic and sent
 * bytes as server traffic, and the closed signal ends and frees the stream. Streams are keyed by
 * the connection's QObject pointer so a slot can find its stream from sender(). open must succeed
 * before watch, or no connection is recorded.
 */
#include "trafficcapture.h"

#include "clientconnection.h"

#include <QTcpSocket>

TrafficCapture::TrafficCapture(QObject *parent) : QObject(parent)
{
}

TrafficCapture::~TrafficCapture()
{
    qDeleteAll(m_streams);
}

bool TrafficCapture::open(const QString &path, QString *error)
{
    return m_writer.open(path, error);
}

void TrafficCapture::watch(ClientConnection *connection, const QTcpSocket &socket)
{
    // Without an open file, watch connects no signals, so a connection watched before open is
    // never recorded.
    if (!m_writer.isOpen())
        return;
    const PcapWriter::Endpoint client{socket.peerAddress(), socket.peerPort()};
    const PcapWriter::Endpoint server{socket.localAddress(), socket.localPort()};
    auto *stream = new TcpCaptureStream(&m_writer, client, server);
    stream->open(PcapWriter::nowUs());
    m_streams.insert(connection, stream);
    connect(connection, &ClientConnection::bytesReceived, this, &TrafficCapture::onBytesReceived);
    connect(connection, &ClientConnection::bytesSent, this, &TrafficCapture::onBytesSent);
    connect(connection, &ClientConnection::closed, this, &TrafficCapture::onClosed);
}

void TrafficCapture::onBytesReceived(const QByteArray &bytes)
{
    // sender() is the emitting connection; a signal from a connection whose stream was already
    // closed finds no stream and is dropped.
    if (TcpCaptureStream *stream = streamOf(sender()))
        stream->clientSent(bytes, PcapWriter::nowUs());
}

void TrafficCapture::onBytesSent(const QByteArray &bytes)
{
    if (TcpCaptureStream *stream = streamOf(sender()))
        stream->serverSent(bytes, PcapWriter::nowUs());
}

void TrafficCapture::onClosed(ClientConnection *connection)
{
    // take removes the entry first, so any later signal for the same connection finds nothing.
    TcpCaptureStream *stream = m_streams.take(connection);
    if (!stream)
        return;
    stream->close(PcapWriter::nowUs());
    delete stream;
}

TcpCaptureStream *TrafficCapture::streamOf(QObject *connection)
{
    return m_streams.value(connection, nullptr);
}
