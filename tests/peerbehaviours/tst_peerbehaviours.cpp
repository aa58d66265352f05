// The link against peers that behave as a real device may: each behaviour
// the panel must tolerate, what the models get from it and how many new
// connections it costs.

#include "middlewareexchange.h"
#include "protocolv4manager.h"
#include "scratchsysroot.h"
#include "scriptedreplyserver.h"
#include "silenttopicbackoff.h"

#include <QFile>
#include <QJsonArray>
#include <QtEndian>
#include <QtTest>

namespace {

// The backoff's clock: a read every reload period, never the wall clock.
qint64 nowMs = 0;

ProtocolV4Manager *manager()
{
    return ProtocolV4Manager::getInstance();
}

MiddlewareExchange::Reply read(int commandWord, int replyWaitMs)
{
    MiddlewareExchange::Reply reply;
    const unsigned char noArguments[4] = {0, 0, 0, 0};
    QMetaObject::invokeMethod(
        manager(),
        [&] {
            reply = MiddlewareExchange::request(MiddlewareExchange::Kind::Read, commandWord, noArguments,
                                                QJsonObject(), replyWaitMs);
        },
        Qt::BlockingQueuedConnection);
    return reply;
}

bool isConnected()
{
    bool connected = false;
    QMetaObject::invokeMethod(manager(), [&] { connected = manager()->isConnected(); }, Qt::BlockingQueuedConnection);
    return connected;
}

// A reply image with the given body text, as a peer may send it.
QByteArray replyWithBody(const QByteArray &body, int status)
{
    QByteArray image = ScriptedReplyServer::replyImage(QJsonObject(), status);
    qToLittleEndian<quint32>(quint32(body.size() + ProtocolV4Pkg::LengthOverhead), image.data() + 16);
    image.insert(ProtocolV4Pkg::HeaderSize, body);
    return image;
}

ScriptedReplyServer::Reply inPieces(const QByteArray &image, int pieceSize, int pauseMs)
{
    ScriptedReplyServer::Reply reply;
    for (int at = 0; at < image.size(); at += pieceSize)
        reply.pieces.append({at == 0 ? 0 : pauseMs, image.mid(at, pieceSize)});
    return reply;
}

constexpr int ReadsPerCase = 3;
constexpr int ReplyWaitMs = 300;
constexpr int ReloadPeriodMs = 3000;

} // namespace

class TestPeerBehaviours : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void toleratedBehaviourCostsNoConnection_data();
    void toleratedBehaviourCostsNoConnection();
    void silentTopicIsAskedAgainAfterItsRestAndRecovers();
    void restGrowsWithEachMissUpToItsLongest();
    void cleanupTestCase();

private:
    QByteArray logText() const;

    ScratchSysroot m_sysroot;
    ScriptedReplyServer m_server;
    QThread m_worker;
};

void TestPeerBehaviours::initTestCase()
{
    QVERIFY(m_sysroot.installLoggerConfig());
    MiddlewareExchange::silentTopics().setClock([] { return nowMs; });
    QVERIFY(m_server.listen());
    qputenv("PANEL_MIDDLEWARE", QByteArray("127.0.0.1:") + QByteArray::number(m_server.port()));
    manager()->init(&m_worker);
    m_worker.start();
    QTRY_VERIFY(isConnected());
    QCOMPARE(m_server.connectionsAccepted(), 1);
}

// Each case reads its own topic ReadsPerCase times, one reload period apart,
// the peer answering every read the same way (or not at all).
void TestPeerBehaviours::toleratedBehaviourCostsNoConnection_data()
{
    QTest::addColumn<int>("commandWord");
    QTest::addColumn<ScriptedReplyServer::Reply>("reply");
    QTest::addColumn<bool>("peerAnswers");
    QTest::addColumn<int>("readsSent");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("status");
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<int>("newConnections");

    const QJsonObject document{{"temp", 41}, {"fans", QJsonArray{1, 2}}};
    const QByteArray image = ScriptedReplyServer::replyImage(document, 0);

    QTest::newRow("bytes past the announced length, in the same write")
        << 0x0142 << ScriptedReplyServer::immediate(image + QByteArray("\x00\x00", 2)) << true << 3 << true << 0
        << document << 0;
    QTest::newRow("a whole second packet in the same write")
        << 0x0143 << ScriptedReplyServer::immediate(image + ScriptedReplyServer::replyImage(QJsonObject{{"x", 1}}, 0))
        << true << 3 << true << 0 << document << 0;
    QTest::newRow("reply in small pieces with short pauses")
        << 0x0144 << inPieces(image, 7, 15) << true << 3 << true << 0 << document << 0;

    QByteArray otherCommand = image;
    otherCommand[29] = char(0x07);
    otherCommand[30] = char(0x02);
    otherCommand[34] = char(0x05);
    QTest::newRow("command bytes differ from the request's")
        << 0x0145 << ScriptedReplyServer::immediate(otherCommand) << true << 3 << true << 0 << document << 0;
    QTest::newRow("body an empty array")
        << 0x0146 << ScriptedReplyServer::immediate(replyWithBody("[]", 0)) << true << 3 << true << 0
        << QJsonObject() << 0;
    QTest::newRow("body an object, not an array")
        << 0x0147 << ScriptedReplyServer::immediate(replyWithBody("{\"temp\": 41}", 0)) << true << 3 << true << 0
        << QJsonObject() << 0;
    QTest::newRow("status only, no body")
        << 0x0148 << ScriptedReplyServer::immediate(ScriptedReplyServer::replyImage(QJsonObject(), 16)) << true << 3
        << true << 16 << QJsonObject() << 0;
    // The missed reply costs one connection (a late reply must not answer
    // the next request); then the topic rests, and the next reads are not
    // sent at all.
    QTest::newRow("a topic that never answers")
        << 0x0149 << ScriptedReplyServer::Reply() << false << 1 << false << 0 << QJsonObject() << 1;
}

void TestPeerBehaviours::toleratedBehaviourCostsNoConnection()
{
    QFETCH(int, commandWord);
    QFETCH(ScriptedReplyServer::Reply, reply);
    QFETCH(bool, peerAnswers);
    QFETCH(int, readsSent);
    QFETCH(bool, valid);
    QFETCH(int, status);
    QFETCH(QJsonObject, object);
    QFETCH(int, newConnections);

    const int connectionsBefore = m_server.connectionsAccepted();
    const int requestsBefore = m_server.requests().size();
    int sent = 0;
    for (int i = 0; i < ReadsPerCase; ++i) {
        if (peerAnswers)
            m_server.queueReply(reply);
        const MiddlewareExchange::Reply result = read(commandWord, ReplyWaitMs);
        nowMs += ReloadPeriodMs;
        if (!result.sent) {
            QVERIFY(result.resting);
            continue;
        }
        ++sent;
        QCOMPARE(result.valid, valid);
        if (!valid)
            continue;
        QCOMPARE(result.status, status);
        QCOMPARE(ProtocolV4Pkg::parseBody(result.body), object);
    }
    QCOMPARE(sent, readsSent);
    QCOMPARE(m_server.requests().size() - requestsBefore, readsSent);
    QTRY_COMPARE(m_server.connectionsAccepted() - connectionsBefore, newConnections);
    QVERIFY(isConnected());
}

void TestPeerBehaviours::silentTopicIsAskedAgainAfterItsRestAndRecovers()
{
    const int silent = 0x0149;
    QVERIFY(!read(silent, ReplyWaitMs).sent);

    // Its rest over, the topic is asked again; a device answering again
    // ends the rest at once.
    nowMs += SilentTopicBackoff::FirstRestMs;
    const QJsonObject answer{{"back", true}};
    m_server.queueReply(ScriptedReplyServer::immediate(ScriptedReplyServer::replyImage(answer, 0)));
    const int connectionsBefore = m_server.connectionsAccepted();
    const MiddlewareExchange::Reply recovered = read(silent, ReplyWaitMs);
    QVERIFY(recovered.sent);
    QVERIFY(recovered.valid);
    QCOMPARE(ProtocolV4Pkg::parseBody(recovered.body), answer);
    m_server.queueReply(ScriptedReplyServer::immediate(ScriptedReplyServer::replyImage(answer, 0)));
    QVERIFY(read(silent, ReplyWaitMs).valid);
    QCOMPARE(m_server.connectionsAccepted(), connectionsBefore);
    QVERIFY2(logText().contains("topic 1/73 did not answer; next asked in 20 s"), logText().constData());
    QVERIFY(logText().contains("topic 1/73 answers again"));
}

void TestPeerBehaviours::restGrowsWithEachMissUpToItsLongest()
{
    qint64 clockMs = 0;
    SilentTopicBackoff backoff([&clockMs] { return clockMs; });
    const unsigned char screen2[4] = {0, 2, 0, 0};
    const unsigned char screen3[4] = {0, 3, 0, 0};
    const quint64 topic = SilentTopicBackoff::topic(0x0401, screen2);
    const quint64 otherScreen = SilentTopicBackoff::topic(0x0401, screen3);

    QVERIFY(backoff.mayAsk(topic));
    QList<qint64> rests;
    for (int miss = 0; miss < 4; ++miss) {
        rests.append(backoff.recordMiss(topic));
        QVERIFY(!backoff.mayAsk(topic));
        QVERIFY(backoff.mayAsk(otherScreen));
        clockMs += rests.last() - 1;
        QVERIFY(!backoff.mayAsk(topic));
        clockMs += 1;
        QVERIFY(backoff.mayAsk(topic));
    }
    QCOMPARE(rests, (QList<qint64>{20000, 40000, 45000, 45000}));

    QVERIFY(backoff.recordAnswer(topic));
    QVERIFY(!backoff.recordAnswer(topic));
    QCOMPARE(backoff.recordMiss(topic), SilentTopicBackoff::FirstRestMs);
}

void TestPeerBehaviours::cleanupTestCase()
{
    m_worker.quit();
    m_worker.wait();
}

QByteArray TestPeerBehaviours::logText() const
{
    QFile log(m_sysroot.logFile());
    log.open(QIODevice::ReadOnly);
    return log.readAll();
}

QTEST_GUILESS_MAIN(TestPeerBehaviours)
#include "tst_peerbehaviours.moc"
