/*
 * Tests BaseModel through ProbeModel, a subclass that exposes its store copy, its ack and its
 * reload timer. initTestCase points the shared protocol link at a FakeMiddleware on a local port
 * and waits for the connection. Models built with fromWhere 1 read and write through that fake;
 * the cases script its replies and inspect the requests it records. Models built with fromWhere 0
 * use JSON files in a temporary working directory. A read updates the store copy at once, but
 * json() changes only once the event loop has run, so many cases call processEvents between the
 * two checks.
 */
#include "basemodel.h"
#include "fakemiddleware.h"
#include "protocolv4manager.h"
#include "scratchsysroot.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <thread>

namespace {
// The command word the fake is scripted on and its requests are filtered by; the constructor
// stores it as Arg1.
constexpr int ProbeCommandWord = 0x7F01;
// The state several cases put into both copies, so that an adopted reply can be told apart from an
// ignored one.
const QJsonObject StoredState{{"a", 1}};

// Returns an empty object when the file is missing or does not hold a JSON object, so a comparison
// fails instead of crashing.
QJsonObject readJsonFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}
} // namespace

// A model with test access to its parameters and copies.
class ProbeModel : public BaseModel
{
    Q_OBJECT
public:
    // The cases pass 1 for the fake Middleware and 0 for the file fileName.
    // neitherStoreReadsNothingAndFailsWrites shows that 2 reaches neither.
    explicit ProbeModel(int from, const QString &fileName = QString())
    {
        _className = QStringLiteral("ProbeModel");
        fromWhere = from;
        Arg1 = ProbeCommandWord;
        Arg2[1] = 7;
        // With canWork true, this model may talk before initCompleted is set;
        // middlewareAccessBeforeInitialisation clears it to test that gate.
        canWork = true;
        _fileName = fileName;
    }

    // initCompleted is static and so shared by every model; cleanup() resets it after each case.
    static void setInitCompleted(bool value) { initCompleted = value; }
    void setCanWork(bool value) { canWork = value; }
    int lastAck() const { return ack; }
    QJsonObject storeState() const { return _rawJson; }
    void setBothCopies(const QJsonObject &json)
    {
        _rawJson = json;
        _buffJson = json;
    }
    // What the reload timer does when it fires.
    void tick()
    {
        // Sends the timer a QTimerEvent carrying its own id, so its timeout handling runs at once
        // instead of after the interval. The const_cast is needed because monitorTimer() returns a
        // const reference.
        auto &timer = const_cast<QTimer &>(monitorTimer());
        QTimerEvent event(timer.timerId());
        QCoreApplication::sendEvent(&timer, &event);
    }

    // Records every object the base class hands on, so the cases can see which replies reached
    // loadModel and in what order.
    void loadModel(const QJsonObject &json) override { loaded.append(json); }
    QList<QJsonObject> loaded;
};

class TestBaseModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void metaObjectInterface();
    void middlewareRead_data();
    void middlewareRead();
    void statusTravelsWithItsDocument();
    void replyProblemsLoggedOncePerChange();
    void repeatedReplies();
    void syncDisabledKeepsWorkingCopy();
    void middlewareAccessBeforeInitialisation_data();
    void middlewareAccessBeforeInitialisation();
    void neitherStoreReadsNothingAndFailsWrites();
    void flush_data();
    void flush();
    void flushOnAnotherThreadNotifiesOnModelThread();
    void flushesFromTwoThreadsLeaveTheFileAtTheLastEdit();
    void defaultFileCopiedWritable();
    void fileReadFailures_data();
    void fileReadFailures();
    void unreadableFileReplacedByDefault_data();
    void unreadableFileReplacedByDefault();
    void fileWriteIsAtomic();
    void reloadSeesAFileChangedToTheSameSize_data();
    void reloadSeesAFileChangedToTheSameSize();
    void reloadTimer_data();
    void reloadTimer();
    void oneReloadRequestPerTickAfterPausing();

private:
    void reconnect();
    QByteArray logText() const;

    ScratchSysroot m_sysroot;
    QTemporaryDir m_workDir;
    FakeMiddleware m_middleware;
};

void TestBaseModel::initTestCase()
{
    QVERIFY(m_sysroot.installLoggerConfig());
    // Model files live in the working directory.
    QVERIFY(m_workDir.isValid());
    // Relative file names are resolved here, which is why the expected warnings read
    // "./Name.json".
    QVERIFY(QDir::setCurrent(m_workDir.path()));
    QVERIFY(m_middleware.listen());
    qputenv("PANEL_MIDDLEWARE", QByteArray("127.0.0.1:") + QByteArray::number(m_middleware.port()));
    // The exchanges run on this thread; the fake Middleware answers from its own.
    ProtocolV4Manager *link = ProtocolV4Manager::getInstance();
    QSignalSpy connected(link, &ProtocolV4Manager::connected);
    link->init(QThread::currentThread());
    // Every later case depends on this connection; if it fails, the run stops before any model is
    // built.
    QVERIFY(connected.wait(5000));
}

// Runs after every test function and data row, so no scripted reply or recorded request carries
// over into the next case.
void TestBaseModel::cleanup()
{
    ProbeModel::setInitCompleted(false);
    m_middleware.clearScripts();
    m_middleware.clearRequests();
}

// Called after a case has had the fake close the connection, so the cases after it find the link
// connected.
void TestBaseModel::reconnect()
{
    ProtocolV4Manager *link = ProtocolV4Manager::getInstance();
    QSignalSpy connected(link, &ProtocolV4Manager::connected);
    link->tryConnect();
    QVERIFY(connected.wait(5000));
}

// The log file is shared by all cases, so callers count a message before and after a step, or
// slice off what was there before. A log that cannot be opened reads as empty.
QByteArray TestBaseModel::logText() const
{
    QFile log(m_sysroot.logFile());
    log.open(QIODevice::ReadOnly);
    return log.readAll();
}

void TestBaseModel::metaObjectInterface()
{
    // Starting at methodOffset skips QObject's own methods, so the list holds exactly what
    // BaseModel declares, in order. Any method added, removed, renamed or moved fails this
    // comparison.
    const QMetaObject &meta = BaseModel::staticMetaObject;
    QStringList methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods << QString::fromLatin1(meta.method(i).methodSignature());
    const QStringList expected{
        "sigWriteJsonToMiddleWare(int,int,int,int,int,int,QJsonObject)",
        "sigWriteJsonToMiddleWareCallBack(int,int,int,int,int,int,QJsonObject,QObject*)",
        "sigflush(QObject*)",
        "sigWriteNotSent(int,int)",
        "dataChanged()",
        "requestLoad()",
        "completed()",
        "revertSignal()",
        "closeLoad()",
        "revert()",
        "json()",
        "setJson(QJsonObject)",
        "_flush()",
        "onCompleted()",
        "onCloseLoad()",
        "enableSync()",
        "disableSync()",
        "flush()",
        "flushImmediately()",
        "load()",
        "stopLoadDate()",
        "startLoadData()",
    };
    QCOMPARE(methods, expected);
    // BaseModel has exactly one property of its own, json, and dataChanged is its notify signal.
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), 1);
    const QMetaProperty json = meta.property(meta.propertyOffset());
    QCOMPARE(json.name(), "json");
    QCOMPARE(json.notifySignal().name(), QByteArray("dataChanged"));
}

void TestBaseModel::middlewareRead_data()
{
    // adopted tells whether the reply replaces the store copy. An empty object counts only with
    // status 16, and a reply equal to the stored state is no news.
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("adopted");

    QTest::newRow("changed object") << QJsonObject{{"a", 2}} << 0 << true;
    QTest::newRow("changed object, other status") << QJsonObject{{"a", 2}} << 10 << true;
    QTest::newRow("empty object, status 16") << QJsonObject() << 16 << true;
    QTest::newRow("empty object, status 0") << QJsonObject() << 0 << false;
    QTest::newRow("identical object") << StoredState << 0 << false;
}

void TestBaseModel::middlewareRead()
{
    QFETCH(QJsonObject, reply);
    QFETCH(int, status);
    QFETCH(bool, adopted);

    ProbeModel model(1);
    model.setBothCopies(StoredState);
    m_middleware.setReply(ProbeCommandWord, reply, status);
    QSignalSpy reverts(&model, &BaseModel::revertSignal);
    QSignalSpy changes(&model, &BaseModel::dataChanged);

    // One load() sends one request; the assertions below check what was sent and what was kept.
    QCOMPARE(model.load(), 0);

    const QList<FakeMiddleware::Request> requests = m_middleware.requestsFor(ProbeCommandWord);
    QCOMPARE(requests.size(), 1);
    // A read goes out as code 0, corvoCode 1, with no JSON body. flush() checks that a write uses
    // code 1, corvoCode 2 and the same argument bytes.
    QCOMPARE(requests[0].code, 0);
    QCOMPARE(requests[0].corvoCode, 1);
    QCOMPARE(requests[0].argumentBytes, QByteArray("\x00\x07\x00\x00", 4));
    QVERIFY(requests[0].json.isEmpty());
    QCOMPARE(reverts.count(), adopted ? 1 : 0);
    QCOMPARE(model.storeState(), adopted ? reply : StoredState);
    // The working copy follows on the model's thread, through the event loop.
    QCOMPARE(model.json(), StoredState);
    // Running the event loop delivers the update that brings json(), ack and dataChanged in line
    // with the store copy.
    QCoreApplication::processEvents();
    QCOMPARE(model.json(), adopted ? reply : StoredState);
    // ack moves only with an adopted reply; otherwise it keeps its initial 0.
    QCOMPARE(model.lastAck(), adopted ? status : 0);
    QCOMPARE(changes.count(), adopted ? 1 : 0);
    // Only an adopted reply reaches loadModel.
    QCOMPARE(model.loaded, adopted ? QList<QJsonObject>{reply} : QList<QJsonObject>());
}

// The screens read ack next to the working copy, on the model's thread, while
// the worker thread may already have read a newer reply.
void TestBaseModel::statusTravelsWithItsDocument()
{
    ProbeModel model(1);
    QSignalSpy changes(&model, &BaseModel::dataChanged);
    const QJsonObject limited{{"limited", true}};
    const QJsonObject full{{"slotList", QJsonArray{1, 2}}};

    // The first reply is a limited object with status 10.
    m_middleware.setReply(ProbeCommandWord, limited, 10);
    model.load();
    QCoreApplication::processEvents();
    QCOMPARE(model.json(), limited);
    QCOMPARE(model.lastAck(), 10);

    m_middleware.setReply(ProbeCommandWord, full, 0);
    model.load();
    // Before the event loop runs, json() and lastAck() still show the earlier pair, so a new
    // status never appears beside an old document.
    QCOMPARE(model.json(), limited);
    QCOMPARE(model.lastAck(), 10);
    QCoreApplication::processEvents();
    QCOMPARE(model.json(), full);
    QCOMPARE(model.lastAck(), 0);

    // A new status alone is news too.
    m_middleware.setReply(ProbeCommandWord, full, 12);
    model.load();
    QCoreApplication::processEvents();
    QCOMPARE(model.lastAck(), 12);
    // dataChanged fired three times, but loadModel ran only twice: the third reply changed only
    // the status, and loadModel receives documents, not statuses.
    QCOMPARE(changes.count(), 3);
    QCOMPARE(model.loaded, (QList<QJsonObject>{limited, full}));
}

void TestBaseModel::replyProblemsLoggedOncePerChange()
{
    ProbeModel model(1);
    const QByteArray refused = "ProbeModel: read answered with status 20";
    const QByteArray normal = "ProbeModel: read answered normally again";
    const QByteArray notJson = "ProbeModel: reply body of 9 bytes is not JSON";
    // Counting against the log's existing content keeps earlier cases' lines out of the result.
    const int refusedBefore = logText().count(refused);
    const int normalBefore = logText().count(normal);
    const int notJsonBefore = logText().count(notJson);

    m_middleware.setReply(ProbeCommandWord, StoredState, 20);
    // Three reads refused with status 20 add the refusal to the log only once.
    for (int i = 0; i < 3; ++i)
        model.load();
    QCOMPARE(logText().count(refused), refusedBefore + 1);

    m_middleware.setReply(ProbeCommandWord, StoredState, 16);
    // Status 16 ends the refused run and is logged once as normal again.
    model.load();
    QCOMPARE(logText().count(normal), normalBefore + 1);

    m_middleware.setReply(ProbeCommandWord, StoredState, 0);
    // The fake now sends a 9-byte body that is not JSON. Three such reads log it once, the earlier
    // refusal is not logged again, and the store copy is kept.
    m_middleware.setBehaviour(ProbeCommandWord, FakeMiddleware::Behaviour::NotJson);
    for (int i = 0; i < 3; ++i)
        model.load();
    QCOMPARE(logText().count(notJson), notJsonBefore + 1);
    QCOMPARE(logText().count(refused), refusedBefore + 1);
    QCOMPARE(model.storeState(), StoredState);
}

// Replies repeating the bytes of an earlier one are not decoded again; what the
// model holds and signals must be exactly what decoding them would give.
void TestBaseModel::repeatedReplies()
{
    ProbeModel model(1);
    QSignalSpy reverts(&model, &BaseModel::revertSignal);
    const QJsonObject first{{"a", 1}, {"list", QJsonArray{1, 2}}};
    const QJsonObject second{{"a", 2}};

    auto loadAndSettle = [&] {
        model.load();
        QCoreApplication::processEvents();
    };

    m_middleware.setReply(ProbeCommandWord, first);
    loadAndSettle();
    QCOMPARE(reverts.count(), 1);
    QCOMPARE(model.json(), first);

    // The same bytes again: no revertSignal, and the store copy is unchanged.
    loadAndSettle();
    QCOMPARE(reverts.count(), 1);
    QCOMPARE(model.storeState(), first);

    m_middleware.setReply(ProbeCommandWord, second);
    loadAndSettle();
    QCOMPARE(reverts.count(), 2);
    QCOMPARE(model.json(), second);

    // A write makes the written object the store copy; the Middleware then
    // still sending the bytes read before the write is a change back.
    const QJsonObject edit{{"a", 3}};
    // _flush writes through the fake, and the edit becomes the store copy without any read.
    model.setJson(edit);
    QCOMPARE(model._flush(), 0);
    QCOMPARE(model.storeState(), edit);
    // The next read returns second's bytes. They differ from the new store copy, so they count as
    // a change back, even though they repeat an earlier reply.
    loadAndSettle();
    QCOMPARE(reverts.count(), 3);
    QCOMPARE(model.storeState(), second);
    QCOMPARE(model.json(), second);

    // The same bytes with another status: an empty state counts only with 16.
    m_middleware.setReply(ProbeCommandWord, QJsonObject(), 0);
    loadAndSettle();
    QCOMPARE(reverts.count(), 3);
    QCOMPARE(model.storeState(), second);
    m_middleware.setReply(ProbeCommandWord, QJsonObject(), 16);
    loadAndSettle();
    QCOMPARE(reverts.count(), 4);
    QCOMPARE(model.lastAck(), 16);
    QCOMPARE(model.json(), QJsonObject());

    // A model not syncing still takes the store copy, and a repeat then
    // changes nothing more.
    m_middleware.setReply(ProbeCommandWord, first);
    // With sync off, the store copy still follows the reply (first), but json() keeps the empty
    // object and no revertSignal fires. The repeated read changes nothing.
    model.disableSync();
    loadAndSettle();
    loadAndSettle();
    QCOMPARE(reverts.count(), 4);
    QCOMPARE(model.storeState(), first);
    QCOMPARE(model.json(), QJsonObject());

    // loadModel saw first; second; second again after the write; and the empty object with status
    // 16. It did not see the repeats, the empty reply with status 0, or the replies read while
    // sync was off.
    QCOMPARE(model.loaded, (QList<QJsonObject>{first, second, second, QJsonObject()}));
}

void TestBaseModel::syncDisabledKeepsWorkingCopy()
{
    ProbeModel model(1);
    model.setBothCopies(StoredState);
    const QJsonObject changed{{"a", 3}};
    m_middleware.setReply(ProbeCommandWord, changed);
    QSignalSpy changes(&model, &BaseModel::dataChanged);

    model.disableSync();
    model.load();
    QCoreApplication::processEvents();
    QCOMPARE(model.storeState(), changed);
    QCOMPARE(model.json(), StoredState);
    QCOMPARE(changes.count(), 0);

    // revert() copies the store copy into the working copy and emits dataChanged once; this is how
    // changes read while sync was off come through.
    model.revert();
    QCOMPARE(model.json(), changed);
    QCOMPARE(changes.count(), 1);
}

void TestBaseModel::middlewareAccessBeforeInitialisation_data()
{
    // talks tells whether load() and _flush() reach the fake. A model with canWork set talks
    // before initCompleted; any other model waits for it.
    QTest::addColumn<bool>("early");
    QTest::addColumn<bool>("initialised");
    QTest::addColumn<bool>("talks");

    QTest::newRow("early model before initialisation") << true << false << true;
    QTest::newRow("other model before initialisation") << false << false << false;
    QTest::newRow("other model after initialisation") << false << true << true;
}

void TestBaseModel::middlewareAccessBeforeInitialisation()
{
    QFETCH(bool, early);
    QFETCH(bool, initialised);
    QFETCH(bool, talks);

    ProbeModel model(1);
    model.setCanWork(early);
    ProbeModel::setInitCompleted(initialised);
    const QJsonObject reply{{"rate", 100}};
    m_middleware.setReply(ProbeCommandWord, reply);

    model.load();
    // A model that may not talk leaves the store copy at its initial empty object.
    QCOMPARE(model.storeState(), talks ? reply : QJsonObject());

    model.setJson(QJsonObject{{"rate", 5}});
    if (!talks)
        QTest::ignoreMessage(QtWarningMsg, "ProbeModel writeLowLevel failure.");
    // A model that may not talk fails the write with -1 and a warning. A model that talks sends
    // two requests, one read and one write.
    QCOMPARE(model._flush(), talks ? 0 : -1);
    QCOMPARE(m_middleware.requestsFor(ProbeCommandWord).size(), talks ? 2 : 0);
    // The working copy keeps the edit either way, so it can still be flushed once talking is
    // allowed.
    QCOMPARE(model.json(), QJsonObject({{"rate", 5}}));
}

void TestBaseModel::neitherStoreReadsNothingAndFailsWrites()
{
    ProbeModel model(2, QStringLiteral("DeviceGeneral.json"));
    model.setBothCopies(StoredState);
    // With fromWhere 2, readLowLevel gives an empty object, yet load() does not adopt it: the
    // store copy stays StoredState.
    QCOMPARE(model.readLowLevel(), QJsonObject());
    model.load();
    QCOMPARE(model.storeState(), StoredState);

    model.setJson(QJsonObject{{"a", 9}});
    QTest::ignoreMessage(QtWarningMsg, "ProbeModel writeLowLevel failure.");
    QCOMPARE(model._flush(), -1);
    QCOMPARE(model.storeState(), StoredState);
    QCOMPARE(model.json(), QJsonObject({{"a", 9}}));
    QVERIFY(m_middleware.requests().isEmpty());
}

void TestBaseModel::flush_data()
{
    // edited decides whether there is anything to send. replies false makes the fake drop the
    // connection, which fails the write with -1 and logs both the receive failure and the write
    // failure.
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("replyStatus");
    QTest::addColumn<bool>("replies");
    QTest::addColumn<int>("result");

    // With no edits, both copies agree, so _flush sends nothing and still returns 0.
    QTest::newRow("no edits") << false << 0 << true << 0;
    QTest::newRow("edited, status 0") << true << 0 << true << 0;
    // A write acknowledged with a status other than 0 still counts as written.
    QTest::newRow("edited, other status still written") << true << 5 << true << 0;
    QTest::newRow("edited, no reply") << true << 0 << false << -1;
}

void TestBaseModel::flush()
{
    QFETCH(bool, edited);
    QFETCH(int, replyStatus);
    QFETCH(bool, replies);
    QFETCH(int, result);

    ProbeModel model(1);
    model.setBothCopies(StoredState);
    const QJsonObject edit{{"a", 1}, {"b", "two"}};
    QSignalSpy changes(&model, &BaseModel::dataChanged);
    if (edited) {
        // The property write replaces the working copy and emits nothing.
        QVERIFY(model.setProperty("json", edit));
        QCOMPARE(changes.count(), 0);
    }
    if (replies) {
        m_middleware.setReply(ProbeCommandWord, QJsonObject(), replyStatus);
    } else {
        m_middleware.setBehaviour(ProbeCommandWord, FakeMiddleware::Behaviour::CloseConnection);
        QTest::ignoreMessage(QtWarningMsg, "recv ProbeModel failure");
        QTest::ignoreMessage(QtWarningMsg, "ProbeModel writeLowLevel failure.");
    }

    QCOMPARE(model._flush(), result);

    const QList<FakeMiddleware::Request> requests = m_middleware.requestsFor(ProbeCommandWord);
    // Only an edited model sends a request.
    QCOMPARE(requests.size(), edited ? 1 : 0);
    if (edited) {
        QCOMPARE(requests[0].code, 1);
        QCOMPARE(requests[0].corvoCode, 2);
        QCOMPARE(requests[0].argumentBytes, QByteArray("\x00\x07\x00\x00", 4));
        QCOMPARE(requests[0].json, edit);
    }
    // The store copy takes the edit, and dataChanged fires once, only when the write succeeded. A
    // failed write keeps the edit in the working copy only.
    const bool written = edited && result == 0;
    QCOMPARE(model.storeState(), written ? edit : StoredState);
    QCOMPARE(model.json(), edited ? edit : StoredState);
    QCOMPARE(changes.count(), written ? 1 : 0);
    // The dropped connection must be reopened before the next case.
    if (!replies)
        reconnect();
}

void TestBaseModel::flushOnAnotherThreadNotifiesOnModelThread()
{
    // A file model is flushed from a std::thread.
    ProbeModel model(0, QStringLiteral("flushthread.json"));
    model.setJson(QJsonObject{{"a", 4}});
    QThread *notifiedOn = nullptr;
    // DirectConnection runs the lambda on whichever thread emits, so the recorded thread shows
    // where dataChanged was raised.
    connect(&model, &BaseModel::dataChanged, this, [&notifiedOn] { notifiedOn = QThread::currentThread(); },
            Qt::DirectConnection);

    int result = -1;
    std::thread worker([&model, &result] { result = model._flush(); });
    worker.join();

    QCOMPARE(result, 0);
    // QTRY_VERIFY runs the event loop until the notification, queued to the model's thread,
    // arrives.
    QTRY_VERIFY(notifiedOn != nullptr);
    QCOMPARE(notifiedOn, QThread::currentThread());
}

void TestBaseModel::flushesFromTwoThreadsLeaveTheFileAtTheLastEdit()
{
    // The registry's worker flushes a model while a screen flushes the same
    // model on the GUI thread. Whatever order they finish in, once both are
    // done the file holds the working copy: a file left one edit behind while
    // both copies agree would never be written again.
    ProbeModel model(0, QStringLiteral("twothreads.json"));
    // Over many rounds, the two threads interleave their setValue and _flush calls in different
    // orders.
    const QString path = QDir::current().filePath(QStringLiteral("twothreads.json"));
    for (int round = 1; round <= 300; ++round) {
        std::thread worker([&model, round] {
            model.setValue(QStringLiteral("worker"), round);
            model._flush();
        });
        model.setValue(QStringLiteral("gui"), round);
        model._flush();
        worker.join();
        const QJsonObject working = model.json();
        // The worker's key must survive in the working copy, not be lost to the GUI thread's
        // flush.
        QCOMPARE(working.value("worker").toInt(), round);
        // The file, the working copy and the store copy must all agree at the end of each round.
        QVERIFY2(readJsonFile(path) == working, qPrintable(QStringLiteral("round %1").arg(round)));
        QCOMPARE(model.storeState(), working);
    }
}

void TestBaseModel::defaultFileCopiedWritable()
{
    const QString fileName = QStringLiteral("DeviceGeneral.json");
    QFile::remove(fileName);
    ProbeModel model(0, fileName);

    // With the file removed, load() copies the resource default into the working directory, makes
    // the copy owner-writable, and adopts it.
    model.load();

    QVERIFY(QFile::exists(fileName));
    QVERIFY(QFile::permissions(fileName) & QFileDevice::WriteOwner);
    // Requiring a key keeps the comparisons below from passing between two empty objects, which is
    // what readJsonFile returns on failure.
    const QJsonObject defaults = readJsonFile(":/test-json/" + fileName);
    QVERIFY(defaults.contains("name"));
    QCOMPARE(readJsonFile(fileName), defaults);
    QCOMPARE(model.storeState(), defaults);
    QCoreApplication::processEvents();
    QCOMPARE(model.json(), defaults);

    // The copy can be written back.
    model.setValue("name", "Panel");
    QCOMPARE(model._flush(), 0);
    QCOMPARE(readJsonFile(fileName).value("name").toString(), QStringLiteral("Panel"));
}

void TestBaseModel::fileReadFailures_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");

    // A missing file and an empty file name each log a warning. The corrupt and non-object rows
    // expect no particular message, and none of these files has a default to fall back on.
    QTest::newRow("missing file without default")
        << "NoSuchModel.json" << QByteArray() << "open the json file(./NoSuchModel.json) for read failure";
    QTest::newRow("corrupt file without default") << "corrupt.json" << QByteArray("{\"a\": ") << QString();
    QTest::newRow("not an object, without default") << "array.json" << QByteArray("[1, 2]") << QString();
    QTest::newRow("no file name") << QString() << QByteArray() << "class ProbeModel not set the json file.";
}

void TestBaseModel::fileReadFailures()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);

    // Rows with content write it first; the other rows rely on the file being absent.
    if (!content.isEmpty()) {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    ProbeModel model(0, fileName);
    model.setBothCopies(StoredState);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    model.load();

    // Every failure keeps both copies at StoredState instead of clearing them.
    QCOMPARE(model.storeState(), StoredState);
    QCoreApplication::processEvents();
    QCOMPARE(model.json(), StoredState);
}

void TestBaseModel::unreadableFileReplacedByDefault_data()
{
    QTest::addColumn<QByteArray>("content");

    const QByteArray saved = QJsonDocument(QJsonObject{{"ScreenSaverTimeout", 300},
                                                       {"ScreenBrightness", 40},
                                                       {"allScreenBrightness", 70}})
                                 .toJson(QJsonDocument::Indented);
    // Four contents that are not a JSON object: half a saved document, binary bytes, nothing, and
    // an array.
    QTest::newRow("truncated") << saved.left(saved.size() / 2);
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not an object") << QByteArray("[300, 40]");
}

// A file that cannot be read must not leave the model empty: the next flush
// would then write only the keys edited since and lose every other setting.
void TestBaseModel::unreadableFileReplacedByDefault()
{
    QFETCH(QByteArray, content);
    const QString fileName = QStringLiteral("Config.json");
    // Removing Config.json and any files set aside by earlier rows means exactly one set-aside
    // file is found below.
    for (const QString &old : QDir().entryList({fileName + "*"}, QDir::Files))
        QVERIFY(QFile::remove(old));
    {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // logBefore lets the check read only the lines this load adds.
    const QByteArray logBefore = logText();

    ProbeModel model(0, fileName);
    model.load();
    QCoreApplication::processEvents();

    const QJsonObject defaults = readJsonFile(":/test-json/" + fileName);
    // At least three keys, so a flush that lost keys would show in the final comparison.
    QVERIFY(defaults.size() >= 3);
    QCOMPARE(model.json(), defaults);
    // The unreadable file is kept byte for byte beside the model file, under a .unreadable- name.
    const QStringList aside = QDir().entryList({fileName + ".unreadable-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(aside.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);
    const QByteArray logged = logText().mid(logBefore.size());
    QVERIFY2(logged.contains("model file ./Config.json is unreadable (") && logged.contains("kept as ./" + aside.first().toUtf8())
                 && logged.contains("model file ./Config.json replaced by its default"),
             logged.constData());

    // The flushed file must hold every default plus the one edit, proving that the model adopted
    // the whole default.
    model.setValue("ScreenBrightness", 55);
    QCOMPARE(model._flush(), 0);
    QJsonObject expected = defaults;
    expected.insert("ScreenBrightness", 55);
    QCOMPARE(readJsonFile(fileName), expected);
}

void TestBaseModel::fileWriteIsAtomic()
{
    const QString fileName = QStringLiteral("atomic.json");
    const QByteArray previous = QJsonDocument(StoredState).toJson(QJsonDocument::Indented);
    {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(previous);
    }
    ProbeModel model(0, fileName);
    model.load();
    QCoreApplication::processEvents();
    QJsonObject edit = model.json();
    edit.insert("text", QString(200, QLatin1Char('x')));
    model.setJson(edit);

    // The disk "fills up" after a few bytes of the new text.
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // A write past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. Ignoring
    // the signal makes the write fail with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    // A 16-byte limit is far below the 200-character text, so writing the new content fails part
    // way.
    tiny.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    QTest::ignoreMessage(QtWarningMsg, "ProbeModel writeLowLevel failure.");
    const int failed = model._flush();
    // The limit and the handler are restored before any check, so a failed QCOMPARE cannot leave
    // them in place for later cases.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(failed, -1);
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), previous);
    file.close();
    // Only atomic.json remains, hidden files included, so no temporary or partial file was left
    // behind.
    QCOMPARE(QDir().entryList({"atomic.json*"}, QDir::Files | QDir::Hidden), QStringList{fileName});
    // The edit stays in the working copy, and once the limit is lifted the same flush succeeds.
    QCOMPARE(model.json(), edit);

    QCOMPARE(model._flush(), 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QJsonDocument(edit).toJson(QJsonDocument::Indented));
}

void TestBaseModel::reloadSeesAFileChangedToTheSameSize_data()
{
    QTest::addColumn<bool>("inPlace");
    // The panel's own writes and most editors replace the file.
    QTest::newRow("replaced") << false;
    // A writer that rewrites the same file, later.
    QTest::newRow("rewritten in place") << true;
}

void TestBaseModel::reloadSeesAFileChangedToTheSameSize()
{
    QFETCH(bool, inPlace);
    const QString fileName = QStringLiteral("samesize.json");
    // text("aaaa") and text("bbbb") serialise to the same number of bytes, so a reload that
    // compared only sizes would miss the change.
    const auto text = [](const char *value) {
        return QJsonDocument(QJsonObject{{"value", QString::fromLatin1(value)}}).toJson();
    };
    {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text("aaaa"));
    }
    ProbeModel model(0, fileName);
    model.load();
    // Unchanged, the file gives the state it gave.
    model.load();
    QCOMPARE(model.storeState().value("value").toString(), QStringLiteral("aaaa"));

    // The in-place writer rewrites the same file. Its modification time is then set one second
    // after the time read before the write, so it differs from the time the model last saw. The
    // file is reopened because setFileTime needs an open file.
    if (inPlace) {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime readAt = file.fileTime(QFileDevice::FileModificationTime);
        file.write(text("bbbb"));
        file.close();
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(readAt.addSecs(1), QFileDevice::FileModificationTime));
    } else {
        // QSaveFile writes a temporary file and renames it over samesize.json on commit.
        QSaveFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text("bbbb"));
        QVERIFY(file.commit());
    }
    model.load();
    QCOMPARE(model.storeState().value("value").toString(), QStringLiteral("bbbb"));
    QFile::remove(fileName);
}

void TestBaseModel::reloadTimer_data()
{
    // Period 0 leaves the timer stopped, and a paused model stops it whatever the period.
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("running");

    QTest::newRow("default period") << 3000 << false << true;
    QTest::newRow("other period") << 10000 << false << true;
    QTest::newRow("period 0") << 0 << false << false;
    QTest::newRow("paused") << 3000 << true << false;
}

void TestBaseModel::reloadTimer()
{
    QFETCH(int, period);
    QFETCH(bool, paused);
    QFETCH(bool, running);

    ProbeModel model(1);
    // The cases let the event loop run before checking isActive, so the start and stop requests
    // have taken effect.
    model.setMonitorInterval(period);
    QCoreApplication::processEvents();
    if (paused) {
        model.stopLoadDate();
        QCoreApplication::processEvents();
    }
    QCOMPARE(model.monitorTimer().isActive(), running);
    if (running) {
        // The first tick only brings the timer into phase with the others of
        // its period; from there it ticks once a period.
        QVERIFY(model.monitorTimer().interval() <= period);
        // The first interval may be shorter than the period; after one tick it must equal the
        // period.
        model.tick();
        QCOMPARE(model.monitorTimer().interval(), period);
    }
}

void TestBaseModel::oneReloadRequestPerTickAfterPausing()
{
    ProbeModel model(1);
    QCoreApplication::processEvents();
    // Three stop and start cycles must still leave a single reload request per tick, not one per
    // cycle.
    for (int i = 0; i < 3; ++i) {
        model.stopLoadDate();
        QCoreApplication::processEvents();
        QVERIFY(!model.monitorTimer().isActive());
        model.startLoadData();
        QCoreApplication::processEvents();
    }
    QVERIFY(model.monitorTimer().isActive());
    QSignalSpy requests(&model, &BaseModel::requestLoad);

    model.tick();
    QCOMPARE(requests.count(), 1);
    // Until the registry takes the request up, further ticks ask nothing more.
    model.tick();
    QCOMPARE(requests.count(), 1);
    // takeReloadRequest clears the pending request, so the next tick may ask again.
    model.takeReloadRequest();
    model.tick();
    QCOMPARE(requests.count(), 2);
}

QTEST_MAIN(TestBaseModel)
#include "tst_basemodel.moc"
