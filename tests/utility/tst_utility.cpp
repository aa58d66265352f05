/*
 * Exercises Utility: its touch thread, the screen-saver and screen-off timers, the backlight level
 * and its mutex handles. Tests that build a Utility make the ScratchSysroot first, so the
 * input-device names and the backlight file Utility uses lie inside that root. Configuration
 * reaches Utility through the shared ConfigModel. deliverConfig sets a document and emits
 * dataChanged, which the screen-saver and brightness tests rely on, while the screen-off time-out
 * follows lcdOffTimeOutChanged. Timers are found by object name, and the touch thread is a
 * MouseProcess child that scans /sys/class/input and reads 16-byte records from the device it
 * picks.
 */
#include "configmodel.h"
#include "mouseprocess.h"
#include "scratchsysroot.h"
#include "utility.h"

#include <QDir>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestUtility : public QObject
{
    Q_OBJECT
private slots:
    void touchDeviceSearch_data();
    void touchDeviceSearch();
    void touchActivityThroughTheInputDevice();
    void threadEndsWhenNoDeviceMatches_data();
    void threadEndsWhenNoDeviceMatches();
    void timersSuspendedAndResumed();
    void backlightLevels_data();
    void backlightLevels();
    void screenSaverTimeout_data();
    void screenSaverTimeout();
    void screenOffTimeout();
    void neverStaysStoppedAfterTouchAndResume_data();
    void neverStaysStoppedAfterTouchAndResume();
    void touchWakesTheDarkenedScreen();
    void touchWhileSuspendedOnlyRestartsTheScreenSaver();
    void mutexHelpers();

private:
    static void deliverConfig(const QJsonObject &document);
    static QByteArray backlight(const ScratchSysroot &sysroot);
    // event0..event(count-1) with the given device names.
    static void makeInputDevices(const ScratchSysroot &sysroot, const QStringList &names);
    static QTimer *timer(Utility &utility, const char *name);
};

// Each name goes to event i and ends in a newline, so the list order is the scan order.
void TestUtility::makeInputDevices(const ScratchSysroot &sysroot, const QStringList &names)
{
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(sysroot.write(QString("/sys/class/input/event%1/device/name").arg(i), names.at(i).toUtf8() + "\n"));
}

QTimer *TestUtility::timer(Utility &utility, const char *name)
{
    return utility.findChild<QTimer *>(name);
}

// Emitting dataChanged after setJson is what the screen-saver and brightness tests wait on. Other
// tests call setJson alone when Utility reads the values later.
void TestUtility::deliverConfig(const QJsonObject &document)
{
    ConfigModel::getInstance()->setJson(document);
    emit ConfigModel::getInstance()->dataChanged();
}

QByteArray TestUtility::backlight(const ScratchSysroot &sysroot)
{
    return sysroot.read(Utility::kBacklightFile);
}

// The first event directory whose device name contains goodix-ts wins, and the match is
// case-sensitive. The scan stops at the first missing eventN directory.
void TestUtility::touchDeviceSearch_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("device");

    QTest::newRow("third of three") << QStringList{"gpio-keys", "vc4-hdmi", "goodix-ts"} << "/dev/input/event2";
    QTest::newRow("first wins") << QStringList{"goodix-ts", "goodix-ts"} << "/dev/input/event0";
    QTest::newRow("name within a longer text") << QStringList{"i2c goodix-ts 5d"} << "/dev/input/event0";
    QTest::newRow("case matters") << QStringList{"Goodix-TS"} << "";
    QTest::newRow("search stops at a missing event dir") << QStringList{"gpio-keys"} << "";
}

void TestUtility::touchDeviceSearch()
{
    QFETCH(QStringList, names);
    QFETCH(QString, device);

    ScratchSysroot sysroot;
    makeInputDevices(sysroot, names);
    // Beyond the gap: never looked at.
    QVERIFY(sysroot.write("/sys/class/input/event7/device/name", "goodix-ts\n"));
    // The result is the device node inside the scratch root, or a null string when nothing
    // matched.
    QCOMPARE(MouseProcess::findTouchDevice(), device.isEmpty() ? QString() : sysroot.path(device));
}

void TestUtility::touchActivityThroughTheInputDevice()
{
    ScratchSysroot sysroot;
    makeInputDevices(sysroot, {"gpio-keys", "goodix-ts"});
    QVERIFY(QDir().mkpath(sysroot.path("/dev/input")));
    // A FIFO at event1, the node the search picks, lets the test write records for the thread to
    // read.
    const QByteArray fifo = QFile::encodeName(sysroot.path("/dev/input/event1"));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    // Held open for writing (and reading, so opening never blocks) by the test.
    const int device = ::open(fifo.constData(), O_RDWR | O_NONBLOCK);
    QVERIFY(device >= 0);

    Utility utility;
    auto *thread = utility.findChild<MouseProcess *>();
    QVERIFY(thread);
    // The touch thread emits; counting through queued connections reads the
    // counts on this thread only. A QSignalSpy here would be filled on the
    // touch thread, and its wait() misses a signal that comes before it starts.
    int saverResets = 0;
    int screenResets = 0;
    QObject counter;
    connect(&utility, &Utility::sigResetScreenSaverTimer, &counter, [&] { ++saverResets; }, Qt::QueuedConnection);
    connect(&utility, &Utility::sigResetScreen, &counter, [&] { ++screenResets; }, Qt::QueuedConnection);
    // Suspending first shows what a touch does while the timers are held: the screen saver
    // restarts, but the screen-off timer does not.
    utility.lcdTimeoutStop();

    // One 16-byte input record, later three at once.
    const char records[48] = {1};
    QCOMPARE(::write(device, records, 16), ssize_t(16));
    QTRY_COMPARE(saverResets, 1);
    QTRY_COMPARE(screenResets, 1);
    // The reset reached the GUI thread: the suspended screen saver runs again,
    // the screen-off timer stays suspended.
    QTRY_VERIFY(timer(utility, "screenSaverTimer")->isActive());
    QVERIFY(!timer(utility, "screenOffTimer")->isActive());

    QCOMPARE(::write(device, records, 48), ssize_t(48));
    QTRY_COMPARE(saverResets, 2);
    QTRY_COMPARE(screenResets, 2);

    // The device going away ends the thread.
    ::close(device);
    // wait() returns true only once the thread has actually finished.
    QVERIFY(thread->wait(5000));
}

void TestUtility::threadEndsWhenNoDeviceMatches_data()
{
    QTest::addColumn<QStringList>("names");
    QStringList tenOthers;
    for (int i = 0; i < 10; ++i)
        tenOthers << QString("gpio-keys-%1").arg(i);
    // The thread must finish both with ten non-matching names and with an empty input directory.
    QTest::newRow("ten devices, no touch controller") << tenOthers;
    QTest::newRow("no input devices at all") << QStringList();
}

void TestUtility::threadEndsWhenNoDeviceMatches()
{
    QFETCH(QStringList, names);
    ScratchSysroot sysroot;
    makeInputDevices(sysroot, names);

    Utility utility;
    QSignalSpy saverResets(&utility, &Utility::sigResetScreenSaverTimer);
    QVERIFY(utility.findChild<MouseProcess *>()->wait(5000));
    // This delivers anything still queued from the finished thread, so a late reset would be
    // counted.
    QCoreApplication::processEvents();
    QCOMPARE(saverResets.count(), 0);
}

void TestUtility::timersSuspendedAndResumed()
{
    ScratchSysroot sysroot;
    Utility utility;
    QTimer *saver = timer(utility, "screenSaverTimer");
    QTimer *off = timer(utility, "screenOffTimer");
    QVERIFY(saver && off);
    // Until the configuration arrives both wait 20 days.
    QVERIFY(saver->isActive() && off->isActive());
    QCOMPARE(saver->interval(), Utility::kIdleNeverMs);
    QCOMPARE(off->interval(), Utility::kIdleNeverMs);

    utility.lcdTimeoutStop();
    QVERIFY(!saver->isActive() && !off->isActive());
    utility.lcdTimeoutStart();
    QVERIFY(saver->isActive() && off->isActive());
    // After resuming, the screen-off timer keeps the never interval, because no configuration has
    // arrived.
    QCOMPARE(off->interval(), Utility::kIdleNeverMs);
}

// The level is the percent times 398, divided by 100 and truncated: 50 gives 199, and 1 gives 3
// from 3.98.
void TestUtility::backlightLevels_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QByteArray>("level");

    QTest::newRow("50") << 50 << QByteArray("199\n");
    QTest::newRow("100") << 100 << QByteArray("398\n");
    QTest::newRow("1") << 1 << QByteArray("3\n");
    QTest::newRow("0") << 0 << QByteArray("0\n");
}

void TestUtility::backlightLevels()
{
    QFETCH(int, percent);
    QFETCH(QByteArray, level);

    ScratchSysroot sysroot;
    // A level already in the file shows that the configured level overwrites it.
    QVERIFY(sysroot.write(Utility::kBacklightFile, "7\n"));
    Utility utility;
    deliverConfig({{"ScreenBrightness", percent}});
    QCOMPARE(backlight(sysroot), level);
}

void TestUtility::screenSaverTimeout_data()
{
    QTest::addColumn<QJsonObject>("config");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("interval");

    // Seconds become milliseconds in an int. 1728000 s gives 1728000000 ms, which fits, but
    // 2592000 s would need 2592000000, above 2147483647, so the timer stays stopped. A value of 0,
    // or no key at all, also leaves it stopped.
    QTest::newRow("60 s") << QJsonObject{{"ScreenSaverTimeout", 60}} << true << 60000;
    QTest::newRow("20 days") << QJsonObject{{"ScreenSaverTimeout", 1728000}} << true << 1728000000;
    QTest::newRow("30 days does not fit: never") << QJsonObject{{"ScreenSaverTimeout", 2592000}} << false << -1;
    QTest::newRow("0 would fire without pause: never") << QJsonObject{{"ScreenSaverTimeout", 0}} << false << -1;
    QTest::newRow("absent: never") << QJsonObject{{"ScreenBrightness", 100}} << false << -1;
}

void TestUtility::screenSaverTimeout()
{
    QFETCH(QJsonObject, config);
    QFETCH(bool, active);
    QFETCH(int, interval);

    ScratchSysroot sysroot;
    Utility utility;
    QSignalSpy triggers(&utility, &Utility::screenSaverTrigger);
    deliverConfig(config);
    QTimer *saver = timer(utility, "screenSaverTimer");
    QCOMPARE(saver->isActive(), active);
    if (active)
        QCOMPARE(saver->interval(), interval);
    QCoreApplication::processEvents();
    // Applying a configuration must not fire the screen saver by itself.
    QCOMPARE(triggers.count(), 0);
}

void TestUtility::screenOffTimeout()
{
    ScratchSysroot sysroot;
    Utility utility;
    QTimer *off = timer(utility, "screenOffTimer");

    // A time-out of 0 stops the timer, and 60 runs it at 60000 ms. A missing key keeps it running
    // at the never interval, unlike the screen saver, which stops when its key is missing.
    ConfigModel::getInstance()->setJson({{"lcdOffTimeOut", 0}});
    emit ConfigModel::getInstance()->lcdOffTimeOutChanged();
    QVERIFY(!off->isActive());

    ConfigModel::getInstance()->setJson({{"lcdOffTimeOut", 60}});
    emit ConfigModel::getInstance()->lcdOffTimeOutChanged();
    QVERIFY(off->isActive());
    QCOMPARE(off->interval(), 60000);

    ConfigModel::getInstance()->setJson({{"ScreenBrightness", 100}});
    emit ConfigModel::getInstance()->lcdOffTimeOutChanged();
    QVERIFY(off->isActive());
    QCOMPARE(off->interval(), Utility::kIdleNeverMs);
}

void TestUtility::neverStaysStoppedAfterTouchAndResume_data()
{
    QTest::addColumn<int>("timeout");
    QTest::addColumn<bool>("running");

    QTest::newRow("2 s keeps running") << 2 << true;
    QTest::newRow("0 stays stopped") << 0 << false;
    QTest::newRow("30-day hold stays stopped") << 2592000 << false;
}

void TestUtility::neverStaysStoppedAfterTouchAndResume()
{
    QFETCH(int, timeout);
    QFETCH(bool, running);

    ScratchSysroot sysroot;
    Utility utility;
    QTimer *saver = timer(utility, "screenSaverTimer");
    QTimer *off = timer(utility, "screenOffTimer");
    // A short time-out first, so that a stopped timer would still hold 2 s.
    deliverConfig({{"ScreenSaverTimeout", 2}, {"lcdOffTimeOut", 2}});
    emit ConfigModel::getInstance()->lcdOffTimeOutChanged();
    deliverConfig({{"ScreenSaverTimeout", timeout}, {"lcdOffTimeOut", timeout}});
    emit ConfigModel::getInstance()->lcdOffTimeOutChanged();

    // A touch, and then a suspend and resume, must leave the timers stopped for 0 and for the
    // 30-day value, instead of restarting them with the interval left from the 2 s setting.
    utility.slotResetScreenSaverTimer();
    utility.slotResetScreen();
    QCOMPARE(saver->isActive(), running);
    QCOMPARE(off->isActive(), running);

    utility.lcdTimeoutStop();
    utility.lcdTimeoutStart();
    QCOMPARE(saver->isActive(), running);
    QCOMPARE(off->isActive(), running);
    // A 2 s time-out still gives 2000 ms after the resume.
    if (running)
        QCOMPARE(saver->interval(), 2000);

    // A real time-out again brings the timer back.
    deliverConfig({{"ScreenSaverTimeout", 60}, {"lcdOffTimeOut", 60}});
    emit ConfigModel::getInstance()->lcdOffTimeOutChanged();
    utility.lcdTimeoutStop();
    utility.lcdTimeoutStart();
    QVERIFY(saver->isActive() && off->isActive());
    QCOMPARE(saver->interval(), 60000);
}

void TestUtility::touchWakesTheDarkenedScreen()
{
    ScratchSysroot sysroot;
    // Starting at full level makes both the darkening and the restore visible in the file.
    QVERIFY(sysroot.write(Utility::kBacklightFile, "398\n"));
    Utility utility;
    // setJson is called without a signal, so the brightness of 80 and the 30 s time-out are picked
    // up when the screen comes back.
    ConfigModel::getInstance()->setJson({{"ScreenBrightness", 80}, {"lcdOffTimeOut", 30}});
    QTimer *off = timer(utility, "screenOffTimer");

    // Going dark writes 0 and stops the screen-off timer.
    utility.screenOffTimeoutStop();
    QCOMPARE(backlight(sysroot), QByteArray("0\n"));
    QVERIFY(!off->isActive());

    emit utility.sigResetScreen();
    // 80 % of 398 is 318.4, written as 318. QTRY keeps checking in case the signal is handled
    // through the event loop.
    QTRY_COMPARE(backlight(sysroot), QByteArray("318\n"));
    QVERIFY(off->isActive());
    QCOMPARE(off->interval(), 30000);
}

void TestUtility::touchWhileSuspendedOnlyRestartsTheScreenSaver()
{
    ScratchSysroot sysroot;
    QVERIFY(sysroot.write(Utility::kBacklightFile, "0\n"));
    Utility utility;
    ConfigModel::getInstance()->setJson({{"ScreenBrightness", 80}, {"lcdOffTimeOut", 30}});
    // While the timers are suspended, a touch restarts only the screen saver; the backlight stays
    // at 0 and the screen-off timer stays stopped.
    utility.lcdTimeoutStop();

    utility.slotResetScreenSaverTimer();
    utility.slotResetScreen();
    QVERIFY(timer(utility, "screenSaverTimer")->isActive());
    QVERIFY(!timer(utility, "screenOffTimer")->isActive());
    QCOMPARE(backlight(sysroot), QByteArray("0\n"));

    // After resuming, the same reset restores the level to 318 and sets the 30 s interval.
    utility.lcdTimeoutStart();
    utility.slotResetScreen();
    QCOMPARE(timer(utility, "screenOffTimer")->interval(), 30000);
    QCOMPARE(backlight(sysroot), QByteArray("318\n"));
}

void TestUtility::mutexHelpers()
{
    ScratchSysroot sysroot;
    Utility utility;
    // Each call gives a distinct handle. tryLock does not nest, so a second try on a handle
    // already held fails.
    const quint64 first = utility.createMutext();
    const quint64 second = utility.createMutext();
    QVERIFY(first != second);

    QVERIFY(utility.tryLock(first));
    QVERIFY(!utility.tryLock(first));
    QVERIFY(utility.tryLock(second));
    utility.unLock(first);
    QVERIFY(utility.tryLock(first));

    // An unlock too many, or a handle that names nothing, is ignored.
    utility.unLock(second);
    utility.unLock(second);
    QVERIFY(utility.tryLock(second));
    QVERIFY(!utility.tryLock(12345));
    utility.unLock(12345);
}

QTEST_GUILESS_MAIN(TestUtility)
#include "tst_utility.moc"
