#ifndef TRAFFICCAPTURE_H
#define TRAFFICCAPTURE_H

#include "pcapwriter.h"
#include "tcpcapturestream.h"

#include <QHash>
#include <QObject>
#include <QString>

class ClientConnection;
class QTcpSocket;

// Mirrors the panel's connections into a capture file (--pcap), framed as TCP
// on the loopback interface, so the session can be opened in a capture
// analyser without the privileges a live capture needs. Bytes are written as
// the simulator received or sent them, with the time they were handled.
class TrafficCapture : public QObject
{
    Q_OBJECT
public:
    explicit TrafficCapture(QObject *parent = nullptr);
    ~TrafficCapture() override;

    bool open(const QString &path, QString *error);

    // Records connection, whose socket is socket, from now until it closes.
    void watch(ClientConnection *connection, const QTcpSocket &socket);

private slots:
    void onBytesReceived(const QByteArray &bytes);
    void onBytesSent(const QByteArray &bytes);
    void onClosed(ClientConnection *connection);

private:
    TcpCaptureStream *streamOf(QObject *connection);

    PcapWriter m_writer;
    QHash<QObject *, TcpCaptureStream *> m_streams;
};

#endif
