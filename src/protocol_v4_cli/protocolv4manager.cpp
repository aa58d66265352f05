#include "protocolv4manager.h"

#include "panelenvironment.h"
#include "qtlog2.h"
#include "repeatedmessagelimiter.h"

#include <QTcpSocket>
#include <QThread>
#include <QTimer>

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
    return pkg.sendPkg(_client);
}

ProtocolV4Pkg &ProtocolV4Manager::recvPkg(ProtocolV4Pkg::ReceiveOutcome *receiveOutcome)
{
    if (_client->state() != QAbstractSocket::ConnectedState) {
        pkg.isValid = false;
        if (receiveOutcome)
            *receiveOutcome = ProtocolV4Pkg::ReceiveOutcome::Closed;
        return pkg;
    }
    ProtocolV4Pkg::ReceiveOutcome outcome;
    ProtocolV4Pkg::recvPkg(_client, pkg, &outcome);
    if (receiveOutcome)
        *receiveOutcome = outcome;
    if (outcome == ProtocolV4Pkg::ReceiveOutcome::Complete)
        discardBytesPastReply();
    else if (outcome == ProtocolV4Pkg::ReceiveOutcome::LengthInvalid)
        resetAfterInvalidReply();
    else if (outcome == ProtocolV4Pkg::ReceiveOutcome::TimedOut)
        bringBackInStep("no reply in time");
    return pkg;
}

bool ProtocolV4Manager::isConnected() const
{
    return _isConnected;
}

QTimer *ProtocolV4Manager::retryTimer() const
{
    return _retryTimer;
}

void ProtocolV4Manager::tryConnect()
{
    _retryTimer->stop();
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

void ProtocolV4Manager::onConnected()
{
    _isConnected = true;
    lastErr = kNoError;
    LOG_INFO_LIMITED("connect to %s:%d success.", qUtf8Printable(_client->peerName()), int(_client->peerPort()));
    emit connected();
}

void ProtocolV4Manager::bringBackInStep(const char *reason)
{
    // Replies carry nothing that names their request, so a reply that comes
    // after its wait would be taken as the answer to the next request. Only a
    // fresh connection is certainly in step; connected() then has the models
    // read their topics again.
    LOG_WARN_LIMITED("%s; reconnecting so that a late reply cannot answer the next request", reason);
    _client->abort();
    tryConnect();
    // A refused attempt has scheduled its retry in onError(); one that ran
    // out of time has not.
    if (!_client->waitForConnected(ReconnectWaitMs) && !_retryTimer->isActive())
        _retryTimer->start();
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
