/*
 * Owns a QTcpServer bound to the loopback address and the list of live ClientConnections it
 * creates. Each connection's signals route back here, so a closed connection leaves the list and a
 * device restart or shutdown closes them all. Going offline aborts connections and closes the
 * server; a single-shot timer later reopens it on the stored port, retrying each second.
 * shutDown() instead stops that timer, and only bootUp() listens again.
 */
#include "simserver.h"

#include "clientconnection.h"
#include "devicesimulation.h"
#include "requestlog.h"
#include "trafficcapture.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {

// When the port cannot be taken back after an offline period, try again this often.
constexpr int RelistenRetryMs = 1000;

} // namespace

SimServer::SimServer(DeviceSimulation *device, FaultPlan *faults, RequestLog *log, QObject *parent)
    : QObject(parent), m_device(device), m_faults(faults), m_log(log)
{
    // Single shot: each offline period and each retry starts the timer explicitly.
    m_offline.setSingleShot(true);
    connect(&m_offline, &QTimer::timeout, this, &SimServer::resumeListening);
    connect(&m_server, &QTcpServer::newConnection, this, &SimServer::onNewConnection);
}

bool SimServer::listen(quint16 port, QString *error)
{
    if (!m_server.listen(QHostAddress::LocalHost, port)) {
        *error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(m_server.errorString());
        return false;
    }
    // Stores the actual port so that a later relisten takes the same one, even when 0 was asked
    // for.
    m_port = m_server.serverPort();
    return true;
}

void SimServer::onNewConnection()
{
    // Drains every pending connection, since one newConnection signal can stand for several.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *connection = new ClientConnection(socket, m_device, m_faults, m_log, this);
        // Only connections accepted after setTrafficCapture() are recorded.
        if (m_capture)
            m_capture->watch(connection, *socket);
        connect(connection, &ClientConnection::closed, this, &SimServer::onConnectionClosed);
        connect(connection, &ClientConnection::deviceRestarting, this, &SimServer::onDeviceRestarting);
        connect(connection, &ClientConnection::deviceShuttingDown, this, &SimServer::onDeviceShuttingDown);
        m_connections.append(connection);
    }
}

void SimServer::onConnectionClosed(ClientConnection *connection)
{
    m_connections.removeOne(connection);
    // deleteLater, because the connection is still in the middle of emitting the signal that led
    // here.
    connection->deleteLater();
}

void SimServer::closeConnections()
{
    // Iterates a copy so that the loop stays valid if a closed signal removes an entry meanwhile.
    const QList<ClientConnection *> connections = m_connections;
    for (ClientConnection *connection : connections)
        connection->close();
}

void SimServer::abortConnections()
{
    const QList<ClientConnection *> connections = m_connections;
    for (ClientConnection *connection : connections)
        connection->abort();
}

void SimServer::goOffline(int seconds)
{
    m_log->write(QStringLiteral("CONN offline for %1 s").arg(seconds));
    abortConnections();
    m_server.close();
    // Restarting the timer means a second goOffline replaces the pending period.
    m_offline.start(seconds * 1000);
}

void SimServer::resumeListening()
{
    // A timer firing or a call arriving while shut down must not reopen the port.
    if (m_shutDown)
        return;
    QString error;
    if (!listen(m_port, &error)) {
        m_log->write(QStringLiteral("CONN %1; trying again").arg(error));
        m_offline.start(RelistenRetryMs);
        return;
    }
    m_log->write(QStringLiteral("CONN listening again on 127.0.0.1:%1").arg(m_port));
}

void SimServer::shutDown()
{
    m_log->write(QStringLiteral("CONN device shut down; 'boot' on the control channel starts it again"));
    m_shutDown = true;
    m_offline.stop();
    closeConnections();
    m_server.close();
}

bool SimServer::bootUp()
{
    // Only a shut-down device boots; otherwise it returns false and nothing changes.
    if (!m_shutDown)
        return false;
    m_shutDown = false;
    m_device->reboot();
    m_log->write(QStringLiteral("CONN device booting"));
    resumeListening();
    return true;
}

void SimServer::onDeviceRestarting()
{
    m_log->write(QStringLiteral("CONN device restarting: closing connections"));
    closeConnections();
}

void SimServer::onDeviceShuttingDown()
{
    shutDown();
}
