/*
 * Tests PowerManager, which turns power button and power state files into signals, and
 * PowerInputSampler, which decides when a manager tick is due. Each test writes files through a
 * ScratchSysroot that the code under test reads. It drives the manager by calling
 * checkoutPowerPush once per 10 ms tick, then checks signal counts, files written, log records and
 * the commands kept by RecordingCommandRunner. The logger is set up once in initTestCase, and init
 * marks the registry initialised before every test.
 */
#include "modelmanager.h"
#include "powerinputsampler.h"
#include "powermanager.h"
#include "qtlog2.h"
#include "utility.h"
#include "recordingcommandrunner.h"
#include "scratchsysroot.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A kernel file that, like a GPIO value file, reports a change as priority
// data: the host name, changed inside a UTS namespace of the test's own.
const char *const kHostNameFile = "/proc/sys/kernel/hostname";

bool enterOwnUtsNamespace()
{
    // A plain UTS namespace needs privileges. Failing that, a new user namespace created with it
    // grants an unprivileged process the rights over it.
    return ::unshare(CLONE_NEWUTS) == 0 || ::unshare(CLONE_NEWUSER | CLONE_NEWUTS) == 0;
}

bool setHostName(const QByteArray &name)
{
    // In the edge test, writing the host name is how the button level is set. It returns false if
    // the call fails.
    return ::sethostname(name.constData(), size_t(name.size())) == 0;
}

// One stretch of button level held for a number of 10 ms ticks.
struct Hold {
    // 0 is the pressed level and 1 the released one. A negative level makes the test write an
    // unparsable value instead.
    int level;
    int ticks;
};
} // namespace
// This registers the list type so it can be a QTest data column.
Q_DECLARE_METATYPE(QList<Hold>)

class TestPowerManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void pressScenarios_data();
    void pressScenarios();
    void longPressFiresAfterThreeSecondsOfHolding();
    void nothingBeforeTheRegistryIsInitialised();
    void powerStateChanges();
    void restartScriptReplacesWhateverIsAtItsPath();
    void buttonIsReadThroughTheKeptHandle();
    void replacedPowerStateFileIsNoticed();
    void samplerAsksForATickOnlyWhenOneHasWork();
    void runningSamplerNoticesAReplacedStateFile();
    void samplerAsksForEdgesWhereTheGpioHasThem_data();
    void samplerAsksForEdgesWhereTheGpioHasThem();
    void runningSamplerFollowsPresses_data();
    void runningSamplerFollowsPresses();

private:
    // Each call of checkoutPowerPush is one poll of the manager and stands for 10 ms.
    static void tick(PowerManager &manager, int count);
    // Records written to the log since the last call.
    QByteArray newRecords();

    // Holds the logger's configuration for the whole program: the logger
    // opens once, with the configuration of the root current at that time.
    std::unique_ptr<ScratchSysroot> m_logRoot;
    // The byte offset into the log file that newRecords has already returned.
    qint64 m_logRead = 0;
};

void TestPowerManager::initTestCase()
{
    m_logRoot = std::make_unique<ScratchSysroot>();
    QVERIFY(m_logRoot->installLoggerConfig());
    QVERIFY(QtLog2::getInstance()->getCate());
}

QByteArray TestPowerManager::newRecords()
{
    QFile log(m_logRoot->logFile());
    // If the log cannot be opened or reached, the offset stays where it was, so the next call
    // still sees these records.
    if (!log.open(QIODevice::ReadOnly) || !log.seek(m_logRead))
        return QByteArray();
    const QByteArray records = log.readAll();
    m_logRead += records.size();
    return records;
}

void TestPowerManager::init()
{
    // nothingBeforeTheRegistryIsInitialised clears the flag, and this restores it for the next
    // test.
    ModelManager::getInstance()->setInitStated(true);
}

void TestPowerManager::tick(PowerManager &manager, int count)
{
    for (int i = 0; i < count; ++i)
        manager.checkoutPowerPush();
}

void TestPowerManager::pressScenarios_data()
{
    QTest::addColumn<QByteArray>("powerState");
    QTest::addColumn<QList<Hold>>("holds");
    QTest::addColumn<int>("popShutdownPanel");
    QTest::addColumn<int>("shutdown");
    QTest::addColumn<int>("turnOn");

    // 300 ticks are 3 s. Holding for 300 ticks and then releasing is still a short press, while
    // 500 ticks give a shutdown. 21000 ticks still give one shutdown per press. With the state
    // off, any press turns the panel on, however long.
    QTest::newRow("on: short press") << QByteArray("on") << QList<Hold>{{0, 100}, {1, 10}} << 1 << 0 << 0;
    QTest::newRow("on: released just before 3 s") << QByteArray("on") << QList<Hold>{{0, 300}, {1, 10}} << 1 << 0 << 0;
    QTest::newRow("on: held 5 s") << QByteArray("on") << QList<Hold>{{0, 500}, {1, 10}} << 0 << 1 << 0;
    QTest::newRow("on: two long presses") << QByteArray("on") << QList<Hold>{{0, 500}, {1, 10}, {0, 400}, {1, 10}}
                                          << 0 << 2 << 0;
    QTest::newRow("on: held over 200 s") << QByteArray("on") << QList<Hold>{{0, 21000}, {1, 10}} << 0 << 1 << 0;
    QTest::newRow("off: short press") << QByteArray("off") << QList<Hold>{{0, 100}, {1, 10}} << 0 << 0 << 1;
    QTest::newRow("off: held 4 s") << QByteArray("off") << QList<Hold>{{0, 400}, {1, 10}} << 0 << 0 << 1;
    // A state text other than on is handled like off.
    QTest::newRow("standby text: short press turns on") << QByteArray("standby") << QList<Hold>{{0, 100}, {1, 10}}
                                                        << 0 << 0 << 1;
    // An unparsable level reads as released, so no press ever starts and nothing fires.
    QTest::newRow("unparsable level reads released") << QByteArray("on") << QList<Hold>{{-1, 100}, {1, 10}}
                                                     << 0 << 0 << 0;
}

void TestPowerManager::pressScenarios()
{
    QFETCH(QByteArray, powerState);
    QFETCH(QList<Hold>, holds);
    QFETCH(int, popShutdownPanel);
    QFETCH(int, shutdown);
    QFETCH(int, turnOn);

    ScratchSysroot sysroot;
    RecordingCommandRunner runner;
    QVERIFY(sysroot.write(PowerManager::kPowerStateFile, powerState + "\n"));
    PowerManager manager;
    QSignalSpy pops(&manager, &PowerManager::popShutdownPanel);
    QSignalSpy shutdowns(&manager, &PowerManager::shutdown);
    QSignalSpy turnOns(&manager, &PowerManager::turnOn);
    // This drops the earlier log records, so the counts below cover only this scenario.
    newRecords();

    for (const Hold &hold : holds) {
        // Each stretch rewrites the button file and then ticks for its length.
        QVERIFY(sysroot.write(PowerManager::kButtonFile, hold.level < 0 ? "x\n" : QByteArray::number(hold.level) + "\n"));
        tick(manager, hold.ticks);
    }
    QCOMPARE(pops.count(), popShutdownPanel);
    QCOMPARE(shutdowns.count(), shutdown);
    QCOMPARE(turnOns.count(), turnOn);
    // No screen listens: the log is where each event shows, once.
    const QByteArray records = newRecords();
    QCOMPARE(records.count("power button: short press, popShutdownPanel"), popShutdownPanel);
    QCOMPARE(records.count("power button: long press, shutdown"), shutdown);
    QCOMPARE(records.count("power button: press in standby, turnOn"), turnOn);
}

void TestPowerManager::longPressFiresAfterThreeSecondsOfHolding()
{
    ScratchSysroot sysroot;
    PowerManager manager;
    QSignalSpy shutdowns(&manager, &PowerManager::shutdown);
    // The level is written without a line feed. Exactly 300 held ticks fire nothing; the 301st
    // fires the shutdown while the button is still held.
    QVERIFY(sysroot.write(PowerManager::kButtonFile, "0"));
    tick(manager, 300);
    QCOMPARE(shutdowns.count(), 0);
    tick(manager, 1);
    QCOMPARE(shutdowns.count(), 1);
}

void TestPowerManager::nothingBeforeTheRegistryIsInitialised()
{
    ScratchSysroot sysroot;
    // With the registry not initialised, neither the press nor the off state changes anything, and
    // pw_state stays at its initial on.
    ModelManager::getInstance()->setInitStated(false);
    PowerManager manager;
    QSignalSpy pops(&manager, &PowerManager::popShutdownPanel);
    QSignalSpy stateChanges(&manager, &PowerManager::pw_stateChanged);
    QVERIFY(sysroot.write(PowerManager::kPowerStateFile, "off"));
    QVERIFY(sysroot.write(PowerManager::kButtonFile, "0"));
    tick(manager, 100);
    QVERIFY(sysroot.write(PowerManager::kButtonFile, "1"));
    tick(manager, 10);
    QCOMPARE(pops.count(), 0);
    QCOMPARE(stateChanges.count(), 0);
    QCOMPARE(manager.pw_state(), QString("on"));
}

void TestPowerManager::powerStateChanges()
{
    ScratchSysroot sysroot;
    RecordingCommandRunner runner;
    QVERIFY(QDir().mkpath(sysroot.path("/tmp")));
    PowerManager manager;
    QSignalSpy stateChanges(&manager, &PowerManager::pw_stateChanged);

    // No state file reads as on; "on" with a line feed is on too.
    tick(manager, 1);
    QVERIFY(sysroot.write(PowerManager::kPowerStateFile, "on\n"));
    tick(manager, 1);
    QCOMPARE(stateChanges.count(), 0);
    // The backlight is set to a non-zero level so turning the power off has something to zero.
    QVERIFY(sysroot.write(Utility::kBacklightFile, "398\n"));

    QVERIFY(sysroot.write(PowerManager::kPowerStateFile, "off\n"));
    // Off sets the backlight file to 0 and runs no command.
    tick(manager, 5);
    QCOMPARE(stateChanges.count(), 1);
    QCOMPARE(manager.pw_state(), QString("off"));
    QCOMPARE(sysroot.read(Utility::kBacklightFile), QByteArray("0\n"));
    QVERIFY(runner.calls.isEmpty());

    // A rewrite caught between truncating and writing is no state of its
    // own: neither the empty file nor the same state again changes anything.
    for (const QByteArray &text : {QByteArray(""), QByteArray("off\n")}) {
        QVERIFY(sysroot.write(PowerManager::kPowerStateFile, text));
        tick(manager, 5);
        QCOMPARE(stateChanges.count(), 1);
        QVERIFY(runner.calls.isEmpty());
    }

    // Back on, the restart script is written with mode 0700 and run detached with no arguments,
    // once.
    QVERIFY(sysroot.write(PowerManager::kPowerStateFile, "on"));
    tick(manager, 5);
    QCOMPARE(stateChanges.count(), 2);
    QCOMPARE(manager.pw_state(), QString("on"));
    const QString script = sysroot.path(PowerManager::kRestartScript);
    QCOMPARE(sysroot.read(PowerManager::kRestartScript),
             QByteArray("#!/bin/bash\ncd /usr/brisk/bin/Brisk_Plus_GUI/\nkillall Brisk_Plus_GUI\n./Brisk_Plus_GUI &\n"));
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(script).constData(), &status), 0);
    // Masking with 07777 drops the file type bits and keeps the permission and special bits.
    QCOMPARE(status.st_mode & 07777, mode_t(0700));
    QCOMPARE(runner.calls.size(), 1);
    QCOMPARE(runner.calls.first().program, script);
    QVERIFY(runner.calls.first().arguments.isEmpty());
    QVERIFY(runner.calls.first().detached);
}

void TestPowerManager::restartScriptReplacesWhateverIsAtItsPath()
{
    ScratchSysroot sysroot;
    RecordingCommandRunner runner;
    QVERIFY(sysroot.write("/etc/victim", "keep me\n"));
    QVERIFY(QDir().mkpath(sysroot.path("/tmp")));
    const QString script = sysroot.path(PowerManager::kRestartScript);
    // The script path starts as a symbolic link to another file. The manager must replace the
    // link, not write through it.
    QVERIFY(QFile::link(sysroot.path("/etc/victim"), script));

    PowerManager manager;
    QVERIFY(sysroot.write(PowerManager::kPowerStateFile, "off"));
    // The state goes off and then on again, which triggers the restart.
    tick(manager, 1);
    QVERIFY(sysroot.write(PowerManager::kPowerStateFile, "on"));
    tick(manager, 1);

    QCOMPARE(sysroot.read("/etc/victim"), QByteArray("keep me\n"));
    QVERIFY(!QFileInfo(script).isSymLink());
    QVERIFY(sysroot.read(PowerManager::kRestartScript).startsWith("#!/bin/bash\n"));
    QCOMPARE(runner.calls.size(), 1);
}

void TestPowerManager::buttonIsReadThroughTheKeptHandle()
{
    ScratchSysroot sysroot;
    QVERIFY(sysroot.write(PowerManager::kButtonFile, "1\n"));
    PowerManager manager;
    QSignalSpy pops(&manager, &PowerManager::popShutdownPanel);
    tick(manager, 1);

    // The GPIO is rewritten in place; its path no longer leads to it, so
    // only the handle the poll kept open can see the press.
    QFile gpio(sysroot.path(PowerManager::kButtonFile));
    // The unbuffered handle makes each write reach the file at once.
    QVERIFY(gpio.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    QVERIFY(QFile::remove(gpio.fileName()));
    // Seeking to 0 overwrites the level in place, in the file the removed path used to name.
    QVERIFY(gpio.seek(0) && gpio.write("0\n") == 2);
    tick(manager, 100);
    QVERIFY(gpio.seek(0) && gpio.write("1\n") == 2);
    tick(manager, 1);
    // 100 held ticks and a release make exactly one short press.
    QCOMPARE(pops.count(), 1);
}

void TestPowerManager::replacedPowerStateFileIsNoticed()
{
    ScratchSysroot sysroot;
    RecordingCommandRunner runner;
    QVERIFY(sysroot.write(Utility::kBacklightFile, "398\n"));
    QVERIFY(sysroot.write(PowerManager::kPowerStateFile, "on\n"));
    PowerManager manager;
    QSignalSpy stateChanges(&manager, &PowerManager::pw_stateChanged);
    tick(manager, 3);
    QCOMPARE(stateChanges.count(), 0);

    // The writer puts a new file in place. Same size and same modification
    // time as the old one: only its identity tells it apart.
    const QString statePath = sysroot.path(PowerManager::kPowerStateFile);
    // The old modification time is copied to the replacement, so that identity is the only
    // difference.
    const QDateTime modified = QFileInfo(statePath).lastModified();
    QVERIFY(sysroot.write("/run/brisk/power_state.new", "no\n"));
    QFile replacement(sysroot.path("/run/brisk/power_state.new"));
    QVERIFY(replacement.open(QIODevice::ReadWrite));
    QVERIFY(replacement.setFileTime(modified, QFileDevice::FileModificationTime));
    replacement.close();
    // rename swaps the new file into place in one step, so no tick can see the path missing.
    QCOMPARE(::rename(QFile::encodeName(replacement.fileName()).constData(), QFile::encodeName(statePath).constData()),
             0);

    tick(manager, 1);
    QCOMPARE(stateChanges.count(), 1);
    // "no" is not on, so it acts as off and zeroes the backlight.
    QCOMPARE(manager.pw_state(), QString("no"));
    QCOMPARE(sysroot.read(Utility::kBacklightFile), QByteArray("0\n"));
    // Further ticks on the same file bring no second change.
    tick(manager, 3);
    QCOMPARE(stateChanges.count(), 1);

    // A removed state file reads as on again.
    QVERIFY(QFile::remove(statePath));
    tick(manager, 1);
    QCOMPARE(manager.pw_state(), QString("on"));
}

void TestPowerManager::samplerAsksForATickOnlyWhenOneHasWork()
{
    ScratchSysroot sysroot;
    QVERIFY(sysroot.write(PowerManager::kButtonFile, "1\n"));
    QVERIFY(sysroot.write(PowerManager::kPowerStateFile, "on\n"));
    // Not started: the test takes the samples itself.
    PowerInputSampler sampler(PowerManager::kPollIntervalMs);
    QSignalSpy wanted(&sampler, &PowerInputSampler::tickWanted);
    // Each call tells the sampler that the previous tick has run, takes the given number of
    // samples, and returns the running total of requests.
    const auto sampleAfterTick = [&](int samples) {
        sampler.tickTaken();
        for (int i = 0; i < samples; ++i)
            sampler.sample();
        return wanted.count();
    };

    // The first look at the power state asks once; a button at rest and an
    // unchanged state ask no more.
    QCOMPARE(sampleAfterTick(1), 1);
    QCOMPARE(sampleAfterTick(100), 1);

    // Held: a tick for every sample, but never a second before the first ran.
    QVERIFY(sysroot.write(PowerManager::kButtonFile, "0\n"));
    // Once a tick is requested, further samples wait for tickTaken. So five samples add only one
    // request.
    QCOMPARE(sampleAfterTick(5), 2);
    QCOMPARE(sampleAfterTick(1), 3);
    QCOMPARE(sampleAfterTick(1), 4);

    // The release asks once, then rest again.
    QVERIFY(sysroot.write(PowerManager::kButtonFile, "1\n"));
    QCOMPARE(sampleAfterTick(1), 5);
    QCOMPARE(sampleAfterTick(50), 5);

    // A replaced state file asks once; a change seen while a tick is
    // outstanding is read by that tick and asks no more.
    QVERIFY(sysroot.write("/run/brisk/power_state.new", "off\n"));
    QCOMPARE(::rename(QFile::encodeName(sysroot.path("/run/brisk/power_state.new")).constData(),
                      QFile::encodeName(sysroot.path(PowerManager::kPowerStateFile)).constData()),
             0);
    // The replacement file is seen on the first sample after the tick, so it asks once.
    QCOMPARE(sampleAfterTick(1), 6);
    QVERIFY(QFile::remove(sysroot.path(PowerManager::kPowerStateFile)));
    // This sample follows no tickTaken, so the removal is seen while a tick is outstanding and
    // adds no request.
    sampler.sample();
    QCOMPARE(wanted.count(), 6);
    QCOMPARE(sampleAfterTick(50), 6);
}

void TestPowerManager::runningSamplerNoticesAReplacedStateFile()
{
    // The running sampler learns of the file from its folder's watch: the
    // replacement keeps the size and is noticed without a look at the file.
    ScratchSysroot sysroot;
    QVERIFY(sysroot.write(PowerManager::kButtonFile, "1\n"));
    QVERIFY(sysroot.write(PowerManager::kPowerStateFile, "on\n"));
    PowerInputSampler sampler(PowerManager::kPollIntervalMs);
    // The receiver gives the queued connection a context in this thread. The handler acknowledges
    // each tick the way the manager does.
    QObject receiver;
    int wanted = 0;
    connect(&sampler, &PowerInputSampler::tickWanted, &receiver, [&] {
        ++wanted;
        sampler.tickTaken();
    }, Qt::QueuedConnection);
    sampler.start();
    // The first look at the state asks once. After 100 ms with the button at rest, no further
    // request has come.
    QTRY_COMPARE_WITH_TIMEOUT(wanted, 1, 2000);
    QTest::qWait(100);
    QCOMPARE(wanted, 1);

    QVERIFY(sysroot.write("/run/brisk/power_state.new", "no\n"));
    QCOMPARE(::rename(QFile::encodeName(sysroot.path("/run/brisk/power_state.new")).constData(),
                      QFile::encodeName(sysroot.path(PowerManager::kPowerStateFile)).constData()),
             0);
    QTRY_COMPARE_WITH_TIMEOUT(wanted, 2, 2000);
    // Another file in the folder is none of its business.
    QVERIFY(sysroot.write("/run/brisk/other", "x\n"));
    QTest::qWait(100);
    QCOMPARE(wanted, 2);
}

void TestPowerManager::samplerAsksForEdgesWhereTheGpioHasThem_data()
{
    QTest::addColumn<QString>("edgeFile");
    QTest::addColumn<bool>("edges");
    QTest::newRow("edge file accepts both") << "file" << true;
    QTest::newRow("no edge file: the line cannot interrupt") << "none" << false;
    QTest::newRow("edge file refuses the write") << "folder" << false;
}

void TestPowerManager::samplerAsksForEdgesWhereTheGpioHasThem()
{
    QFETCH(QString, edgeFile);
    QFETCH(bool, edges);
    ScratchSysroot sysroot;
    QVERIFY(sysroot.write(PowerManager::kButtonFile, "1\n"));
    const QString edgePath = sysroot.path(PowerManager::kButtonEdgeFile);
    // "none" leaves no edge file, and "folder" puts a directory at its path so that writing to it
    // fails.
    if (edgeFile == "file")
        QVERIFY(sysroot.write(PowerManager::kButtonEdgeFile, "none\n"));
    else if (edgeFile == "folder")
        QVERIFY(QDir().mkpath(edgePath));

    PowerInputSampler sampler(PowerManager::kPollIntervalMs);
    // Whether the sampler waits for edges is already decided once it is constructed.
    QCOMPARE(sampler.waitsForEdges(), edges);
    if (edgeFile == "file")
        QCOMPARE(sysroot.read(PowerManager::kButtonEdgeFile), QByteArray("both\n"));
    else if (edgeFile == "none")
        QVERIFY(!QFileInfo::exists(edgePath));
}

void TestPowerManager::runningSamplerFollowsPresses_data()
{
    QTest::addColumn<bool>("edges");
    QTest::newRow("value file reports edges: waited on") << true;
    QTest::newRow("plain value file: sampled") << false;
}

void TestPowerManager::runningSamplerFollowsPresses()
{
    // A press and its release reach the watcher whether the running sampler
    // sleeps until the value file reports an edge or samples it.
    QFETCH(bool, edges);
    ScratchSysroot sysroot;
    QVERIFY(sysroot.write(PowerManager::kPowerStateFile, "on\n"));
    std::function<bool(const QByteArray &)> setLevel;
    if (edges) {
        if (!enterOwnUtsNamespace())
            QSKIP("cannot make a UTS namespace here, so there is no file that reports priority data");
        // The host name "1" stands for a released button.
        QVERIFY(setHostName("1"));
        QVERIFY(sysroot.write(PowerManager::kButtonEdgeFile, "none\n"));
        // The button path becomes a link to the host name file, so level changes arrive as
        // priority data.
        QVERIFY(QFile::link(kHostNameFile, sysroot.path(PowerManager::kButtonFile)));
        setLevel = setHostName;
    } else {
        QVERIFY(sysroot.write(PowerManager::kButtonFile, "1\n"));
        // On the plain path the button file is rewritten directly, with a line feed.
        setLevel = [&sysroot](const QByteArray &level) { return sysroot.write(PowerManager::kButtonFile, level + "\n"); };
    }

    PowerInputSampler sampler(PowerManager::kPollIntervalMs);
    // Which of the two cases the sampler runs in is checked before it starts.
    QCOMPARE(sampler.waitsForEdges(), edges);
    // Reads the button on every tick, as the watcher does.
    PowerInputs inputs;
    QList<int> levels;
    QObject receiver;
    connect(&sampler, &PowerInputSampler::tickWanted, &receiver, [&] {
        sampler.tickTaken();
        levels << inputs.buttonLevel();
    }, Qt::QueuedConnection);
    sampler.start();
    // The first tick sees the button released.
    QTRY_COMPARE_WITH_TIMEOUT(levels, QList<int>{1}, 5000);

    QVERIFY(setLevel("0"));
    // A press can last several ticks, so any 0 among the levels counts.
    QTRY_VERIFY_WITH_TIMEOUT(levels.contains(0), 5000);
    QVERIFY(setLevel("1"));
    // After the release, the most recent reading is 1 again.
    QTRY_COMPARE_WITH_TIMEOUT(levels.last(), 1, 5000);
}

// The sampler and the manager need no GUI application, so a plain core application runs the tests.
QTEST_GUILESS_MAIN(TestPowerManager)
#include "tst_powermanager.moc"
