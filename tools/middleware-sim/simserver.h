#ifndef SIMSERVER_H
#define SIMSERVER_H

#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTimer>

class ClientConnection;
class DeviceSimulation;
class FaultPlan;
class RequestLog;
class TrafficCapture;

// The Middleware's endpoint on 127.0.0.1: accepts the panel's connections
// (again after one is dropped), and stops listening while the simulated device
// is offline or shut down.
class SimServer : public QObject
{
    Q_OBJECT
public:
    SimServer(DeviceSimulation *device, FaultPlan *faults, RequestLog *log, QObject *parent = nullptr);

    // Port 0 picks a free port; port() tells which.
    bool listen(quint16 port, QString *error);
    quint16 port() const { return m_port; }
    bool isListening() const { return m_server.isListening(); }
    int connectionCount() const { return m_connections.size(); }

    // Closes every connection after the data already sent.
    void closeConnections();
    // Drops every connection and refuses new ones for the given time.
    void goOffline(int seconds);
    // The device is off: connections are dropped and refused until bootUp().
    void shutDown();
    bool bootUp();
    // Every connection from now on is recorded into capture (not owned).
    void setTrafficCapture(TrafficCapture *capture) { m_capture = capture; }

private slots:
    void onNewConnection();
    void onConnectionClosed(ClientConnection *connection);
    void onDeviceRestarting();
    void onDeviceShuttingDown();
    void resumeListening();

private:
    void abortConnections();

    DeviceSimulation *m_device;
    FaultPlan *m_faults;
    RequestLog *m_log;
    TrafficCapture *m_capture = nullptr;
    QTcpServer m_server;
    QList<ClientConnection *> m_connections;
    QTimer m_offline;
    quint16 m_port = 0;
    bool m_shutDown = false;
};

#endif
