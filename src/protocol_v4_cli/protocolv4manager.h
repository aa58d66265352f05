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
// connected() after a (re)connection that follows a failure.
//
// A peer may serve one request per connection (a Middleware behind a relay
// that closes after each reply). A connection the peer closed at a reply
// boundary (after at least one complete reply on it, with nothing of a later
// reply received) has lost nothing: it is opened again at once, before the
// next request goes out. Every such reopening follows a complete reply, so it
// can never come faster than the panel's own requests; a peer that closes
// before answering anything on a connection, and a connect that fails, wait
// RetryDelayMs as before. These reopenings, and the fresh connections that
// bring the link back in step after a missed reply, are followed by
// reopened() instead of connected(): nothing the Middleware said was missed.
// A connection that had carried more than one reply before the peer closed
// it was a session of its own (a Middleware restarting closes it so): the
// one opened at once after it is followed by connected(), as after any loss.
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

    // Writes the request. -1 at once when not connected (and no reopening is
    // due); otherwise the packet's own result (0 or -1). Data that arrived
    // unasked is a peer out of step: the connection is made afresh (as after a
    // missed reply) before the request goes out. A connection the peer has
    // closed since its last reply is opened again first.
    int sendPkg(ProtocolV4Pkg &pkg);

    // Reads one reply into pkg, waiting up to pkg.instructTimout ms for each
    // piece, and returns pkg; *receiveOutcome, when given, tells how the
    // receive ended. When not connected, pkg.isValid is false at once (Closed).
    // Bytes that arrived together with the reply, beyond its announced
    // length, are dropped with it.
    // A reply that does not come in time leaves the link out of step: the
    // connection is made afresh at once (waiting at most ReconnectWaitMs), so
    // the late reply can never be read as the next request's, and reopened()
    // follows. A reply announcing an impossible
    // length aborts the connection, which is then re-established like after
    // any other socket error. A connection the peer closed before sending
    // anything of this reply, after a complete reply on it, is opened again at
    // once (reopenedAtOnce() then tells so); the request may be asked again
    // on it.
    ProtocolV4Pkg &recvPkg(ProtocolV4Pkg::ReceiveOutcome *receiveOutcome = nullptr);

    // Whether the last exchange, or the check before its request, found the
    // connection closed at a reply boundary and opened it again at once.
    bool reopenedAtOnce() const;

    bool isConnected() const;
    // Connected, or closed by the peer at a reply boundary and about to be
    // opened again at once: a request made now goes out.
    bool isAvailable() const;

    // The pending reconnection: single shot, RetryDelayMs, fires tryConnect().
    // Open so that tests can check it and stand in for its expiry.
    QTimer *retryTimer() const;

    // The receive packet, reused for every reply. Callers set its
    // instructTimout before recvPkg() (it keeps the last value set) and copy
    // json and Ack out before the next exchange.
    ProtocolV4Pkg pkg;

signals:
    // A connection after none, or after a failure: what the Middleware said
    // meanwhile may have been missed.
    void connected();
    // A connection opened again at once, after the peer closed the previous
    // one at a reply boundary or to bring the link back in step: nothing was
    // missed.
    void reopened();

public slots:
    // Starts a connection attempt, dropping a current connection first and
    // superseding a pending retry.
    void tryConnect();
    // Drops the connection and schedules a retry. A new error prints its text
    // ("网络错误： ..."); the same error again prints "try reconnect ..."
    // instead, and is ignored while its retry is still pending. A blocking
    // wait that ran out is no connection error and changes nothing. The peer
    // closing at a reply boundary has the connection opened again at once
    // instead. During an exchange the receive decides, once it has ended.
    void onError(QAbstractSocket::SocketError err);
    // Marks the connection up, logs it and emits connected() (reopened()
    // after a reopening).
    void onConnected();

private:
    explicit ProtocolV4Manager(QObject *parent = nullptr);
    void bringBackInStep(const char *reason);
    void discardBytesPastReply();
    void resetAfterInvalidReply();
    // The old connection's loss, reported and retried after RetryDelayMs.
    void reportConnectionError(QAbstractSocket::SocketError err);
    // An exchange ended by a closed connection: reopened at once when
    // nothing of the reply had arrived and the connection had answered.
    void handleClosedExchange(qint64 replyBytes);
    // Opens the connection again now, waiting at most ReconnectWaitMs.
    void reopenNow();
    // The queued end of a reopening noticed outside an exchange.
    void reopenIfDue();
    // Whether the peer has closed the idle connection (or sent something
    // unasked) since its last reply; asks the system without waiting.
    enum class IdleState { Open, Closed, UnrequestedData };
    IdleState idleState() const;
    // Whether the peer closing the current connection ends a session (see
    // above).
    bool sessionEnded() const;

    QTcpSocket *_client;
    QTimer *_retryTimer;
    // Read by the screens' threads as well.
    std::atomic_bool _isConnected{false};
    std::atomic_bool _reopenDue{false};
    // Complete replies on the current connection.
    int _repliesOnConnection = 0;
    // From a request going out to the end of its receive.
    bool _inExchange = false;
    // An error reported by the socket during an exchange, for the receive
    // to act on; SocketTimeoutError when none came.
    QAbstractSocket::SocketError _errorInExchange = QAbstractSocket::SocketTimeoutError;
    // The connection being opened is a reopening (see reopened()).
    bool _reopening = false;
    bool _reopenedAtOnce = false;
    // The connection the peer closed ended a session.
    bool _closedSessionEnded = false;
};

#endif
