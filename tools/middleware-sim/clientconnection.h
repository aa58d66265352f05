#ifndef CLIENTCONNECTION_H
#define CLIENTCONNECTION_H

#include "requestframer.h"
#include "simreply.h"

#include <QByteArray>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

class DeviceSimulation;
class FaultPlan;
class QTcpSocket;
class RequestLog;

// One panel connection: frames the requests, has the device answer each one
// and sends exactly one reply per request, in order (unless the fault plan
// says otherwise). A reply the device or the fault plan delays holds back the
// replies to later requests.
class ClientConnection : public QObject
{
    Q_OBJECT
public:
    // Takes ownership of the socket.
    ClientConnection(QTcpSocket *socket, DeviceSimulation *device, FaultPlan *faults, RequestLog *log,
                     QObject *parent = nullptr);

    // Sends what is already queued on the socket, then closes.
    void close();
    // Drops the connection at once.
    void abort();

signals:
    void closed(ClientConnection *connection);
    // The reply to a restart or shutdown request has been sent.
    void deviceRestarting();
    void deviceShuttingDown();
    // Every byte read from, and written to, the socket, as it is handled.
    void bytesReceived(const QByteArray &bytes);
    void bytesSent(const QByteArray &bytes);

private slots:
    void onReadyRead();
    void onDisconnected();
    void sendDelayedReply();

private:
    struct OutgoingReply
    {
        QByteArray image;
        QString logLine;
        SimReply::After after = SimReply::After::Nothing;
        bool closeAfter = false;
    };

    void processQueue();
    void answer(const QByteArray &packet);
    void send(const OutgoingReply &reply);

    QTcpSocket *m_socket;
    DeviceSimulation *m_device;
    FaultPlan *m_faults;
    RequestLog *m_log;
    QString m_peer;
    RequestFramer m_framer;
    QQueue<QByteArray> m_requests;
    QTimer m_delay;
    OutgoingReply m_delayed;
    bool m_waiting = false;
    bool m_closing = false;
};

#endif
