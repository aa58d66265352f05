#ifndef PROTOCOLV4MANAGER_H
#define PROTOCOLV4MANAGER_H

#include "protocolv4pkg.h"

#include <QAbstractSocket>
#include <QObject>

#include <atomic>

class QTcpSocket;
class QThread;
class QTimer;

// The panel's one TCP connection to the Middleware (PanelEnvironment's
// middlewareHost():middlewarePort(), 127.0.0.1:8200 on a device). It connects
// once init() has run, reconnects RetryDelayMs after a socket error, and emits
// connected() after every successful (re)connection.
//
// An exchange is sendPkg() followed, when that returned 0, by recvPkg(); the
// reply is not matched to its request, so exchanges must not overlap, and a
// reply that missed its wait costs the connection (see recvPkg()). After
// init() the manager, its socket and its retry timer live on the registry's
// worker thread, and every call and exchange happens there.
class ProtocolV4Manager : public QObject
{
    Q_OBJECT
public:
    static constexpr int RetryDelayMs = 5000;
    // How long re-establishing the connection after a missed reply may block;
    // on the local link it takes well under a millisecond.
    static constexpr int ReconnectWaitMs = 3000;

    static ProtocolV4Manager *getInstance();

    // Moves the manager to thread (call before starting it) and schedules the
    // first connection attempt on that thread.
    void init(QThread *thread);

    // Writes the request. -1 at once when not connected; otherwise the
    // packet's own result (0 or -1). Data that arrived unasked is a peer out of
    // step: the connection is made afresh (as after a missed reply) before the
    // request goes out.
    int sendPkg(ProtocolV4Pkg &pkg);

    // Reads one reply into pkg, waiting up to pkg.instructTimout ms for each
    // piece, and returns pkg; *receiveOutcome, when given, tells how the
    // receive ended. When not connected, pkg.isValid is false at once (Closed).
    // Bytes that arrived together with the reply, beyond its announced
    // length, are dropped with it.
    // A reply that does not come in time leaves the link out of step: the
    // connection is made afresh at once (waiting at most ReconnectWaitMs), so
    // the late reply can never be read as the next request's, and connected()
    // follows as after any reconnection. A reply announcing an impossible
    // length aborts the connection, which is then re-established like after
    // any other socket error.
    ProtocolV4Pkg &recvPkg(ProtocolV4Pkg::ReceiveOutcome *receiveOutcome = nullptr);

    bool isConnected() const;

    // The pending reconnection: single shot, RetryDelayMs, fires tryConnect().
    // Open so that tests can check it and stand in for its expiry.
    QTimer *retryTimer() const;

    // The receive packet, reused for every reply. Callers set its
    // instructTimout before recvPkg() (it keeps the last value set) and copy
    // json and Ack out before the next exchange.
    ProtocolV4Pkg pkg;

signals:
    void connected();

public slots:
    // Starts a connection attempt, dropping a current connection first and
    // superseding a pending retry.
    void tryConnect();
    // Drops the connection and schedules a retry. A new error prints its text
    // ("网络错误： ..."); the same error again prints "try reconnect ..."
    // instead, and is ignored while its retry is still pending. A blocking
    // wait that ran out is no connection error and changes nothing.
    void onError(QAbstractSocket::SocketError err);
    // Marks the connection up, logs it and emits connected().
    void onConnected();

private:
    explicit ProtocolV4Manager(QObject *parent = nullptr);
    void bringBackInStep(const char *reason);
    void discardBytesPastReply();
    void resetAfterInvalidReply();

    QTcpSocket *_client;
    QTimer *_retryTimer;
    // Read by the screens' threads as well.
    std::atomic_bool _isConnected{false};
};

#endif
