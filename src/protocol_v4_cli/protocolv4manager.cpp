#include "protocolv4manager.h"

#include "panelenvironment.h"
#include "qtlog2.h"
#include "repeatedmessagelimiter.h"

#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <utility>

#include <sys/socket.h>
#include <sys/types.h>

namespace {
// No socket error code has this value.
const int kNoError = 100;
} // namespace

// The last socket error seen since the last successful connection.
static int lastErr = kNoError;

ProtocolV4Manager::ProtocolV4Manager(QObject *parent)
    : QObject(parent)
    , _client(new QTcpSocket(this))
    , _retryTimer(new QTimer(this))
{
    _retryTimer->setSingleShot(true);
    _retryTimer->setInterval(RetryDelayMs);
    connect(_retryTimer, &QTimer::timeout, this, &ProtocolV4Manager::tryConnect);
}

ProtocolV4Manager *ProtocolV4Manager::getInstance()
{
    static ProtocolV4Manager *const __instance = new ProtocolV4Manager();
    return __instance;
}

void ProtocolV4Manager::init(QThread *thread)
{
    moveToThread(thread);
    connect(_client, &QAbstractSocket::errorOccurred, this, &ProtocolV4Manager::onError, Qt::DirectConnection);
    connect(_client, &QAbstractSocket::connected, this, &ProtocolV4Manager::onConnected, Qt::DirectConnection);
    QTimer::singleShot(0, this, &ProtocolV4Manager::tryConnect);
}

int ProtocolV4Manager::sendPkg(ProtocolV4Pkg &pkg)
{
    _reopenedAtOnce = false;
    if (_reopenDue)
        reopenNow();
    if (_client->state() != QAbstractSocket::ConnectedState)
        return -1;
    // Every reply is read up to its last byte, so anything already buffered
    // here is more than the peer was asked for: what follows cannot be told
    // apart from the answer to this request. Checking the buffer costs no
    // system call.
    if (_client->bytesAvailable() > 0) {
        bringBackInStep("unrequested data");
        if (_client->state() != QAbstractSocket::ConnectedState)
            return -1;
    }
    // A peer serving one request per connection closes right after its
    // reply; a request written into that connection would be lost.
    if (_repliesOnConnection > 0) {
        const IdleState idle = idleState();
        if (idle == IdleState::UnrequestedData)
            bringBackInStep("unrequested data");
        else if (idle == IdleState::Closed) {
            _closedSessionEnded = sessionEnded();
            reopenNow();
        }
        if (_client->state() != QAbstractSocket::ConnectedState)
            return -1;
    }
    _inExchange = true;
    _errorInExchange = QAbstractSocket::SocketTimeoutError;
    const int result = pkg.sendPkg(_client);
    if (result != 0) {
        _inExchange = false;
        handleClosedExchange(0);
    }
    return result;
}

ProtocolV4Pkg &ProtocolV4Manager::recvPkg(ProtocolV4Pkg::ReceiveOutcome *receiveOutcome)
{
    const bool exchangeOpen = _inExchange;
    _inExchange = false;
    _reopenedAtOnce = false;
    if (_client->state() != QAbstractSocket::ConnectedState) {
        pkg.isValid = false;
        if (receiveOutcome)
            *receiveOutcome = ProtocolV4Pkg::ReceiveOutcome::Closed;
        // Closed while the request was being written.
        if (exchangeOpen)
            handleClosedExchange(0);
        return pkg;
    }
    ProtocolV4Pkg::ReceiveOutcome outcome;
    qint64 replyBytes = 0;
    _inExchange = true;
    ProtocolV4Pkg::recvPkg(_client, pkg, &outcome, &replyBytes);
    _inExchange = false;
    if (receiveOutcome)
        *receiveOutcome = outcome;
    if (outcome == ProtocolV4Pkg::ReceiveOutcome::Complete) {
        ++_repliesOnConnection;
        discardBytesPastReply();
        // The peer's close came together with the reply's last piece.
        if (_client->state() != QAbstractSocket::ConnectedState)
            handleClosedExchange(0);
    } else if (outcome == ProtocolV4Pkg::ReceiveOutcome::LengthInvalid) {
        resetAfterInvalidReply();
    } else if (outcome == ProtocolV4Pkg::ReceiveOutcome::TimedOut) {
        bringBackInStep("no reply in time");
    } else {
        handleClosedExchange(replyBytes);
    }
    return pkg;
}

bool ProtocolV4Manager::reopenedAtOnce() const
{
    return _reopenedAtOnce;
}

bool ProtocolV4Manager::isConnected() const
{
    return _isConnected;
}

bool ProtocolV4Manager::isAvailable() const
{
    return _isConnected || _reopenDue;
}

QTimer *ProtocolV4Manager::retryTimer() const
{
    return _retryTimer;
}

void ProtocolV4Manager::tryConnect()
{
    _retryTimer->stop();
    _reopenDue = false;
    _closedSessionEnded = false;
    if (_client->state() == QAbstractSocket::ConnectedState)
        _client->disconnectFromHost();
    // Still closing (unsent data) or half way through an earlier attempt.
    if (_client->state() != QAbstractSocket::UnconnectedState)
        _client->abort();
    _isConnected = false;

    const QString host = PanelEnvironment::middlewareHost();
    const quint16 port = PanelEnvironment::middlewarePort();
    LOG_INFO_LIMITED("request connect to %s:%d...", qUtf8Printable(host), int(port));
    _client->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void ProtocolV4Manager::onError(QAbstractSocket::SocketError err)
{
    // Qt reports a blocking wait that ran out as an error, but the connection
    // is intact: what a missing reply means is recvPkg()'s business.
    if (err == QAbstractSocket::SocketTimeoutError)
        return;

    _isConnected = false;
    // Whether the peer closed at a reply boundary depends on what of the
    // reply had arrived, which only the receive knows.
    if (_inExchange) {
        _errorInExchange = err;
        return;
    }
    if (err == QAbstractSocket::RemoteHostClosedError && _repliesOnConnection > 0) {
        // Qt must not be asked for a new connection from within its own error
        // report; a request made before the queued reopening runs does it.
        _client->abort();
        _reopenDue = true;
        _closedSessionEnded = sessionEnded();
        QMetaObject::invokeMethod(this, &ProtocolV4Manager::reopenIfDue, Qt::QueuedConnection);
        return;
    }
    reportConnectionError(err);
}

void ProtocolV4Manager::reportConnectionError(QAbstractSocket::SocketError err)
{
    if (err == lastErr) {
        // A repeated report of the error whose retry is already pending.
        if (err != QAbstractSocket::ConnectionRefusedError && _retryTimer->isActive())
            return;
        // The Middleware is not listening yet (or the same failure came back
        // from the retry): keep trying, without repeating the error text.
        QWARNING_LIMITED("try reconnect ...");
        _retryTimer->start();
        return;
    }

    QWARNING_LIMITED("网络错误： %s。", qUtf8Printable(_client->errorString()));
    const QAbstractSocket::SocketState state = _client->state();
    if (state == QAbstractSocket::ConnectedState || state == QAbstractSocket::ConnectingState
        || state == QAbstractSocket::HostLookupState)
        _client->close();
    lastErr = err;
    _retryTimer->start();
}

bool ProtocolV4Manager::sessionEnded() const
{
    return _repliesOnConnection > 1;
}

void ProtocolV4Manager::onConnected()
{
    _isConnected = true;
    _repliesOnConnection = 0;
    lastErr = kNoError;
    if (_reopening) {
        LOG_INFO_LIMITED("connection to %s:%d opened again", qUtf8Printable(_client->peerName()),
                         int(_client->peerPort()));
        emit reopened();
        return;
    }
    LOG_INFO_LIMITED("connect to %s:%d success.", qUtf8Printable(_client->peerName()), int(_client->peerPort()));
    emit connected();
}

void ProtocolV4Manager::handleClosedExchange(qint64 replyBytes)
{
    const QAbstractSocket::SocketError err = _errorInExchange == QAbstractSocket::SocketTimeoutError
                                                 ? QAbstractSocket::RemoteHostClosedError
                                                 : _errorInExchange;
    _errorInExchange = QAbstractSocket::SocketTimeoutError;
    _isConnected = false;
    if (err == QAbstractSocket::RemoteHostClosedError && replyBytes == 0 && _repliesOnConnection > 0) {
        _closedSessionEnded = sessionEnded();
        reopenNow();
        return;
    }
    reportConnectionError(err);
}

void ProtocolV4Manager::reopenNow()
{
    _client->abort();
    _reopening = !std::exchange(_closedSessionEnded, false);
    tryConnect();
    const bool opened = _client->waitForConnected(ReconnectWaitMs);
    _reopening = false;
    _reopenedAtOnce = opened;
    // A refused attempt has scheduled its retry in onError(); one that ran
    // out of time has not.
    if (!opened && !_retryTimer->isActive())
        _retryTimer->start();
}

void ProtocolV4Manager::reopenIfDue()
{
    if (_reopenDue)
        reopenNow();
}

ProtocolV4Manager::IdleState ProtocolV4Manager::idleState() const
{
    char byte = 0;
    const ssize_t peeked =
        ::recv(int(_client->socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked > 0)
        return IdleState::UnrequestedData;
    if (peeked == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        return IdleState::Closed;
    return IdleState::Open;
}

void ProtocolV4Manager::bringBackInStep(const char *reason)
{
    // Replies carry nothing that names their request, so a reply that comes
    // after its wait would be taken as the answer to the next request. Only a
    // fresh connection is certainly in step. Nothing the other topics asked
    // was missed meanwhile, so it is a reopening, not a reason to read every
    // topic again: the topic that missed is asked again at its next reload.
    LOG_WARN_LIMITED("%s; reconnecting so that a late reply cannot answer the next request", reason);
    reopenNow();
}

void ProtocolV4Manager::discardBytesPastReply()
{
    // The reply is complete and the next request has not gone out, so what
    // came with it belongs to no later request: a peer that pads its replies
    // beyond the length it announces. Dropping it keeps the link in step
    // without a reconnection. Only what has already been read from the system
    // is taken, without waiting.
    const qint64 extra = _client->bytesAvailable();
    if (extra <= 0)
        return;
    _client->skip(extra);
    LOG_WARN_LIMITED("bytes after a reply's announced length discarded");
}

void ProtocolV4Manager::resetAfterInvalidReply()
{
    // The stream is out of step: what follows cannot be framed. Drop the
    // connection without waiting for anything and start over.
    QWARNING_LIMITED("网络错误： %s。", "invalid reply length");
    _client->abort();
    _isConnected = false;
    _retryTimer->start();
}
