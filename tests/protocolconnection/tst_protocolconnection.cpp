#include "protocolv4manager.h"
#include "repeatedmessagelimiter.h"
#include "scratchsysroot.h"
#include "scriptedreplyserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QTcpServer>
#include <QtTest>

namespace {
QMutex warningsMutex;
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg) {
        QMutexLocker lock(&warningsMutex);
        warnings.append(message);
        return;
    }
    previousHandler(type, context, message);
}

QStringList recordedWarnings()
{
    QMutexLocker lock(&warningsMutex);
    return warnings;
}

void clearWarnings()
{
    QMutexLocker lock(&warningsMutex);
    warnings.clear();
}

ProtocolV4Manager *manager()
{
    return ProtocolV4Manager::getInstance();
}

// Runs f where the manager lives, as the registry's slots do.
template <typename Function>
void onManagerThread(Function f)
{
    if (manager()->thread() == QThread::currentThread())
        f();
    else
        QMetaObject::invokeMethod(manager(), f, Qt::BlockingQueuedConnection);
}

struct Exchange {
    int sent = 0;
    bool valid = false;
    QJsonObject json;
    qint64 elapsedMs = 0;
};

// One request/reply as a model makes it.
Exchange exchange(int timeoutMs)
{
    Exchange result;
    onManagerThread([&] {
        QElapsedTimer clock;
        clock.start();
        ProtocolV4Pkg request;
        request.Arg1 = 0x0100;
        result.sent = manager()->sendPkg(request);
        manager()->pkg.instructTimout = timeoutMs;
        const ProtocolV4Pkg &reply = manager()->recvPkg();
        result.valid = reply.isValid;
        result.json = reply.json;
        result.elapsedMs = clock.elapsed();
    });
    return result;
}

bool isConnected()
{
    bool connected = false;
    onManagerThread([&] { connected = manager()->isConnected(); });
    return connected;
}

bool retryPending()
{
    bool pending = false;
    onManagerThread([&] {
        pending = manager()->retryTimer()->isActive() && manager()->retryTimer()->interval() == 5000;
    });
    return pending;
}

// Stands in for the retry timer's expiry.
void driveRetry()
{
    QMetaObject::invokeMethod(manager(), "tryConnect", Qt::QueuedConnection);
}
} // namespace

// The manager is a process-wide singleton, so the cases form one story and run
// in declaration order: unconnected, refused and retried, exchanges, lost and
// re-established. The manager lives on a worker thread as under the registry.
class TestProtocolConnection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void requestBeforeConnectingFailsAtOnce();
    void refusedConnectionIsRetriedUntilTheMiddlewareListens();
    void exchangeSendsRequestAndReturnsReply();
    void missedReplyReconnectsBeforeTheNextExchange();
    void unrequestedReplyReconnectsBeforeTheNextRequest();
    void oversizedReplyResetsTheConnection();
    void connectionLostMidReplyEndsTheWaitAndReconnects();
    void connectionClosedAfterAReplyIsOpenedAgainAtOnce();
    void closedServerIsReconnectedAfterRestart();
    void repeatedErrorIsReportedOnceAndStillRetried();
    void cleanupTestCase();

private:
    QByteArray logText() const;

    ScratchSysroot m_sysroot;
    ScriptedReplyServer m_server;
    QThread m_worker;
    quint16 m_port = 0;
    int m_connectedSignals = 0;
    int m_reopenedSignals = 0;
};

void TestProtocolConnection::initTestCase()
{
    QVERIFY(m_sysroot.installLoggerConfig());
    previousHandler = qInstallMessageHandler(recordWarnings);
    // Every message a minute after the one before: the cases look for
    // records that a lasting fault would have the limiter count instead.
    RepeatedMessageLimiter::shared().setClock([] {
        static qint64 nowMs = 0;
        return nowMs += RepeatedMessageLimiter::SummaryIntervalMs;
    });

    // A free port nobody listens on yet.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    m_port = probe.serverPort();
    probe.close();
    qputenv("PANEL_MIDDLEWARE", QByteArray("127.0.0.1:") + QByteArray::number(m_port));

    connect(manager(), &ProtocolV4Manager::connected, this, [this] { ++m_connectedSignals; });
    connect(manager(), &ProtocolV4Manager::reopened, this, [this] { ++m_reopenedSignals; });
}

void TestProtocolConnection::requestBeforeConnectingFailsAtOnce()
{
    const Exchange result = exchange(3000);
    QCOMPARE(result.sent, -1);
    QVERIFY(!result.valid);
    QVERIFY2(result.elapsedMs < 1000, QByteArray::number(result.elapsedMs));
    QVERIFY(!isConnected());
}

void TestProtocolConnection::refusedConnectionIsRetriedUntilTheMiddlewareListens()
{
    manager()->init(&m_worker);
    m_worker.start();
    QCOMPARE(manager()->thread(), &m_worker);

    QTRY_COMPARE(recordedWarnings(), QStringList{"网络错误： Connection refused。"});
    clearWarnings();
    QVERIFY(retryPending());

    driveRetry();
    QTRY_COMPARE(recordedWarnings(), QStringList{"try reconnect ..."});
    clearWarnings();
    QVERIFY(retryPending());
    QVERIFY(!isConnected());

    QVERIFY(m_server.listen(m_port));
    driveRetry();
    QTRY_COMPARE(m_connectedSignals, 1);
    QVERIFY(isConnected());
    QVERIFY(!retryPending());
    QCOMPARE(recordedWarnings(), QStringList());

    const QByteArray endpoint = "127.0.0.1:" + QByteArray::number(m_port);
    QTRY_VERIFY2(logText().contains("connect to " + endpoint + " success."), logText().constData());
    QCOMPARE(logText().count("request connect to " + endpoint + "..."), 3);
}

void TestProtocolConnection::exchangeSendsRequestAndReturnsReply()
{
    const QJsonObject status{{"rate", 100}};
    m_server.queueReply(ScriptedReplyServer::immediate(ScriptedReplyServer::replyImage(status, 0)));

    const Exchange result = exchange(1000);
    QCOMPARE(result.sent, 0);
    QVERIFY(result.valid);
    QCOMPARE(result.json, status);
    ProtocolV4Pkg request;
    request.Arg1 = 0x0100;
    QCOMPARE(m_server.requests().last(), request.getBuff());
    QCOMPARE(manager()->pkg.instructTimout, 1000);
}

void TestProtocolConnection::missedReplyReconnectsBeforeTheNextExchange()
{
    const int connectionsBefore = m_server.connectionsAccepted();
    ScriptedReplyServer::Reply late;
    late.pieces.append({400, ScriptedReplyServer::replyImage(QJsonObject{{"stale", true}}, 0)});
    m_server.queueReply(late);
    const QJsonObject fresh{{"fresh", true}};
    m_server.queueReply(ScriptedReplyServer::immediate(ScriptedReplyServer::replyImage(fresh, 0)));

    const Exchange missed = exchange(150);
    QCOMPARE(missed.sent, 0);
    QVERIFY(!missed.valid);
    // Back in step on a new connection before the caller hears of the failure.
    QVERIFY(isConnected());
    QVERIFY(!retryPending());
    QCOMPARE(recordedWarnings(), QStringList());
    QTRY_COMPARE(m_server.connectionsAccepted(), connectionsBefore + 1);
    // Nothing was missed but that reply: no new read of every topic.
    QTRY_COMPARE(m_reopenedSignals, 1);
    QCOMPARE(m_connectedSignals, 1);
    QVERIFY(logText().contains("no reply in time; reconnecting"));

    // Sent before the late reply is due: on the old connection the peer,
    // answering in order, would have sent the stale reply first.
    const Exchange next = exchange(1000);
    QVERIFY(next.valid);
    QCOMPARE(next.json, fresh);
}

void TestProtocolConnection::unrequestedReplyReconnectsBeforeTheNextRequest()
{
    // A second packet after the reply is complete, as a peer out of step
    // sends it: it could be taken as the next request's answer.
    const QJsonObject first{{"first", 1}};
    const int writtenBefore = m_server.repliesWritten();
    ScriptedReplyServer::Reply twice = ScriptedReplyServer::immediate(ScriptedReplyServer::replyImage(first, 0));
    twice.pieces.append({100, ScriptedReplyServer::replyImage(QJsonObject{{"extra", 1}}, 0)});
    m_server.queueReply(twice);
    QCOMPARE(exchange(1000).json, first);
    QTRY_COMPARE(m_server.repliesWritten(), writtenBefore + 1);

    const QJsonObject second{{"second", 2}};
    m_server.queueReply(ScriptedReplyServer::immediate(ScriptedReplyServer::replyImage(second, 0)));
    QCOMPARE(exchange(1000).json, second);
    QTRY_COMPARE(m_reopenedSignals, 2);
    QCOMPARE(m_connectedSignals, 1);
    QVERIFY(logText().contains("unrequested data; reconnecting"));
}

void TestProtocolConnection::oversizedReplyResetsTheConnection()
{
    QByteArray header = ScriptedReplyServer::replyImage(QJsonObject(), 0);
    header[19] = char(0x7f);  // length field near 2 GiB
    m_server.queueReply(ScriptedReplyServer::immediate(header));
    const int connectionsBefore = m_server.connectionsAccepted();

    const Exchange result = exchange(3000);
    QVERIFY(!result.valid);
    QVERIFY2(result.elapsedMs < 2000, QByteArray::number(result.elapsedMs));
    QCOMPARE(recordedWarnings(), QStringList{"网络错误： invalid reply length。"});
    clearWarnings();
    QVERIFY(!isConnected());
    QVERIFY(retryPending());

    driveRetry();
    QTRY_COMPARE(m_connectedSignals, 2);
    QTRY_COMPARE(m_server.connectionsAccepted(), connectionsBefore + 1);
    m_server.queueReply(ScriptedReplyServer::immediate(ScriptedReplyServer::replyImage(QJsonObject{{"ok", 1}}, 0)));
    QVERIFY(exchange(1000).valid);
}

void TestProtocolConnection::connectionLostMidReplyEndsTheWaitAndReconnects()
{
    ScriptedReplyServer::Reply cut =
        ScriptedReplyServer::immediate(ScriptedReplyServer::replyImage(QJsonObject{{"cut", true}}, 0).left(40));
    cut.closeAfter = true;
    m_server.queueReply(cut);
    const int connectionsBefore = m_server.connectionsAccepted();

    const Exchange result = exchange(3000);
    QVERIFY(!result.valid);
    QVERIFY2(result.elapsedMs < 2000, QByteArray::number(result.elapsedMs));
    QTRY_COMPARE(recordedWarnings(), QStringList{"网络错误： The remote host closed the connection。"});
    clearWarnings();
    QVERIFY(retryPending());

    driveRetry();
    QTRY_COMPARE(m_connectedSignals, 3);
    // The panel may see the connection up before the server has taken it in;
    // the next case counts the server's connections from here.
    QTRY_COMPARE(m_server.connectionsAccepted(), connectionsBefore + 1);
}

// A Middleware behind a relay that serves one request per connection.
void TestProtocolConnection::connectionClosedAfterAReplyIsOpenedAgainAtOnce()
{
    const int connectionsBefore = m_server.connectionsAccepted();
    for (int i = 0; i < 2; ++i) {
        ScriptedReplyServer::Reply once =
            ScriptedReplyServer::immediate(ScriptedReplyServer::replyImage(QJsonObject{{"n", i}}, 0));
        once.closeAfter = true;
        m_server.queueReply(once);
        const Exchange result = exchange(1000);
        QVERIFY(result.valid);
        QCOMPARE(result.json, (QJsonObject{{"n", i}}));
        // Nothing was missed: no warning, no wait, no new read pass.
        QTRY_COMPARE(m_reopenedSignals, i + 3);
        QTRY_COMPARE(m_server.connectionsAccepted(), connectionsBefore + i + 1);
        QVERIFY(isConnected());
        QVERIFY(!retryPending());
    }
    QCOMPARE(recordedWarnings(), QStringList());
    QCOMPARE(m_connectedSignals, 3);

    // Closed again before answering anything: a peer that cannot serve even
    // one request waits for the retry like any lost connection.
    m_server.closeConnection();
    QTRY_COMPARE(recordedWarnings(), QStringList{"网络错误： The remote host closed the connection。"});
    clearWarnings();
    QVERIFY(retryPending());
    driveRetry();
    QTRY_COMPARE(m_connectedSignals, 4);
    m_server.queueReply(ScriptedReplyServer::immediate(ScriptedReplyServer::replyImage(QJsonObject{{"ok", 1}}, 0)));
    QVERIFY(exchange(1000).valid);
}

void TestProtocolConnection::closedServerIsReconnectedAfterRestart()
{
    // Closed after a reply, the connection is opened again at once, and that
    // is refused while the Middleware is down.
    m_server.stopListening();
    QTRY_COMPARE(recordedWarnings(), QStringList{"网络错误： Connection refused。"});
    clearWarnings();
    QVERIFY(!isConnected());
    QVERIFY(retryPending());

    const Exchange whileDown = exchange(3000);
    QCOMPARE(whileDown.sent, -1);
    QVERIFY(!whileDown.valid);
    QVERIFY2(whileDown.elapsedMs < 1000, QByteArray::number(whileDown.elapsedMs));

    driveRetry();
    QTRY_COMPARE(recordedWarnings(), QStringList{"try reconnect ..."});
    clearWarnings();

    QVERIFY(m_server.listen(m_port));
    driveRetry();
    QTRY_COMPARE(m_connectedSignals, 5);
    QVERIFY(isConnected());
    m_server.queueReply(ScriptedReplyServer::immediate(ScriptedReplyServer::replyImage(QJsonObject{{"ok", 2}}, 0)));
    QCOMPARE(exchange(1000).json, (QJsonObject{{"ok", 2}}));
}

void TestProtocolConnection::repeatedErrorIsReportedOnceAndStillRetried()
{
    onManagerThread([] { manager()->onError(QAbstractSocket::NetworkError); });
    QCOMPARE(recordedWarnings().size(), 1);
    clearWarnings();
    QVERIFY(!isConnected());
    QVERIFY(retryPending());

    // Reported again while its retry is pending: nothing new.
    onManagerThread([] { manager()->onError(QAbstractSocket::NetworkError); });
    QCOMPARE(recordedWarnings(), QStringList());

    // The same error from the retry's own attempt: try again rather than stall.
    onManagerThread([] {
        manager()->retryTimer()->stop();
        manager()->onError(QAbstractSocket::NetworkError);
    });
    QCOMPARE(recordedWarnings(), QStringList{"try reconnect ..."});
    clearWarnings();
    QVERIFY(retryPending());

    driveRetry();
    QTRY_COMPARE(m_connectedSignals, 6);
}

void TestProtocolConnection::cleanupTestCase()
{
    m_worker.quit();
    m_worker.wait();
    qInstallMessageHandler(previousHandler);
}

QByteArray TestProtocolConnection::logText() const
{
    QFile log(m_sysroot.logFile());
    log.open(QIODevice::ReadOnly);
    return log.readAll();
}

QTEST_GUILESS_MAIN(TestProtocolConnection)
#include "tst_protocolconnection.moc"
