/*
 * Checks the panel's start-up. One part maps the model id read from the sysroot's chassis file to
 * a designation and a chassis. The other parts launch the real executable inside a scratch sysroot
 * and check what it prints, the order of its first log records, and which UI its first argument
 * selects. runPanel is the shared launcher: it points the program at the sysroot through
 * environment variables, polls until the log shows the local-time record (and, when asked, until
 * the backlight file is written), then stops the program and hands back its standard output. The
 * UI choice is seen only through whether the backlight brightness file gets written.
 */
#include "chassisidentification.h"
#include "scratchsysroot.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void modelIdLadder_data();
    void modelIdLadder();
    void executableWritesBannerAndRecordsInOrder();
    void uiSelector_data();
    void uiSelector();

private:
    // Starts the real program in the sysroot and waits until it has written
    // its start-up records (and, with a backlight expected, that file too).
    void runPanel(const ScratchSysroot &sysroot, const QStringList &arguments, QByteArray *stdoutText,
                  bool waitForBacklight);
};

// Each row gives the file's content, or its absence, with the designation and chassis expected.
// Blanks around the number and a trailing line break are tolerated, and only the first line is
// read. The whole line must match, so "44" is not taken as 4. Anything unmatched, an empty file or
// a missing file gives an empty designation and Chassis::Unknown.
void TestStartup::modelIdLadder_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<int>("chassis");

    using namespace DeviceStatus;
    QTest::newRow("4 with line break") << true << QByteArray("4\n") << "Lark" << int(Chassis::U2);
    QTest::newRow("blank-padded 6") << true << QByteArray(" 6 ") << "Ibis" << int(Chassis::U15);
    QTest::newRow("5") << true << QByteArray("5") << "Ibis" << int(Chassis::U15);
    QTest::newRow("3") << true << QByteArray("3") << "Kite" << int(Chassis::U9);
    QTest::newRow("1") << true << QByteArray("1\n") << "Kite" << int(Chassis::U9);
    QTest::newRow("2") << true << QByteArray("2") << "Wren" << int(Chassis::U5);
    QTest::newRow("only the first line counts") << true << QByteArray("2\n4\n") << "Wren" << int(Chassis::U5);
    QTest::newRow("unknown 7") << true << QByteArray("7") << "" << int(Chassis::Unknown);
    QTest::newRow("44 is not 4") << true << QByteArray("44") << "" << int(Chassis::Unknown);
    QTest::newRow("empty file") << true << QByteArray() << "" << int(Chassis::Unknown);
    QTest::newRow("missing file") << false << QByteArray() << "" << int(Chassis::Unknown);
}

// The designation start-up stores, and the chassis every view reads from it.
void TestStartup::modelIdLadder()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, content);
    QFETCH(QString, designation);
    QFETCH(int, chassis);

    ScratchSysroot sysroot;
    if (fileExists)
        QVERIFY(sysroot.write("/proc/chassis_info/model_id", content));
    // The chassis is derived from the stored designation, not from the raw id, so every row whose
    // designation is empty must come out as Chassis::Unknown.
    const QString stored = ChassisIdentification::designationFor(ChassisIdentification::readModelId());
    QCOMPARE(stored, designation);
    QCOMPARE(int(ChassisIdentification::chassisFor(stored)), chassis);
}

void TestStartup::runPanel(const ScratchSysroot &sysroot, const QStringList &arguments, QByteArray *stdoutText,
                           bool waitForBacklight)
{
    QProcess panel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test writes the model id, backlight and log files under this root, so the program must
    // read and write those scratch copies rather than the real paths.
    env.insert("PANEL_SYSROOT", sysroot.root());
    // Nothing listens here, so the program never reaches a real Middleware.
    env.insert("PANEL_MIDDLEWARE", "127.0.0.1:9");
    panel.setProcessEnvironment(env);
    panel.setWorkingDirectory(sysroot.root());
    panel.start(PANEL_EXECUTABLE, arguments);
    QVERIFY(panel.waitForStarted());

    const QString backlight = sysroot.path("/sys/class/backlight/gpio-backlight.0/brightness");
    QElapsedTimer clock;
    clock.start();
    // The log is reopened on every poll because the program is still appending to it. "localTime
    // is" is the last of the three start-up records the next test checks.
    auto done = [&] {
        QFile log(sysroot.logFile());
        const bool logged = log.open(QIODevice::ReadOnly) && log.readAll().contains("localTime is");
        return logged && (!waitForBacklight || QFileInfo(backlight).size() > 0);
    };
    // The poll runs in 100 ms steps for at most 20 s. It leaves early if the program exits, which
    // the state check after the grace period then reports as a failure.
    while (!done() && clock.elapsed() < 20000 && panel.state() == QProcess::Running)
        panel.waitForReadyRead(100);
    // Give the program time to get past window creation before it is stopped.
    panel.waitForFinished(1000);
    // Still running here means the program neither crashed nor exited during start-up. Standard
    // output is read only after it has finished, so nothing it buffered is lost.
    QCOMPARE(panel.state(), QProcess::Running);
    panel.terminate();
    QVERIFY(panel.waitForFinished(5000));
    *stdoutText = panel.readAllStandardOutput();
}

void TestStartup::executableWritesBannerAndRecordsInOrder()
{
    ScratchSysroot sysroot;
    QVERIFY(sysroot.installLoggerConfig());
    QVERIFY(sysroot.write("/proc/chassis_info/model_id", "3\n"));

    QByteArray out;
    runPanel(sysroot, {}, &out, false);
    QVERIFY2(out.contains("-----------------TARNIS!!!!-----------------\n"), out.constData());

    QFile log(sysroot.logFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // Start-up records carry a "[file:function:" prefix, and this one must come from main.cpp's
    // main.
    const int modelId = text.indexOf("[main.cpp:main:");
    QVERIFY2(modelId >= 0, text.constData());
    const int first = text.indexOf("modelId is 3\n");
    const int second = text.indexOf("deviceType is Kite\n");
    const int third = text.indexOf("localTime is ");
    // The order is model id, then device type, then local time. Model id 3 must appear as Kite,
    // which agrees with the ladder above.
    QVERIFY2(first >= 0 && first < second && second < third, text.constData());
    // 13 is the length of "localTime is ", so the 14 bytes after it are the timestamp in
    // yyyyMMddhhmmss form.
    const QByteArray stamp = text.mid(third + 13, 14);
    QVERIFY(QDateTime::fromString(QString::fromLatin1(stamp), "yyyyMMddhhmmss").isValid());
}

// Only "lark" or "Lark" as the first argument selects the widget shell, and arguments after it do
// not matter. "LARK", another name or no argument at all does not select it.
void TestStartup::uiSelector_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("widgetShell");

    QTest::newRow("no argument") << QStringList() << false;
    QTest::newRow("lark") << QStringList{"lark"} << true;
    QTest::newRow("Lark with more arguments") << QStringList{"Lark", "-x"} << true;
    QTest::newRow("LARK") << QStringList{"LARK"} << false;
    QTest::newRow("Kite") << QStringList{"Kite"} << false;
}

void TestStartup::uiSelector()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, widgetShell);

    ScratchSysroot sysroot;
    QVERIFY(sysroot.installLoggerConfig());
    // Model id 4 is a Lark; the argument alone decides which UI is shown.
    QVERIFY(sysroot.write("/proc/chassis_info/model_id", "4"));
    // The file is created empty so that a write to it shows: only the widget shell is expected to
    // put "10\n" there.
    QVERIFY(sysroot.write("/sys/class/backlight/gpio-backlight.0/brightness", ""));

    QByteArray out;
    // The run waits for the backlight only when it is expected. Otherwise it ends at the log
    // record, and the file must then still be empty.
    runPanel(sysroot, arguments, &out, widgetShell);
    QCOMPARE(sysroot.read("/sys/class/backlight/gpio-backlight.0/brightness"),
             widgetShell ? QByteArray("10\n") : QByteArray());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
