// The link against peers that behave as a real device may: each behaviour
// the panel must tolerate, what the models get from it and how many new
// connections it costs; and, for the faults the panel must recover from, how
// soon every topic is fresh again once the device answers.
//
// The whole registry runs, with every model of the program, but time is the
// test's: the models' reload timers are stopped and their ticks given in
// virtual time, and every reply the peer leaves unanswered counts as the full
// reply wait of the device, whatever the shortened real wait.

#include "basemodel.h"
#include "deviceinitstatusmodel.h"
#include "middlewareexchange.h"
#include "modelmanager.h"
#include "protocolv4manager.h"
#include "repeatedmessagelimiter.h"
#include "scratchsysroot.h"
#include "scriptedreplyserver.h"
#include "silenttopicbackoff.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <limits>
#include <optional>

namespace {

// Virtual time: the test's own base plus a reply wait for every request the
// peer left unanswered since the base was last moved.
std::atomic<qint64> baseMs{0};
std::atomic<int> unanswered{0};
std::atomic<int> unansweredAtBase{0};

qint64 nowMs()
{
    return baseMs + qint64(MiddlewareExchange::NormalReplyWaitMs) * (unanswered - unansweredAtBase);
}

// Bytes of the Qt warnings the program wrote, which go beside its log.
std::atomic<qint64> warningBytes{0};
QtMessageHandler previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg) {
        warningBytes += message.toUtf8().size() + 1;
        return;
    }
    previousHandler(type, context, message);
}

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

bool retryPending()
{
    bool pending = false;
    QMetaObject::invokeMethod(manager(), [&] { pending = manager()->retryTimer()->isActive(); },
                              Qt::BlockingQueuedConnection);
    return pending;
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

int commandWordOf(const QByteArray &request)
{
    ProtocolV4Pkg::Header header;
    ProtocolV4Pkg::readHeader(request, &header);
    return header.Arg1;
}

// "1/14" or "1/2 (0 3 0 0)": command word and argument bytes.
QString topicOf(const QByteArray &request)
{
    ProtocolV4Pkg::Header header;
    ProtocolV4Pkg::readHeader(request, &header);
    QString name = QStringLiteral("%1/%2").arg(header.Arg1 >> 8).arg(header.Arg1 & 0xff);
    if (header.Arg2[0] || header.Arg2[1] || header.Arg2[2] || header.Arg2[3])
        name += QStringLiteral(" (%1 %2 %3 %4)")
                    .arg(header.Arg2[0])
                    .arg(header.Arg2[1])
                    .arg(header.Arg2[2])
                    .arg(header.Arg2[3]);
    return name;
}

constexpr int ReadsPerCase = 3;
constexpr int ReplyWaitMs = 300;
constexpr int ReloadPeriodMs = 3000;
// The real wait of the models' reads in the recovery cases; each one still
// counts as NormalReplyWaitMs of virtual time.
constexpr int ShortenedReplyWaitMs = 100;
const QString ProgressTopic = QStringLiteral("1/14");
const QString CommandPlayTopic = QStringLiteral("1/66");

// The peer of the recovery cases: answers every request of the models with
// an empty document unless a fault says otherwise, and records in virtual
// time what it was asked and what it answered. Used on the server's thread
// and, under its lock, by the test.
struct ScriptedPeer {
    enum class Fault { None, CloseAfterReply, AnswerNothing, LoseOneProgressReply, CommandPlayNeverAnswers };

    QMutex lock;
    Fault fault = Fault::None;
    // The command words of the link cases, left to the server's queue.
    QSet<int> queued;
    QHash<QString, QList<qint64>> asked;
    QHash<QString, QList<qint64>> answered;

    std::optional<ScriptedReplyServer::Reply> respond(const QByteArray &request)
    {
        QMutexLocker locker(&lock);
        if (queued.contains(commandWordOf(request)))
            return std::nullopt;
        const QString topic = topicOf(request);
        const qint64 at = nowMs();
        asked[topic].append(at);
        const bool lost = fault == Fault::AnswerNothing
                          || (fault == Fault::CommandPlayNeverAnswers && topic == CommandPlayTopic)
                          || (fault == Fault::LoseOneProgressReply && topic == ProgressTopic);
        if (lost) {
            if (fault == Fault::LoseOneProgressReply)
                fault = Fault::None;
            ++unanswered;
            return ScriptedReplyServer::Reply();
        }
        answered[topic].append(at);
        ScriptedReplyServer::Reply reply =
            ScriptedReplyServer::immediate(ScriptedReplyServer::replyImage(QJsonObject(), 0));
        reply.closeAfter = fault == Fault::CloseAfterReply;
        return reply;
    }
};

// What a recovery case measured, in virtual milliseconds.
struct Figures {
    qint64 heldMs = 0;
    int connections = 0;
    qint64 logBytes = 0;
    qint64 worstFreshMs = 0;       // from the device's first answer to every topic answered since
    qint64 longestStaleMs = 0;     // longest time any topic went unanswered while the fault held
    QString stalestTopic;
    qint64 longestProgressGapMs = 0; // between two answered progress reads
    qint64 longestAskGapMs = 0;    // between two reads of the never-answering topic asked
};

} // namespace

Q_DECLARE_METATYPE(ScriptedPeer::Fault)

class TestPeerBehaviours : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void toleratedBehaviourCostsNoConnection_data();
    void toleratedBehaviourCostsNoConnection();
    void silentTopicIsAskedAgainAfterItsRestAndRecovers();
    void restStartsWithTheSecondMissAndGrowsUpToItsLongest();
    void firstAnswerAfterASilenceOfEveryTopicEndsEveryRest();
    void recovery_data();
    void recovery();
    void cleanupTestCase();

private:
    struct Ticking {
        BaseModel *model;
        qint64 periodMs;
        qint64 nextTickMs;
    };

    QByteArray logText() const;
    qint64 loggedBytes() const;
    // Lets the registry's worker finish everything the last ticks and
    // connections set off.
    void settle();
    // Gives the models' reload ticks in virtual time for durationMs.
    void runFor(qint64 durationMs);
    Figures measure(ScriptedPeer::Fault fault, const QList<qint64> &holdsMs, qint64 afterMs);

    ScratchSysroot m_sysroot;
    QTemporaryDir m_workDir;
    ScriptedReplyServer m_server;
    ScriptedPeer m_peer;
    QList<Ticking> m_ticking;
    QSet<QString> m_topics;
};

void TestPeerBehaviours::initTestCase()
{
    QVERIFY(m_sysroot.installLoggerConfig());
    // The registry's file-backed models keep their files in the working directory.
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
    previousHandler = qInstallMessageHandler(countWarnings);
    MiddlewareExchange::silentTopics().setClock(nowMs);
    RepeatedMessageLimiter::shared().setClock(nowMs);
    {
        QMutexLocker locker(&m_peer.lock);
        for (int commandWord = 0x0142; commandWord <= 0x0149; ++commandWord)
            m_peer.queued.insert(commandWord);
    }
    m_server.setResponder([this](const QByteArray &request) { return m_peer.respond(request); });
    QVERIFY(m_server.listen());
    qputenv("PANEL_MIDDLEWARE", QByteArray("127.0.0.1:") + QByteArray::number(m_server.port()));

    // Reloads come from the test's virtual clock only.
    QCoreApplication::processEvents();
    ModelManager *registry = ModelManager::getInstance();
    for (const QString &name : registry->modelNames()) {
        auto *model = qobject_cast<BaseModel *>(registry->getModel(name));
        model->stopLoadDate();
        if (model->isFromMiddleWare() && model->monitorInterval() > 0)
            m_ticking.append({model, model->monitorInterval(), 0});
    }
    QCoreApplication::processEvents();

    registry->init();
    QTRY_VERIFY(registry->initStated());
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
    // Each missed reply costs one connection (a late reply must not answer
    // the next request). One miss may be a lost reply, so the topic is asked
    // again at its next reload; from the second miss in a row it rests, and
    // the next reads are not sent at all.
    QTest::newRow("a topic that never answers")
        << 0x0149 << ScriptedReplyServer::Reply() << false << 2 << false << 0 << QJsonObject() << 2;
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
    auto requestsOfTheCase = [&] {
        const QList<QByteArray> requests = m_server.requests();
        return int(std::count_if(requests.cbegin(), requests.cend(),
                                 [&](const QByteArray &request) { return commandWordOf(request) == commandWord; }));
    };
    const int requestsBefore = requestsOfTheCase();
    int sent = 0;
    for (int i = 0; i < ReadsPerCase; ++i) {
        if (peerAnswers)
            m_server.queueReply(reply);
        const MiddlewareExchange::Reply result = read(commandWord, ReplyWaitMs);
        baseMs += ReloadPeriodMs;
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
    QCOMPARE(requestsOfTheCase() - requestsBefore, readsSent);
    QTRY_COMPARE(m_server.connectionsAccepted() - connectionsBefore, newConnections);
    QVERIFY(isConnected());
    QVERIFY(!retryPending());
}

void TestPeerBehaviours::silentTopicIsAskedAgainAfterItsRestAndRecovers()
{
    const int silent = 0x0149;
    QVERIFY(!read(silent, ReplyWaitMs).sent);

    // Its rest over, the topic is asked again; a device answering again
    // ends the rest at once.
    baseMs += SilentTopicBackoff::FirstRestMs;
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
    QVERIFY2(logText().contains("topic 1/73 did not answer; asked again at its next reload"), logText().constData());
    QVERIFY(logText().contains("topic 1/73 did not answer; next asked in 20 s"));
    QVERIFY(logText().contains("topic 1/73 answers again"));
}

void TestPeerBehaviours::restStartsWithTheSecondMissAndGrowsUpToItsLongest()
{
    qint64 clockMs = 0;
    SilentTopicBackoff backoff([&clockMs] { return clockMs; });
    const unsigned char screen2[4] = {0, 2, 0, 0};
    const unsigned char screen3[4] = {0, 3, 0, 0};
    const quint64 topic = SilentTopicBackoff::topic(0x0401, screen2);
    const quint64 otherScreen = SilentTopicBackoff::topic(0x0401, screen3);

    // One lost reply: asked again at once.
    QCOMPARE(backoff.recordMiss(topic), qint64(0));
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

    QCOMPARE(backoff.recordAnswer(topic), SilentTopicBackoff::Answer::EndsRest);
    QCOMPARE(backoff.recordAnswer(topic), SilentTopicBackoff::Answer::Usual);
    QCOMPARE(backoff.recordMiss(topic), qint64(0));
}

void TestPeerBehaviours::firstAnswerAfterASilenceOfEveryTopicEndsEveryRest()
{
    qint64 clockMs = 0;
    SilentTopicBackoff backoff([&clockMs] { return clockMs; });
    const unsigned char none[4] = {0, 0, 0, 0};
    const quint64 status = SilentTopicBackoff::topic(0x0100, none);
    const quint64 progress = SilentTopicBackoff::topic(0x010E, none);
    const quint64 commands = SilentTopicBackoff::topic(0x0142, none);
    const quint64 language = SilentTopicBackoff::topic(0x0115, none);
    const quint64 screens = SilentTopicBackoff::topic(0x0400, none);

    // Two topics that never answer miss one after the other between the
    // other topics' answers: no sign of anything coming back.
    for (int round = 0; round < 3; ++round) {
        backoff.recordMiss(progress);
        backoff.recordMiss(commands);
        QCOMPARE(backoff.recordAnswer(status), SilentTopicBackoff::Answer::Usual);
    }
    QVERIFY(!backoff.mayAsk(progress));
    QVERIFY(!backoff.mayAsk(commands));

    // A short silence of the device: two topics that used to answer miss and
    // rest; a topic that was not asked meanwhile answers first.
    for (int miss = 0; miss < 2; ++miss) {
        backoff.recordMiss(language);
        backoff.recordMiss(screens);
    }
    QVERIFY(!backoff.mayAsk(language));
    QCOMPARE(backoff.recordAnswer(status), SilentTopicBackoff::Answer::EndsSilence);
    QVERIFY(backoff.mayAsk(language));
    QVERIFY(backoff.mayAsk(screens));
    QVERIFY(!backoff.mayAsk(progress));
    QVERIFY(!backoff.mayAsk(commands));

    // A long one: every topic asked misses and rests; one of them answering
    // is the device back, and nothing rests any longer.
    for (int miss = 0; miss < 2; ++miss) {
        backoff.recordMiss(status);
        backoff.recordMiss(screens);
    }
    QVERIFY(!backoff.mayAsk(status));
    QCOMPARE(backoff.recordAnswer(screens), SilentTopicBackoff::Answer::EndsSilence);
    QVERIFY(backoff.mayAsk(status));
    QVERIFY(backoff.mayAsk(progress));
    QVERIFY(backoff.mayAsk(commands));
    // A topic that goes on missing rests as long as it did before.
    QCOMPARE(backoff.recordMiss(commands), SilentTopicBackoff::LongestRestMs);
}

void TestPeerBehaviours::recovery_data()
{
    QTest::addColumn<ScriptedPeer::Fault>("fault");
    QTest::addColumn<QList<qint64>>("holdsMs");
    QTest::addColumn<qint64>("afterMs");

    // Held long enough for every rest to reach its longest, and ended at
    // different points of the rests.
    QTest::newRow("closes the connection after every reply")
        << ScriptedPeer::Fault::CloseAfterReply << QList<qint64>{60000} << qint64(15000);
    QTest::newRow("accepts and answers nothing, then answers again")
        << ScriptedPeer::Fault::AnswerNothing << QList<qint64>{47000, 71000, 97000, 123000} << qint64(30000);
    QTest::newRow("loses one reply of the upgrade progress")
        << ScriptedPeer::Fault::LoseOneProgressReply << QList<qint64>{3500, 4200, 5900} << qint64(20000);
    QTest::newRow("one topic never answers")
        << ScriptedPeer::Fault::CommandPlayNeverAnswers << QList<qint64>{300000} << qint64(60000);
}

void TestPeerBehaviours::recovery()
{
    QFETCH(ScriptedPeer::Fault, fault);
    QFETCH(QList<qint64>, holdsMs);
    QFETCH(qint64, afterMs);

    if (m_topics.isEmpty()) {
        // Every model may talk from here on, as after the boot screen.
        DeviceInitStatusModel::getInstance()->initComplete();
        {
            QMutexLocker locker(&m_peer.lock);
            m_peer.queued.clear();
        }
        MiddlewareExchange::setReadReplyWaitMs(ShortenedReplyWaitMs);
        const qint64 startMs = nowMs();
        for (Ticking &ticking : m_ticking)
            ticking.nextTickMs = startMs + ticking.periodMs;
        runFor(SilentTopicBackoff::LongestRestMs * 2);
        QMutexLocker locker(&m_peer.lock);
        for (auto it = m_peer.answered.cbegin(); it != m_peer.answered.cend(); ++it) {
            if (it.value().last() >= startMs)
                m_topics.insert(it.key());
        }
        QVERIFY2(m_topics.size() >= m_ticking.size(), qPrintable(QStringList(m_topics.values()).join(", ")));
    }

    const int logBefore = logText().size();
    const Figures figures = measure(fault, holdsMs, afterMs);
    const double minutes = figures.heldMs / 60000.0;
    const double connectionsPerMinute = figures.connections / minutes;
    const double logBytesPerMinute = figures.logBytes / minutes;
    qInfo("%s: %.1f new connections a minute, every topic fresh %.1f s after the device's first answer "
          "(worst), longest a topic went unanswered %.1f s (%s), longest progress gap %.1f s, "
          "log %.0f bytes a minute",
          QTest::currentDataTag(), connectionsPerMinute, figures.worstFreshMs / 1000.0,
          figures.longestStaleMs / 1000.0, qPrintable(figures.stalestTopic), figures.longestProgressGapMs / 1000.0,
          logBytesPerMinute);

    // No fault here is a failed connect: none waits for the retry.
    QVERIFY(!retryPending());
    QVERIFY(isConnected());
    QVERIFY(logBytesPerMinute < 64 * 1024);
    QVERIFY2(figures.worstFreshMs <= 10000, qPrintable(QString::number(figures.worstFreshMs)));
    switch (fault) {
    case ScriptedPeer::Fault::CloseAfterReply:
        // Every read gets its answer on a connection of its own, at its period.
        QVERIFY2(figures.longestStaleMs <= 10000, qPrintable(figures.stalestTopic));
        QVERIFY(!logText().mid(logBefore).contains("did not answer"));
        break;
    case ScriptedPeer::Fault::AnswerNothing:
        QVERIFY(connectionsPerMinute <= 30);
        break;
    case ScriptedPeer::Fault::LoseOneProgressReply:
        QCOMPARE(figures.connections, holdsMs.size());
        QVERIFY2(figures.longestProgressGapMs < 6000, qPrintable(QString::number(figures.longestProgressGapMs)));
        break;
    case ScriptedPeer::Fault::CommandPlayNeverAnswers:
        QVERIFY(connectionsPerMinute <= 2);
        // Still asked about once a minute, and the others keep their pace:
        // at most the reply wait of the topic's misses on top of a period.
        QVERIFY2(figures.longestAskGapMs <= 60000, qPrintable(QString::number(figures.longestAskGapMs)));
        QVERIFY2(figures.longestStaleMs <= 10000 + 2 * MiddlewareExchange::NormalReplyWaitMs,
                 qPrintable(figures.stalestTopic));
        break;
    case ScriptedPeer::Fault::None:
        break;
    }
}

Figures TestPeerBehaviours::measure(ScriptedPeer::Fault fault, const QList<qint64> &holdsMs, qint64 afterMs)
{
    Figures figures;
    for (const qint64 holdMs : holdsMs) {
        const qint64 heldFromMs = nowMs();
        const int connectionsBefore = m_server.connectionsAccepted();
        const qint64 logBefore = loggedBytes();
        {
            QMutexLocker locker(&m_peer.lock);
            m_peer.fault = fault;
        }
        runFor(holdMs);
        const qint64 endedAtMs = nowMs();
        figures.heldMs += endedAtMs - heldFromMs;
        figures.connections += m_server.connectionsAccepted() - connectionsBefore;
        figures.logBytes += loggedBytes() - logBefore;
        {
            QMutexLocker locker(&m_peer.lock);
            m_peer.fault = ScriptedPeer::Fault::None;
        }
        runFor(afterMs);

        QMutexLocker locker(&m_peer.lock);
        // The device answering again: the first answer, once the fault is
        // over, of a topic left unanswered while it held (of any topic when
        // none was); then the first answer of each topic from there on.
        auto answeredWithin = [this](const QString &topic, qint64 fromMs, qint64 toMs) {
            const QList<qint64> &times = m_peer.answered.value(topic);
            const auto it = std::lower_bound(times.cbegin(), times.cend(), fromMs);
            return it != times.cend() && *it <= toMs;
        };
        QSet<QString> leftUnanswered;
        for (auto it = m_peer.asked.cbegin(); it != m_peer.asked.cend(); ++it) {
            const auto asked = std::lower_bound(it.value().cbegin(), it.value().cend(), heldFromMs);
            if (asked != it.value().cend() && *asked <= endedAtMs && !answeredWithin(it.key(), heldFromMs, endedAtMs))
                leftUnanswered.insert(it.key());
        }
        qint64 firstAnswerMs = std::numeric_limits<qint64>::max();
        for (auto it = m_peer.answered.cbegin(); it != m_peer.answered.cend(); ++it) {
            if (!leftUnanswered.isEmpty() && !leftUnanswered.contains(it.key()))
                continue;
            const auto answer = std::lower_bound(it.value().cbegin(), it.value().cend(), endedAtMs);
            if (answer != it.value().cend())
                firstAnswerMs = std::min(firstAnswerMs, *answer);
        }
        for (const QString &topic : qAsConst(m_topics)) {
            const QList<qint64> &times = m_peer.answered.value(topic);
            // Answered since the fault ended: fresh, at the earliest when the device answered again.
            const auto fresh = std::lower_bound(times.cbegin(), times.cend(), endedAtMs);
            const qint64 freshMs = fresh == times.cend() ? std::numeric_limits<qint64>::max()
                                                         : std::max<qint64>(*fresh - firstAnswerMs, 0);
            figures.worstFreshMs = std::max(figures.worstFreshMs, freshMs);

            // Unanswered while the fault held: between answers, and from the
            // last answer before it.
            qint64 previousMs = -1;
            for (const qint64 at : times) {
                if (at > endedAtMs)
                    break;
                if (previousMs >= 0 && at >= heldFromMs && at - previousMs > figures.longestStaleMs) {
                    figures.longestStaleMs = at - previousMs;
                    figures.stalestTopic = topic;
                }
                previousMs = at;
            }
        }
        const QList<qint64> &progress = m_peer.answered.value(ProgressTopic);
        for (int i = 1; i < progress.size(); ++i) {
            if (progress[i] >= heldFromMs && progress[i - 1] <= endedAtMs + afterMs)
                figures.longestProgressGapMs = std::max(figures.longestProgressGapMs, progress[i] - progress[i - 1]);
        }
        const QList<qint64> &asked = m_peer.asked.value(CommandPlayTopic);
        for (int i = 1; i < asked.size(); ++i) {
            if (asked[i] >= heldFromMs && asked[i] <= endedAtMs)
                figures.longestAskGapMs = std::max(figures.longestAskGapMs, asked[i] - asked[i - 1]);
        }
    }
    return figures;
}

void TestPeerBehaviours::settle()
{
    for (int round = 0; round < 100; ++round) {
        const int requestsBefore = m_server.requests().size();
        const int connectionsBefore = m_server.connectionsAccepted();
        QMetaObject::invokeMethod(manager(), [] {}, Qt::BlockingQueuedConnection);
        QCoreApplication::processEvents();
        if (m_server.requests().size() == requestsBefore && m_server.connectionsAccepted() == connectionsBefore)
            return;
    }
}

void TestPeerBehaviours::runFor(qint64 durationMs)
{
    const qint64 endMs = nowMs() + durationMs;
    forever {
        settle();
        // The waits of the step just taken have passed.
        baseMs = nowMs();
        unansweredAtBase = unanswered.load();
        qint64 nextMs = std::numeric_limits<qint64>::max();
        for (const Ticking &ticking : qAsConst(m_ticking))
            nextMs = std::min(nextMs, ticking.nextTickMs);
        if (nextMs > endMs)
            break;
        baseMs = std::max(baseMs.load(), nextMs);
        // A timer that ticked again while the worker was busy asks once.
        for (Ticking &ticking : m_ticking) {
            if (ticking.nextTickMs > baseMs)
                continue;
            emit ticking.model->requestLoad();
            while (ticking.nextTickMs <= baseMs)
                ticking.nextTickMs += ticking.periodMs;
        }
    }
    baseMs = std::max(baseMs.load(), endMs);
}

void TestPeerBehaviours::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

QByteArray TestPeerBehaviours::logText() const
{
    QFile log(m_sysroot.logFile());
    log.open(QIODevice::ReadOnly);
    return log.readAll();
}

qint64 TestPeerBehaviours::loggedBytes() const
{
    return QFileInfo(m_sysroot.logFile()).size() + warningBytes;
}

QTEST_GUILESS_MAIN(TestPeerBehaviours)
#include "tst_peerbehaviours.moc"
