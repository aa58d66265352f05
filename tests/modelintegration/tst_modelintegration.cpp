#include "basemodel.h"
#include "devicecommodel.h"
#include "devicefirwareversionmodel.h"
#include "deviceinitstatusmodel.h"
#include "modelmanager.h"
#include "protocolv4manager.h"
#include "monotonicclock.h"
#include "protocolv4pkg.h"
#include "repeatedmessagelimiter.h"
#include "scratchsysroot.h"
#include "simulatedmiddleware.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The registry with every registered model against the simulated Middleware,
// as the panel runs it: worker thread, real connection, real topics.
class TestModelIntegration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void beforeInitCompleteOnlyEarlyTopicsAreRead();
    void afterInitCompleteEveryModelIsFilledWithinOnePeriod();
    void simulatorRestartRerunsMiddlewarePass();
    void editWhileDownIsWrittenByNextFlush();
    void repliesAtTheBoundsOnEveryTopic();

private:
    QList<BaseModel *> middlewareModels() const;
    // What every model's reload timer does once per period.
    void reloadRound();
    // Returns once the worker thread has handled everything queued to it so far
    // and the main thread has run the reverts that queued.
    void drain();
    void killSimulator();
    void restartSimulator();

    ScratchSysroot m_sysroot;
    QTemporaryDir m_workDir;
    SimulatedMiddleware m_sim;
    ModelManager *m_manager = nullptr;
    QSignalSpy *m_initStateChanges = nullptr;
};

void TestModelIntegration::initTestCase()
{
    if (!SimulatedMiddleware::isAvailable())
        QSKIP("middleware-sim is not part of this build");
    QVERIFY(m_sysroot.installLoggerConfig());
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
    QVERIFY2(m_sim.start(), qPrintable(m_sim.errorString()));
    qputenv("PANEL_MIDDLEWARE", m_sim.endpoint());

    m_manager = ModelManager::getInstance();
    // The test plays the reload timers itself, so every request is accounted for.
    for (const QString &name : m_manager->modelNames())
        qobject_cast<BaseModel *>(m_manager->getModel(name))->stopLoadDate();
    m_initStateChanges = new QSignalSpy(m_manager, &ModelManager::initStateChanged);
    m_manager->init();
    QTRY_COMPARE_WITH_TIMEOUT(m_initStateChanges->count(), 1, 10000);
    QVERIFY(m_manager->initStated());
}

QList<BaseModel *> TestModelIntegration::middlewareModels() const
{
    QList<BaseModel *> models;
    for (const QString &name : m_manager->modelNames()) {
        auto *model = qobject_cast<BaseModel *>(m_manager->getModel(name));
        if (model->isFromMiddleWare())
            models.append(model);
    }
    return models;
}

void TestModelIntegration::reloadRound()
{
    for (const QString &name : m_manager->modelNames())
        emit qobject_cast<BaseModel *>(m_manager->getModel(name))->requestLoad();
    drain();
}

void TestModelIntegration::drain()
{
    // The connection lives on the registry's worker thread.
    QMetaObject::invokeMethod(ProtocolV4Manager::getInstance(), [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::processEvents();
}

void TestModelIntegration::killSimulator()
{
    m_sim.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!ProtocolV4Manager::getInstance()->isConnected(), 5000);
}

void TestModelIntegration::restartSimulator()
{
    const int passes = m_initStateChanges->count();
    QVERIFY2(m_sim.restart(), qPrintable(m_sim.errorString()));
    m_sim.clearRequestLog();
    // The connection retries on its own within 5 s; the test fires the retry now.
    QMetaObject::invokeMethod(ProtocolV4Manager::getInstance(), "tryConnect", Qt::QueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(m_initStateChanges->count(), passes + 1, 10000);
}

void TestModelIntegration::beforeInitCompleteOnlyEarlyTopicsAreRead()
{
    reloadRound();
    const QStringList requests = m_sim.requestLog();
    QVERIFY(!requests.isEmpty());
    for (const QString &request : requests) {
        QVERIFY2(request.startsWith(QLatin1String("read 1/24 ")) || request.startsWith(QLatin1String("read 1/21 ")),
                 qPrintable(request));
    }
    // What the boot screen waits for before it declares initialisation complete.
    QTRY_COMPARE(DeviceInitStatusModel::getInstance()->getValue(QStringLiteral("rate")).toInt(), 100);
}

void TestModelIntegration::afterInitCompleteEveryModelIsFilledWithinOnePeriod()
{
    DeviceInitStatusModel::getInstance()->initComplete();
    m_sim.clearRequestLog();
    const int logStart = m_sim.log().size();

    reloadRound();

    const QList<BaseModel *> models = middlewareModels();
    QTRY_COMPARE(m_sim.requestLog().size(), models.size());
    for (const QString &request : m_sim.requestLog())
        QVERIFY2(request.startsWith(QLatin1String("read ")), qPrintable(request));
    // A topic the device holds empty answers status 16; every other model is filled.
    const int emptyTopics = m_sim.log().mid(logStart).count(QRegularExpression(QStringLiteral(" REP \\S+ status 16 ")));
    QStringList unfilled;
    for (BaseModel *model : models) {
        if (model->json().isEmpty())
            unfilled << model->metaObject()->className();
    }
    QVERIFY2(unfilled.size() <= emptyTopics, qPrintable(unfilled.join(QLatin1Char(' '))));
    QVERIFY(!DeviceComModel::getInstance()->json().isEmpty());
    QVERIFY(!DeviceFirwareVersionModel::getInstance()->json().isEmpty());
}

void TestModelIntegration::simulatorRestartRerunsMiddlewarePass()
{
    killSimulator();
    restartSimulator();
    QVERIFY(m_manager->initStated());
    // The pass after the reconnection read every Middleware-backed model again.
    QTRY_COMPARE(m_sim.requestLog().size(), middlewareModels().size());
}

void TestModelIntegration::editWhileDownIsWrittenByNextFlush()
{
    DeviceComModel *serialPorts = DeviceComModel::getInstance();
    QJsonObject edit = serialPorts->json();
    QJsonObject comIn = edit.value(QStringLiteral("comIn")).toObject();
    QVERIFY(!comIn.isEmpty());
    comIn.insert(QStringLiteral("baudRate"), comIn.value(QStringLiteral("baudRate")).toInt() == 9600 ? 115200 : 9600);
    edit.insert(QStringLiteral("comIn"), comIn);

    killSimulator();
    serialPorts->setJson(edit);
    QTest::ignoreMessage(QtWarningMsg, "Undefined writeLowLevel failure.");
    serialPorts->flush();
    drain();
    QCOMPARE(serialPorts->json(), edit);

    restartSimulator();
    QCOMPARE(serialPorts->json(), edit);
    m_sim.clearRequestLog();
    serialPorts->flush();
    drain();

    const QList<SimulatedMiddleware::Request> requests = m_sim.requests();
    QCOMPARE(requests.size(), 1);
    QVERIFY(requests[0].write);
    QCOMPARE(requests[0].baseCode, 1);
    QCOMPARE(requests[0].funcCode, 8);
    QCOMPARE(requests[0].body, edit);

    // The next read brings the Middleware's state, which now holds the edit.
    m_sim.clearRequestLog();
    reloadRound();
    QCOMPARE(serialPorts->json(), edit);
}

// A peer sending the largest reply the link accepts, on every topic, at every
// read: the replies are read whole without losing the connection, and no model
// takes a document that would hold many times that much once decoded.
// One byte more and the link drops the reply unread.
void TestModelIntegration::repliesAtTheBoundsOnEveryTopic()
{
    const QList<BaseModel *> models = middlewareModels();
    QHash<BaseModel *, QJsonObject> before;
    for (BaseModel *model : models)
        before.insert(model, model->json());
    const int passes = m_initStateChanges->count();
    const int largestBody = int(ProtocolV4Pkg::MaxLength) - ProtocolV4Pkg::LengthOverhead;

    QCOMPARE(m_sim.sendControl(QStringLiteral("bloat %1").arg(largestBody)), QStringLiteral("ok"));
    m_sim.clearRequestLog();
    const int logStart = m_sim.log().size();
    reloadRound();
    QCOMPARE(m_sim.requestLog().size(), models.size());
    QVERIFY(m_sim.log().mid(logStart).contains(QStringLiteral("bytes %1").arg(largestBody + ProtocolV4Pkg::MinimumSize)));
    QVERIFY(ProtocolV4Manager::getInstance()->isConnected());
    for (BaseModel *model : models)
        QCOMPARE(model->json(), before.value(model));

    // Each refusal is recorded once, not at every read.
    reloadRound();
    QFile log(m_sysroot.logFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    int padded = 0;
    for (BaseModel *model : models)
        padded += before.value(model).isEmpty() ? 0 : 1;
    QCOMPARE(log.readAll().count(": document of more than 65536 values refused"), padded);

    QCOMPARE(m_sim.sendControl(QStringLiteral("bloat %1").arg(largestBody + 1)), QStringLiteral("ok"));
    m_sim.clearRequestLog();
    // A read cut by the simulator's restart may have written the same
    // failure (models share a message name) within the interval in which a
    // repeated message is only counted.
    RepeatedMessageLimiter::shared().setClock(
        [] { return monotonicMs() + 2 * RepeatedMessageLimiter::SummaryIntervalMs; });
    QTest::ignoreMessage(QtWarningMsg, "网络错误： invalid reply length。");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^recv \\S+ failure( \\(.*\\))?$")));
    reloadRound();
    QVERIFY(!ProtocolV4Manager::getInstance()->isConnected());
    for (BaseModel *model : models)
        QCOMPARE(model->json(), before.value(model));
    QCOMPARE(m_initStateChanges->count(), passes);

    QCOMPARE(m_sim.sendControl(QStringLiteral("bloat off")), QStringLiteral("ok"));
    QMetaObject::invokeMethod(ProtocolV4Manager::getInstance(), "tryConnect", Qt::QueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(m_initStateChanges->count(), passes + 1, 10000);
}

QTEST_MAIN(TestModelIntegration)
#include "tst_modelintegration.moc"
