/*
 * Drives the model registry end to end against a fake Middleware on a loopback port. The registry
 * finds the fake through PANEL_MIDDLEWARE, and three probe models are registered beside the
 * catalogue models. Each test checks which requests reach the fake and what the models end up
 * holding. The slots run in declaration order and share state: the Middleware starts stopped, is
 * brought up, read from, stopped again and restarted, so each test relies on the connection,
 * scripted replies and init-complete gate that earlier tests left. drain() and reconnect()
 * synchronise with the registry's worker thread, and the cumulative initStateChanged spy count
 * serves as the number of finished passes.
 */
#include "basemodel.h"
#include "callbackfunctions.h"
#include "devicecommodel.h"
#include "devicefirwareversionmodel.h"
#include "devicegeneralmodel.h"
#include "deviceinitstatusmodel.h"
#include "fakemiddleware.h"
#include "middlewareexchange.h"
#include "modelmanager.h"
#include "protocolv4manager.h"
#include "silenttopicbackoff.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {
// Command words the fake answers for the early and late probe models; the fake's reply for
// InitStatusCommandWord ends up in DeviceInitStatusModel, as firstPassReadsOnlyEarlyModels checks.
constexpr int EarlyCommandWord = 0x7F02;
constexpr int LateCommandWord = 0x7F03;
// A write names a base code and a function code, and the fake files it under (base << 8) +
// function, so the plain write lands at 0x7F11 and the completion write at 0x7F10.
constexpr int ProbeBaseCode = 0x7F;
constexpr int CompletionFuncCode = 0x10;
constexpr int PlainFuncCode = 0x11;
constexpr int InitStatusCommandWord = 0x0118;
// A status that stands for "no completion function ran" / "ran with null".
constexpr int NotCalled = -2;
constexpr int NullArgument = -1;

// Reset to NotCalled by each test before a write and polled from the GUI thread; atomics so a
// completion function on any thread is seen by the polling test, and completionThread shows which
// thread that was.
std::atomic<int> successArgument{NotCalled};
std::atomic<int> failureArgument{NotCalled};
std::atomic<QThread *> completionThread{nullptr};
// The clock of the rests of topics that missed a reply.
std::atomic<qint64> backoffNowMs{0};

// The success function is handed a null pointer, so a reply with status 0 leaves successArgument
// at NullArgument.
void onSuccess(void *argument)
{
    completionThread = QThread::currentThread();
    successArgument = argument ? *static_cast<int *>(argument) : NullArgument;
}

// Given a pointer to the reply status, so a reply with status 22 leaves failureArgument at 22, and
// a write that got no reply leaves it at NullArgument.
void onFailure(void *argument)
{
    completionThread = QThread::currentThread();
    failureArgument = argument ? *static_cast<int *>(argument) : NullArgument;
}

// Truncates so a second write replaces the first content, as beforeMiddlewareIsReachable needs
// when it swaps v 1 for v 2; a file that cannot be opened is left as it was, without any error.
void writeFile(const QString &path, const QJsonObject &json)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(json).toJson());
}
} // namespace

// A BaseModel whose store is set by the constructor: fromWhere 0 with a file name gives a model
// the file pass fills, 1 with a command word one read from the Middleware, and early sets canWork,
// which lets the first pass read it before initialisation completes.
class ProbeModel : public BaseModel
{
    Q_OBJECT
public:
    ProbeModel(int from, int commandWord, bool early, const QString &fileName = QString())
    {
        _className = QStringLiteral("ProbeModel");
        fromWhere = from;
        Arg1 = commandWord;
        canWork = early;
        _fileName = fileName;
        // Reloads happen only when a test asks, so request counts are exact.
        _monitorInterval = 0;
    }
};

// Records the threads a declarative handler calls it on.
class ThreadProbe : public QObject
{
    Q_OBJECT
public:
    // Locked because the QML handler may call it on whatever thread the emission reaches it, while
    // the test reads the list from the GUI thread.
    Q_INVOKABLE void record()
    {
        QMutexLocker locker(&m_lock);
        m_threads.append(QThread::currentThread());
    }
    QList<QThread *> threads() const
    {
        QMutexLocker locker(&m_lock);
        return m_threads;
    }

private:
    mutable QMutex m_lock;
    QList<QThread *> m_threads;
};

class TestModelManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void metaObjectInterface();
    void getModel_data();
    void getModel();
    void catalogueModelStores_data();
    void catalogueModelStores();
    void beforeMiddlewareIsReachable();
    void firstPassReadsOnlyEarlyModels();
    void initStateChangedReachesQmlOnTheGuiThread();
    void initCompleteLetsEveryModelRead();
    void exchangeOffTheWorkerThreadRefused();
    void plainWrite();
    void writeWithCompletion_data();
    void writeWithCompletion();
    void refusedWriteAfterAMissedReadIsAFailure();
    void writeWhileDisconnected();
    void restartRerunsPassAndFlushWritesEditMadeWhileDown();
    void passCutByALostConnectionGoesOnWhereItStopped();

private:
    // Returns once the worker thread has handled everything queued to it so far
    // and the model thread has run the reverts that queued.
    void drain();
    void reconnect();
    void waitUntilDisconnected();

    // Made the current directory in initTestCase, so probe.json and the registry's own model files
    // such as DeviceGeneral.json land here.
    QTemporaryDir m_workDir;
    FakeMiddleware m_middleware;
    quint16 m_port = 0;
    ModelManager *m_manager = nullptr;
    ProbeModel m_fileProbe{0, 0, false, QStringLiteral("probe.json")};
    ProbeModel m_earlyProbe{1, EarlyCommandWord, true};
    ProbeModel m_lateProbe{1, LateCommandWord, false};
    // Created before init() so it catches the first emission; never cleared, so its count grows
    // across every test.
    QSignalSpy *m_initStateChanges = nullptr;
    QQmlEngine m_engine;
    ThreadProbe m_probe;
    // Declared after m_engine, so it is destroyed first: members go in reverse order, and the QML
    // object must not outlive its engine.
    QScopedPointer<QObject> m_qmlObserver;
};

void TestModelManager::initTestCase()
{
    // Every relative path below, and the model files the registry writes, resolve against the
    // scratch directory.
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
    writeFile(QStringLiteral("probe.json"), QJsonObject{{"v", 1}});

    // The Middleware starts out down; its port is known in advance.
    QVERIFY(m_middleware.listen());
    m_port = m_middleware.port();
    // Replies set while stopped are kept by the fake and served once it listens again on m_port.
    m_middleware.stop();
    // Set before the registry is created and started, so the address is in place whenever it is
    // looked up.
    qputenv("PANEL_MIDDLEWARE", QByteArray("127.0.0.1:") + QByteArray::number(m_port));
    m_middleware.setReply(EarlyCommandWord, QJsonObject{{"lang", "en"}});
    m_middleware.setReply(LateCommandWord, QJsonObject{{"late", true}});
    m_middleware.setReply(InitStatusCommandWord, QJsonObject{{"rate", 100}});

    // Registered before init(), so the first passes already include the probes.
    m_manager = ModelManager::getInstance();
    m_manager->registerModelClass(QStringLiteral("FileProbe"), &m_fileProbe);
    m_manager->registerModelClass(QStringLiteral("EarlyProbe"), &m_earlyProbe);
    m_manager->registerModelClass(QStringLiteral("LateProbe"), &m_lateProbe);
    m_initStateChanges = new QSignalSpy(m_manager, &ModelManager::initStateChanged);
    // As at start-up, the screens connect to the registry before init() runs.
    m_engine.rootContext()->setContextProperty("ModelManager", m_manager);
    m_engine.rootContext()->setContextProperty("probe", &m_probe);
    QQmlComponent component(&m_engine);
    // Inline document with an empty URL; the handler calls probe.record() on every
    // initStateChanged, which gives initStateChangedReachesQmlOnTheGuiThread the threads it ran
    // on.
    component.setData("import QtQml 2.15\n"
                      "Connections { target: ModelManager; function onInitStateChanged() { probe.record() } }\n",
                      QUrl());
    m_qmlObserver.reset(component.create());
    QVERIFY2(m_qmlObserver, qPrintable(component.errorString()));

    // The backoff takes its time from backoffNowMs instead of the wall clock, so a later test can
    // jump past every rest without waiting.
    MiddlewareExchange::silentTopics().setClock([] { return backoffNowMs.load(); });
    // Started last, after every registration, spy and QML connection is in place, so nothing it
    // emits is missed.
    m_manager->init();
}

void TestModelManager::drain()
{
    // The connection lives on the registry's worker thread.
    QMetaObject::invokeMethod(ProtocolV4Manager::getInstance(), [] {}, Qt::BlockingQueuedConnection);
    // Then runs what the worker queued back to this thread meanwhile, such as reverts and
    // completion functions.
    QCoreApplication::processEvents();
}

void TestModelManager::reconnect()
{
    // Counts passes before asking, so the wait is for exactly one new initStateChanged; a pass
    // that has not finished within 10 s fails the test.
    const int passes = m_initStateChanges->count();
    // Queued by name so tryConnect runs on the worker thread that owns the socket.
    QMetaObject::invokeMethod(ProtocolV4Manager::getInstance(), "tryConnect", Qt::QueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(m_initStateChanges->count(), passes + 1, 10000);
}

void TestModelManager::waitUntilDisconnected()
{
    QTRY_VERIFY_WITH_TIMEOUT(!ProtocolV4Manager::getInstance()->isConnected(), 5000);
}

void TestModelManager::metaObjectInterface()
{
    const QMetaObject &meta = ModelManager::staticMetaObject;
    QStringList methods;
    // Starting at methodOffset() leaves out QObject's own methods; the list is compared in order,
    // so adding, removing or reordering a signal, slot or invokable fails this test.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods << QString::fromLatin1(meta.method(i).methodSignature());
    const QStringList expected{
        "initStateChanged()",
        "requestInit()",
        "initCompleted()",
        "init()",
        "loadModel()",
        "initStated()",
        "setInitStated(bool)",
        "writeJsonToMiddleWare(int,int,int,int,int,int,QJsonObject)",
        "writeJsonToMiddleWareCallBack(int,int,int,int,int,int,QJsonObject,QObject*)",
        "flushModel(QObject*)",
        "_initModelFromFile()",
        "_initModelFromMiddleWare()",
        "getModel(QString)",
    };
    QCOMPARE(methods, expected);
    // The first property ModelManager itself declares must be initStated: readable but not
    // writable from QML, and notifying through initStateChanged so bindings update.
    const QMetaProperty initStated = meta.property(meta.propertyOffset());
    QCOMPARE(initStated.name(), "initStated");
    QVERIFY(!initStated.isWritable());
    QCOMPARE(initStated.notifySignal().name(), QByteArray("initStateChanged"));
}

void TestModelManager::getModel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QObject *>("model");

    QTest::newRow("DeviceGeneralModel") << "DeviceGeneralModel" << static_cast<QObject *>(DeviceGeneralModel::getInstance());
    QTest::newRow("DeviceComModel") << "DeviceComModel" << static_cast<QObject *>(DeviceComModel::getInstance());
    QTest::newRow("DeviceFirwareVersionModel")
        << "DeviceFirwareVersionModel" << static_cast<QObject *>(DeviceFirwareVersionModel::getInstance());
    QTest::newRow("DeviceInitStatusModel")
        << "DeviceInitStatusModel" << static_cast<QObject *>(DeviceInitStatusModel::getInstance());
    // A catalogue name not registered in this program must give null and a warning.
    QTest::newRow("unregistered name") << "DeviceLcdPwdModel" << static_cast<QObject *>(nullptr);
}

void TestModelManager::getModel()
{
    QFETCH(QString, name);
    QFETCH(QObject *, model);

    // ignoreMessage must come before the call, and it also fails the test if the warning is never
    // printed.
    if (!model)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(name + " not register in ModelManager."));
    QObject *found = m_manager->getModel(name);
    QCOMPARE(found, model);
    if (model) {
        // Asked a second time to show that repeated lookups hand back the same instance.
        QCOMPARE(m_manager->getModel(name), model);
        // Handed to the screens, a model must stay the registry's.
        QCOMPARE(QQmlEngine::objectOwnership(found), QQmlEngine::CppOwnership);
    }
}

void TestModelManager::catalogueModelStores_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<int>("period");

    QTest::newRow("DeviceGeneralModel") << "DeviceGeneralModel" << true << 3000;
    QTest::newRow("DeviceComModel") << "DeviceComModel" << false << 3000;
    QTest::newRow("DeviceFirwareVersionModel") << "DeviceFirwareVersionModel" << false << 10000;
    QTest::newRow("DeviceInitStatusModel") << "DeviceInitStatusModel" << false << 3000;
}

void TestModelManager::catalogueModelStores()
{
    QFETCH(QString, name);
    QFETCH(bool, fromFile);
    QFETCH(int, period);

    auto *model = qobject_cast<BaseModel *>(m_manager->getModel(name));
    QVERIFY(model);
    // Each model is backed by exactly one store, a file or the Middleware, never both.
    QCOMPARE(model->isFromFile(), fromFile);
    QCOMPARE(model->isFromMiddleWare(), !fromFile);
    // Polled, since the monitor timer may not have started yet when this row runs.
    QTRY_VERIFY(model->monitorTimer().isActive());
    QCOMPARE(model->monitorInterval(), period);
    // Less only until the first tick has brought it into phase.
    QVERIFY(model->monitorTimer().interval() <= period);
}

void TestModelManager::beforeMiddlewareIsReachable()
{
    // The file pass fills the file-backed models at start.
    QTRY_COMPARE(m_fileProbe.json(), QJsonObject({{"v", 1}}));
    // The file pass creates DeviceGeneral.json in the fresh working directory and fills the model
    // with a name key.
    QTRY_VERIFY(QFile::exists(QStringLiteral("DeviceGeneral.json")));
    QTRY_VERIFY(DeviceGeneralModel::getInstance()->json().contains("name"));
    // No pass has finished while the Middleware is stopped, so initStated stays false and the
    // signal has not fired.
    QVERIFY(!m_manager->initStated());
    QCOMPARE(m_initStateChanges->count(), 0);

    // No periodic reload while the Middleware is unreachable, not even of files.
    writeFile(QStringLiteral("probe.json"), QJsonObject{{"v", 2}});
    // requestLoad followed by drain() is a reload that has run its course on the worker; the model
    // still holding v 1 shows the reload was skipped.
    emit m_fileProbe.requestLoad();
    drain();
    QCOMPARE(m_fileProbe.json(), QJsonObject({{"v", 1}}));
    QVERIFY(m_middleware.requests().isEmpty());
}

void TestModelManager::firstPassReadsOnlyEarlyModels()
{
    // Listens again on the port named in PANEL_MIDDLEWARE; reconnect() then waits for the first
    // complete pass.
    QVERIFY(m_middleware.listen(m_port));
    reconnect();
    QVERIFY(m_manager->initStated());

    // The early probe is read exactly once in the pass; the init-status model may be read more
    // than once, so only its presence is checked.
    QCOMPARE(m_middleware.requestsFor(EarlyCommandWord).size(), 1);
    QVERIFY(!m_middleware.requestsFor(InitStatusCommandWord).isEmpty());
    QCOMPARE(m_middleware.requestsFor(LateCommandWord).size(), 0);
    QCOMPARE(m_middleware.requestsFor(0x0108).size(), 0);
    QCOMPARE(m_middleware.requestsFor(0x010C).size(), 0);
    // Polled, since the reply reaches the model through queued calls after the pass has been
    // counted.
    QTRY_COMPARE(m_earlyProbe.json(), QJsonObject({{"lang", "en"}}));
    QTRY_COMPARE(DeviceInitStatusModel::getInstance()->json(), QJsonObject({{"rate", 100}}));

    // Reads of a model without early access stay empty until initialisation completes.
    emit m_lateProbe.requestLoad();
    // After drain() the worker has handled the load request, so a count of zero means it sent no
    // read.
    drain();
    QCOMPARE(m_middleware.requestsFor(LateCommandWord).size(), 0);
    QVERIFY(m_lateProbe.json().isEmpty());
}

void TestModelManager::initCompleteLetsEveryModelRead()
{
    // Called directly on the GUI thread; afterwards one requestLoad gives exactly one late read
    // and the scripted reply.
    DeviceInitStatusModel::getInstance()->initComplete();
    emit m_lateProbe.requestLoad();
    drain();
    QCOMPARE(m_middleware.requestsFor(LateCommandWord).size(), 1);
    QTRY_COMPARE(m_lateProbe.json(), QJsonObject({{"late", true}}));
}

void TestModelManager::initStateChangedReachesQmlOnTheGuiThread()
{
    QVERIFY(m_qmlObserver);
    // Filled during firstPassReadsOnlyEarlyModels, which runs earlier because slots run in
    // declaration order; each recorded call must be on the GUI thread, whatever thread emitted.
    const QList<QThread *> threads = m_probe.threads();
    QVERIFY(!threads.isEmpty());
    for (QThread *thread : threads)
        QCOMPARE(thread, QThread::currentThread());
}

void TestModelManager::exchangeOffTheWorkerThreadRefused()
{
    // The connection's socket belongs to the worker thread; a screen calling
    // load() or flushImmediately() of a Middleware-backed model must not use it.
    drain();
    m_middleware.clearRequests();
    QTest::ignoreMessage(QtWarningMsg, "send ProbeModel failure");
    // Called directly on the GUI thread, so the read is refused with a warning instead of a
    // request.
    m_lateProbe.load();

    const QJsonObject edit{{"late", false}};
    m_lateProbe.setJson(edit);
    QTest::ignoreMessage(QtWarningMsg, "send ProbeModel failure");
    QTest::ignoreMessage(QtWarningMsg, "ProbeModel writeLowLevel failure.");
    // The refused write keeps the edit in the model rather than reverting it, as the compare below
    // checks.
    m_lateProbe.flushImmediately();

    QCOMPARE(m_lateProbe.json(), edit);
    drain();
    QCOMPARE(m_middleware.requestsFor(LateCommandWord).size(), 0);
    // Puts back the value the Middleware holds, so later tests start from it.
    m_lateProbe.setJson(QJsonObject{{"late", true}});
}

void TestModelManager::plainWrite()
{
    m_middleware.clearRequests();
    const QJsonObject body{{"deviceId", 0}, {"id", 5}};
    // The plain write is answered with status 9; with no completion functions, nothing in the
    // model depends on it.
    m_middleware.setReply((ProbeBaseCode << 8) + PlainFuncCode, QJsonObject(), 9);

    emit m_earlyProbe.sigWriteJsonToMiddleWare(ProbeBaseCode, PlainFuncCode, 1, 2, 3, 4, body);
    drain();

    const QList<FakeMiddleware::Request> requests = m_middleware.requestsFor((ProbeBaseCode << 8) + PlainFuncCode);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].code, 1);
    QCOMPARE(requests[0].corvoCode, 2);
    // The four int arguments after the two codes arrive as four bytes in the same order: 1, 2, 3,
    // 4 become 01 02 03 04.
    QCOMPARE(requests[0].argumentBytes, QByteArray("\x01\x02\x03\x04", 4));
    QCOMPARE(requests[0].json, body);
}

void TestModelManager::writeWithCompletion_data()
{
    QTest::addColumn<bool>("replies");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("success");
    QTest::addColumn<int>("failure");

    // Status 0 calls the success function with a null argument; any other status calls the failure
    // function with that status, e.g. 3 leaves failureArgument at 3.
    QTest::newRow("status 0") << true << 0 << 0 << NullArgument << NotCalled;
    QTest::newRow("status 3") << true << 3 << 0 << NotCalled << 3;
    QTest::newRow("status 22") << true << 22 << 0 << NotCalled << 22;
    // Longer than the normal reply wait: the outcome of such a write can take minutes.
    QTest::newRow("slow reply") << true << 0 << 3500 << NullArgument << NotCalled;
    // The fake closes the connection instead of answering, and the failure function runs with a
    // null argument.
    QTest::newRow("no reply") << false << 0 << 0 << NotCalled << NullArgument;
}

void TestModelManager::writeWithCompletion()
{
    QFETCH(bool, replies);
    QFETCH(int, status);
    QFETCH(int, delayMs);
    QFETCH(int, success);
    QFETCH(int, failure);

    constexpr int commandWord = (ProbeBaseCode << 8) + CompletionFuncCode;
    m_middleware.clearRequests();
    if (replies) {
        m_middleware.setReply(commandWord, QJsonObject(), status, delayMs);
    } else {
        m_middleware.setBehaviour(commandWord, FakeMiddleware::Behaviour::CloseConnection);
        QTest::ignoreMessage(QtWarningMsg, "recv ProbeModel failure");
    }
    // Reset before the write, so the poll below sees only this row's outcome.
    successArgument = NotCalled;
    failureArgument = NotCalled;
    // The registry takes the functions object, and it is deleted once the outcome is delivered,
    // which the QPointer turning null shows.
    QPointer<CallBackFunctions> functions = new CallBackFunctions(onSuccess, onFailure);
    const QJsonObject body{{"ip", "192.168.0.10"}};

    emit m_earlyProbe.sigWriteJsonToMiddleWareCallBack(ProbeBaseCode, CompletionFuncCode, 0, 1, 0, 0, body,
                                                       functions);
    // Waits up to 10 s, well past the 3500 ms slow reply.
    QTRY_VERIFY_WITH_TIMEOUT(successArgument != NotCalled || failureArgument != NotCalled, 10000);
    // Lets the worker finish with the write before its requests and reply wait are inspected.
    drain();

    QCOMPARE(successArgument.load(), success);
    QCOMPARE(failureArgument.load(), failure);
    // Completion functions emit model signals that the screens handle.
    QCOMPARE(completionThread.load(), QThread::currentThread());
    QVERIFY(functions.isNull());
    const QList<FakeMiddleware::Request> requests = m_middleware.requestsFor(commandWord);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].code, 1);
    QCOMPARE(requests[0].argumentBytes, QByteArray("\x00\x01\x00\x00", 4));
    QCOMPARE(requests[0].json, body);

    // The long wait belonged to that write only; reads are back at the normal wait.
    int replyWait = 0;
    QMetaObject::invokeMethod(
        ProtocolV4Manager::getInstance(),
        [&replyWait] { replyWait = ProtocolV4Manager::getInstance()->pkg.instructTimout; },
        Qt::BlockingQueuedConnection);
    QCOMPARE(replyWait, 3000);

    if (!replies) {
        // The fake stays scripted to close the connection; clearScripts drops that together with
        // the replies, so all three are set again before a new pass.
        m_middleware.clearScripts();
        m_middleware.setReply(EarlyCommandWord, QJsonObject{{"lang", "en"}});
        m_middleware.setReply(LateCommandWord, QJsonObject{{"late", true}});
        m_middleware.setReply(InitStatusCommandWord, QJsonObject{{"rate", 100}});
        reconnect();
    }
}

// The Middleware answers in order and nothing in a reply names its request: a
// read reply arriving after its wait must not become the next write's answer.
void TestModelManager::refusedWriteAfterAMissedReadIsAFailure()
{
    constexpr int commandWord = (ProbeBaseCode << 8) + CompletionFuncCode;
    const QJsonObject slowState{{"late", "slow"}};
    // This read's reply comes 3600 ms late, past the 3000 ms wait, and the write that follows is
    // answered with status 20.
    m_middleware.setReply(LateCommandWord, slowState, 0, 3600);
    m_middleware.setReply(commandWord, QJsonObject(), 20);
    successArgument = NotCalled;
    failureArgument = NotCalled;
    const int passes = m_initStateChanges->count();
    const int readsBefore = m_middleware.requestsFor(LateCommandWord).size();
    QTest::ignoreMessage(QtWarningMsg, "recv ProbeModel failure");

    // Queued in this order, the read goes out first, and its late reply arrives while the write is
    // waiting.
    emit m_lateProbe.requestLoad();
    emit m_earlyProbe.sigWriteJsonToMiddleWareCallBack(ProbeBaseCode, CompletionFuncCode, 0, 0, 0, 0,
                                                       QJsonObject{{"type", 1}}, new CallBackFunctions(onSuccess, onFailure));
    // Only that one read is slow.
    QTRY_COMPARE(m_middleware.requestsFor(LateCommandWord).size(), readsBefore + 1);
    m_middleware.setReply(LateCommandWord, QJsonObject{{"late", true}});
    QTRY_VERIFY_WITH_TIMEOUT(successArgument != NotCalled || failureArgument != NotCalled, 10000);

    QCOMPARE(successArgument.load(), NotCalled);
    // The write fails with its own status 20, while the stale read reply carried status 0 and
    // would have passed for success.
    QCOMPARE(failureArgument.load(), 20);
    // Only that reply was missed: the link is back in step without reading
    // every model again, and the model that missed reads at its next reload.
    drain();
    // No new initStateChanged: the link recovered without reconnecting or running a full pass.
    QCOMPARE(m_initStateChanges->count(), passes);
    emit m_lateProbe.requestLoad();
    drain();
    QCOMPARE(m_middleware.requestsFor(LateCommandWord).size(), readsBefore + 2);
    QTRY_COMPARE(m_lateProbe.json(), QJsonObject({{"late", true}}));
}

void TestModelManager::writeWhileDisconnected()
{
    m_middleware.stop();
    // Both writes below are attempted only after the worker has seen the link drop.
    waitUntilDisconnected();
    successArgument = NotCalled;
    failureArgument = NotCalled;
    QPointer<CallBackFunctions> functions = new CallBackFunctions(onSuccess, onFailure);
    QSignalSpy notSent(&m_earlyProbe, &BaseModel::sigWriteNotSent);
    // One send failure is expected for each of the two writes.
    QTest::ignoreMessage(QtWarningMsg, "send ProbeModel failure");
    QTest::ignoreMessage(QtWarningMsg, "send ProbeModel failure");

    emit m_earlyProbe.sigWriteJsonToMiddleWareCallBack(ProbeBaseCode, CompletionFuncCode, 0, 0, 0, 0,
                                                       QJsonObject{{"a", 1}}, functions);
    emit m_earlyProbe.sigWriteJsonToMiddleWare(ProbeBaseCode, PlainFuncCode, 0, 0, 0, 0, QJsonObject{{"a", 1}});
    drain();

    // A screen waiting for the outcome learns that there is none to wait for:
    // the failure function for a write that reports one, a model signal for
    // a plain write; both on the GUI thread.
    QTRY_COMPARE(failureArgument.load(), NullArgument);
    QCOMPARE(successArgument.load(), NotCalled);
    QCOMPARE(completionThread.load(), QThread::currentThread());
    QTRY_COMPARE(notSent.count(), 1);
    // The signal carries the base and function codes of the plain write that was not sent.
    QCOMPARE(notSent.first(), (QVariantList{ProbeBaseCode, PlainFuncCode}));
    QTRY_VERIFY(functions.isNull());
}

void TestModelManager::restartRerunsPassAndFlushWritesEditMadeWhileDown()
{
    // Still down from the previous test: the edit cannot be written and stays.
    const QJsonObject edit{{"lang", "zh"}};
    m_earlyProbe.setJson(edit);
    QTest::ignoreMessage(QtWarningMsg, "ProbeModel writeLowLevel failure.");
    m_earlyProbe.flush();
    drain();
    QCOMPARE(m_earlyProbe.json(), edit);

    m_middleware.clearRequests();
    // Back later than a topic that missed its reply rests: every model is read.
    backoffNowMs += SilentTopicBackoff::LongestRestMs;
    QVERIFY(m_middleware.listen(m_port));
    const int passes = m_initStateChanges->count();
    reconnect();
    // One pass reads each probe once: the early probe, and the late one too, because initComplete
    // ran earlier.
    QCOMPARE(m_initStateChanges->count(), passes + 1);
    QCOMPARE(m_middleware.requestsFor(EarlyCommandWord).size(), 1);
    QCOMPARE(m_middleware.requestsFor(LateCommandWord).size(), 1);

    QSignalSpy changes(&m_earlyProbe, &BaseModel::dataChanged);
    // The pass's read left the unsent edit in place, so this flush sends it: the second early
    // request carries code 1 and the edit, and dataChanged fires once.
    m_earlyProbe.flush();
    drain();
    const QList<FakeMiddleware::Request> requests = m_middleware.requestsFor(EarlyCommandWord);
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[1].code, 1);
    QCOMPARE(requests[1].json, edit);
    QTRY_COMPARE(changes.count(), 1);
}

// A peer that drops the connection at one model's read: started over from
// the first model on every connection, a pass would never get past it, and
// read the models before it again and again.
void TestModelManager::passCutByALostConnectionGoesOnWhereItStopped()
{
    ProtocolV4Manager *link = ProtocolV4Manager::getInstance();
    // Reads the retry timer on the worker thread that owns it; true once the link has dropped and
    // a retry is scheduled.
    auto retryPending = [link] {
        bool pending = false;
        QMetaObject::invokeMethod(link, [&] { pending = link->retryTimer()->isActive(); },
                                  Qt::BlockingQueuedConnection);
        return pending;
    };
    drain();
    m_middleware.clearRequests();
    // The fake drops the connection when the early probe is read, cutting the pass at that model.
    m_middleware.setBehaviour(EarlyCommandWord, FakeMiddleware::Behaviour::CloseConnection);
    const int passes = m_initStateChanges->count();
    QMetaObject::invokeMethod(link, "tryConnect", Qt::QueuedConnection);
    QTRY_VERIFY(!m_middleware.requestsFor(EarlyCommandWord).isEmpty());
    // The cut is over once a retry is pending, and by then no pass has finished.
    QTRY_VERIFY(retryPending());
    drain();
    QCOMPARE(m_initStateChanges->count(), passes);
    const int lateReads = m_middleware.requestsFor(LateCommandWord).size();
    // The late probe may have been read before the cut, but at most once.
    QVERIFY(lateReads <= 1);

    // Back: the pass goes on from the model whose read was cut and completes.
    m_middleware.setReply(EarlyCommandWord, QJsonObject{{"lang", "en"}});
    // Asks for the connection at once instead of waiting for the retry timer.
    reconnect();
    QCOMPARE(m_initStateChanges->count(), passes + 1);
    // Still one late read in total: read before the cut, it is not read again, otherwise the
    // resumed pass reads it.
    QCOMPARE(m_middleware.requestsFor(LateCommandWord).size(), 1);
    // Code 0 here, unlike the code 1 of the flush in the previous test.
    QVERIFY(m_middleware.requestsFor(EarlyCommandWord).last().code == 0);
    drain();
    // The read reply replaces the edit the previous test flushed.
    QCOMPARE(m_earlyProbe.json(), QJsonObject({{"lang", "en"}}));
}

QTEST_MAIN(TestModelManager)
#include "tst_modelmanager.moc"
