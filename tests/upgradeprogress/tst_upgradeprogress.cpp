/*
 * Drives DeviceUpgradeSta through simulated polls and checks what it emits and what it reports.
 * PolledUpgradeSta stores a reply status and a progress document the way a poll would, then emits
 * dataChanged. Each data-driven test builds one model, feeds it one document and compares the
 * signals, the rates, the overall result, the outcome or the screen-saver time-out. The
 * DeviceUpgrade singleton's user decides which rate signal a running upgrade raises, and the
 * ConfigModel singleton carries the screen-saver time-out, so the tests set these before polling.
 * initTestCase must run first: it installs the logger configuration and moves into a temporary
 * directory, where Config.json gets written.
 */
#include "configmodel.h"
#include "deviceupgrade.h"
#include "deviceupgradesta.h"
#include "scratchsysroot.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Progress as a poll leaves it: the document and the reply's status.
class PolledUpgradeSta : public DeviceUpgradeSta
{
public:
    // The reply status is stored before the document and before the dataChanged emission, so
    // anything that reacts to the new data already sees it. The emissions rows depend on this
    // order, because a nonzero status adds an end signal.
    void poll(const QJsonObject &document, int replyStatus)
    {
        BaseModel::ack = replyStatus;
        setJson(document);
        emit dataChanged();
    }
};

QJsonObject json(const char *text)
{
    // A text that is not a JSON object gives a null document, so the result is an empty object.
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class TestUpgradeProgress : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void emissions_data();
    void emissions();
    void rates_data();
    void rates();
    void result_data();
    void result();
    void outcome_data();
    void outcome();
    void screenSaverFollowsTheProgress_data();
    void screenSaverFollowsTheProgress();

private:
    // Filled by installLoggerConfig in initTestCase and kept for the whole run, so every test logs
    // through the same configuration.
    ScratchSysroot m_sysroot;
    // Holds Config.json, which ConfigModel writes, and goes away with the test object.
    QTemporaryDir m_workingDirectory;
};

void TestUpgradeProgress::initTestCase()
{
    QVERIFY(m_sysroot.installLoggerConfig());
    // ConfigModel writes Config.json into the working directory.
    QVERIFY(QDir::setCurrent(m_workingDirectory.path()));
}

// The rows fix these rules. With processStatus 1, user 0 raises remoteRate, user 1 raises rate and
// any other user raises nothing. A processStatus of 0, or a missing one, raises end, and any other
// status raises nothing. A nonzero reply status then adds one more end. So user 0 with an idle
// document and ack 12 ends twice: once for status 0 and once for the ack.
void TestUpgradeProgress::emissions_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("ack");
    QTest::addColumn<QStringList>("expected");

    const QByteArray running = R"({"processStatus": 1, "totalRate": 40})";
    const QByteArray idle = R"({"processStatus": 0, "totalRate": 100})";
    const QByteArray other = R"({"processStatus": 2, "totalRate": 40})";
    const QStringList none;
    QTest::newRow("remote upgrade running") << 0 << running << 0 << QStringList{"remoteRate"};
    QTest::newRow("remote upgrade ends with ack") << 0 << running << 12 << QStringList{"remoteRate", "end"};
    QTest::newRow("local upgrade running") << 1 << running << 0 << QStringList{"rate"};
    QTest::newRow("local upgrade ends with ack") << 1 << running << 3 << QStringList{"rate", "end"};
    QTest::newRow("no upgrade") << 1 << idle << 0 << QStringList{"end"};
    QTest::newRow("no upgrade, ack 12: end twice") << 0 << idle << 12 << QStringList{"end", "end"};
    QTest::newRow("process status missing reads 0") << 1 << QByteArray("{}") << 0 << QStringList{"end"};
    QTest::newRow("other process status") << 1 << other << 0 << none;
    QTest::newRow("other process status with ack") << 0 << other << 5 << QStringList{"end"};
    QTest::newRow("unknown user") << 2 << running << 0 << none;
    QTest::newRow("unknown user with ack") << 2 << running << 1 << QStringList{"end"};
}

void TestUpgradeProgress::emissions()
{
    QFETCH(int, user);
    QFETCH(QByteArray, document);
    QFETCH(int, ack);
    QFETCH(QStringList, expected);

    // The user lives in the DeviceUpgrade singleton, so each row sets it before building and
    // polling the model.
    DeviceUpgrade::getInstance()->setUser(user);
    PolledUpgradeSta model;
    // Names are collected in emission order, so the comparison checks order as well as count.
    // result and ack are also listened for, so a stray emission of either fails the row.
    QStringList emitted;
    connect(&model, &DeviceUpgradeSta::sigRate, this, [&] { emitted << "rate"; });
    connect(&model, &DeviceUpgradeSta::sigRemoteRate, this, [&] { emitted << "remoteRate"; });
    connect(&model, &DeviceUpgradeSta::sigUpgradeEnd, this, [&] { emitted << "end"; });
    connect(&model, &DeviceUpgradeSta::sigResult, this, [&] { emitted << "result"; });
    connect(&model, &DeviceUpgradeSta::sigAck, this, [&] { emitted << "ack"; });

    model.poll(QJsonDocument::fromJson(document).object(), ack);
    QCOMPARE(emitted, expected);
    // Whatever status poll was given, ack() reports it back unchanged.
    QCOMPARE(model.ack(), ack);
}

// Both rates read totalRate only while processStatus is 1. Any other status, or an empty document,
// gives 0; for example, status 2 with totalRate 40 still reads 0.
void TestUpgradeProgress::rates_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("rate");
    QTest::newRow("running") << QByteArray(R"({"processStatus": 1, "totalRate": 40})") << 40;
    QTest::newRow("done") << QByteArray(R"({"processStatus": 1, "totalRate": 100})") << 100;
    QTest::newRow("other process status") << QByteArray(R"({"processStatus": 2, "totalRate": 40})") << 0;
    QTest::newRow("idle") << QByteArray(R"({"processStatus": 0, "totalRate": 40})") << 0;
    QTest::newRow("empty") << QByteArray("{}") << 0;
}

void TestUpgradeProgress::rates()
{
    QFETCH(QByteArray, document);
    QFETCH(int, rate);
    PolledUpgradeSta model;
    model.poll(QJsonDocument::fromJson(document).object(), 0);
    QCOMPARE(model.rate(), rate);
    // Both getters give the same number for every row.
    QCOMPARE(model.remoteRate(), rate);
}

// result() is 1 as soon as one section holds a result other than 0 or 1, and 0 otherwise. The
// sections examined are those of mainControl, auxCard, backboard and every inputCard or outputCard
// entry. A section without a result, an empty sections array and mvrCard sections do not count.
// For example, the third input card's result of 2 gives 1 even though the first two cards are
// fine.
void TestUpgradeProgress::result_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("result");

    QTest::newRow("no sections") << QByteArray(R"({"processStatus": 1, "totalRate": 100})") << 0;
    QTest::newRow("results 0 and 1 everywhere") << QByteArray(R"({
        "mainControl": {"sections": [{"result": 0}]}, "auxCard": {"sections": [{"result": 1}]},
        "backboard": {"sections": [{"result": 0}, {}]},
        "inputCard": [{"sections": [{"result": 1}]}, {"sections": []}],
        "outputCard": [{"sections": [{"result": 0}, {"result": 1}]}]})") << 0;
    QTest::newRow("failure in the third input card") << QByteArray(R"({
        "inputCard": [{"sections": [{"result": 0}]}, {"sections": [{"result": 1}]},
                      {"sections": [{"result": 0}, {"result": 2}]}]})") << 1;
    QTest::newRow("failure of the control card") << QByteArray(R"({"mainControl": {"sections": [{"result": 3}]}})")
                                                 << 1;
    QTest::newRow("failure of the backboard") << QByteArray(R"({"backboard": {"sections": [{"result": -1}]}})") << 1;
    QTest::newRow("failure of an output card") << QByteArray(R"({"outputCard": [{"sections": [{"result": 9}]}]})")
                                               << 1;
    QTest::newRow("multiviewer failures are not examined")
        << QByteArray(R"({"mvrCard": {"sections": [{"result": 2}]}})") << 0;
}

void TestUpgradeProgress::result()
{
    QFETCH(QByteArray, document);
    QFETCH(int, result);
    PolledUpgradeSta model;
    // A nonzero status of 7 shows that result() ignores the reply status while the status is still
    // kept.
    model.poll(QJsonDocument::fromJson(document).object(), 7);
    QCOMPARE(model.result(), result);
    QCOMPARE(model.ack(), 7);
}

// outcomeOf takes the rate, process status and reply status as arguments; the polled document
// supplies only the sections. At 100 %, one failed section gives Failed, and otherwise Succeeded.
// Below 100 %, a nonzero reply status gives Stopped, processStatus 0 gives Stopped, and status 1
// or 2 with no reply status gives Running.
void TestUpgradeProgress::outcome_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("processStatus");
    QTest::addColumn<int>("ack");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<DeviceUpgradeSta::Outcome>("outcome");
    const QByteArray flashed = R"({"mainControl": {"sections": [{"result": 1}]}})";
    const QByteArray failed = R"({"inputCard": [{"sections": [{"result": 2}]}]})";
    QTest::newRow("running") << 40 << 1 << 0 << flashed << DeviceUpgradeSta::Running;
    QTest::newRow("done") << 100 << 1 << 0 << flashed << DeviceUpgradeSta::Succeeded;
    QTest::newRow("done with a failed section") << 100 << 1 << 0 << failed << DeviceUpgradeSta::Failed;
    // At 100 % the sections decide, whatever the reply's status.
    QTest::newRow("done, reply with a status") << 100 << 1 << 7 << flashed << DeviceUpgradeSta::Succeeded;
    QTest::newRow("reply with a status") << 40 << 1 << 7 << flashed << DeviceUpgradeSta::Stopped;
    QTest::newRow("no upgrade in progress") << 0 << 0 << 0 << flashed << DeviceUpgradeSta::Stopped;
    QTest::newRow("another process status") << 0 << 2 << 0 << flashed << DeviceUpgradeSta::Running;
}

void TestUpgradeProgress::outcome()
{
    QFETCH(int, rate);
    QFETCH(int, processStatus);
    QFETCH(int, ack);
    QFETCH(QByteArray, document);
    QFETCH(DeviceUpgradeSta::Outcome, outcome);
    PolledUpgradeSta model;
    model.poll(QJsonDocument::fromJson(document).object(), ack);
    QCOMPARE(model.outcomeOf(rate, processStatus, ack), outcome);
}

// Reading a property changes the stored time-out. rate and remoteRate set it to 1728000 s, ack
// puts back the saved 90, and result leaves the 45 the test configured.
void TestUpgradeProgress::screenSaverFollowsTheProgress_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("timeout");
    QTest::newRow("rate holds it off") << QByteArray("rate") << 1728000;
    QTest::newRow("remote rate holds it off") << QByteArray("remoteRate") << 1728000;
    QTest::newRow("ack gives the saved timeout back") << QByteArray("ack") << 90;
    QTest::newRow("result leaves it") << QByteArray("result") << 45;
}

void TestUpgradeProgress::screenSaverFollowsTheProgress()
{
    QFETCH(QByteArray, property);
    QFETCH(int, timeout);

    // The saved value 90 and the current value 45 differ, so each row can tell which one was
    // written. _flush is expected to return 0 here, so Config.json already holds 45 before the
    // poll.
    ConfigModel *config = ConfigModel::getInstance();
    config->setSavedScreemTimeout(90);
    config->setValue("ScreenSaverTimeout", 45);
    QCOMPARE(config->_flush(), 0);

    PolledUpgradeSta model;
    // A running upgrade with reply status 12 gives the model a rate, a remote rate and an ack at
    // once, so only the property read decides the time-out.
    model.poll(json(R"({"processStatus": 1, "totalRate": 40})"), 12);
    // The value read is discarded; only the getter's effect on ConfigModel is checked.
    model.property(property.constData());
    QCOMPARE(config->getValue("ScreenSaverTimeout").toInt(), timeout);
    // The file is relative to the working directory set in initTestCase and must hold the same
    // value as the in-memory configuration.
    QFile file("Config.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("ScreenSaverTimeout").toInt(), timeout);
}

QTEST_GUILESS_MAIN(TestUpgradeProgress)
#include "tst_upgradeprogress.moc"
