/*
 * Runs real shell commands through the CommandRunner singleton in its three modes (run, runWatched
 * and startDetached) and checks what each child saw by having it record facts about itself into a
 * file in a temporary directory. Every script writes to "$0.part" and then renames that onto "$0",
 * so a file that exists is already complete. The detached cases poll for the file because
 * startDetached returns before the child finishes. watchedProgram exercises runWatched's file-size
 * limit and its keep-running callback through three table rows.
 */
#include "commandrunner.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The real runner, on real programs.
class TestCommandRunner : public QObject
{
    Q_OBJECT
private slots:
    void detachedProgramLeadsItsOwnSession();
    void detachedProgramThatCannotStart();
    void childInputIsTheNullDevice_data();
    void childInputIsTheNullDevice();
    void watchedProgram_data();
    void watchedProgram();
};

void TestCommandRunner::detachedProgramLeadsItsOwnSession()
{
    // The program records its own process status line: pid (name) state ppid
    // pgrp session ...
    QTemporaryDir directory;
    const QString record = directory.filePath("stat");
    // With sh -c, the argument after the script becomes $0, so record is the file name the script
    // writes.
    QVERIFY(CommandRunner::instance()->startDetached(
        "sh", {"-c", "cat /proc/$$/stat > \"$0.part\" && mv \"$0.part\" \"$0\"", record}));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray line = file.readAll();
    // Fields are counted from after the last ')', so a program name holding spaces or ')' cannot
    // shift them. For "4242 (sh) S 1 4242 4242 ..." this yields S, 1, 4242, 4242, and index 3 is
    // the session id.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    QVERIFY2(fields.size() > 3, line.constData());
    // The pid is the text before the first space; a program that leads its own session has a
    // session id equal to it.
    const QByteArray pid = line.left(line.indexOf(' '));
    QCOMPARE(fields.at(3), pid);
}

void TestCommandRunner::detachedProgramThatCannotStart()
{
    // A path in the temporary directory that is expected not to exist, so starting it must report
    // failure.
    QVERIFY(!CommandRunner::instance()->startDetached(QDir::temp().filePath("no-such-program-here"), {}));
}

void TestCommandRunner::childInputIsTheNullDevice_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("run") << "run";
    QTest::newRow("watched") << "watched";
    QTest::newRow("detached") << "detached";
}

// A program that asks a question (unzip before it replaces a file) must read
// end-of-file at once, not wait on a pipe nobody writes to.
void TestCommandRunner::childInputIsTheNullDevice()
{
    QFETCH(QString, how);
    QTemporaryDir directory;
    const QString record = directory.filePath("stdin");
    // readlink prints what file descriptor 0 points to; the expected target is /dev/null in all
    // three modes.
    const QStringList arguments{"-c", "readlink /proc/self/fd/0 > \"$0.part\" && mv \"$0.part\" \"$0\"", record};
    CommandRunner *runner = CommandRunner::instance();
    if (how == "run")
        QCOMPARE(runner->run("sh", arguments), 0);
    else if (how == "watched")
        QCOMPARE(runner->runWatched("sh", arguments, 0, [] { return true; }), 0);
    else
        QVERIFY(runner->startDetached("sh", arguments));
    // run and runWatched return only after the child exits, so the file is already there; only the
    // detached row needs this wait.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().trimmed(), QByteArray("/dev/null"));
}

void TestCommandRunner::watchedProgram_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<qint64>("maxFileSize");
    QTest::addColumn<bool>("keepRunning");
    QTest::addColumn<int>("result");
    QTest::addColumn<qint64>("fileSize");

    // echo writes "done" and a newline, five bytes, and exit code 3 comes back as the status; a
    // limit of 0 leaves that file whole.
    QTest::newRow("ends on its own") << "echo done > \"$0\"; exit 3" << qint64(0) << true << 3 << qint64(5);
    // The callback says stop at its first call, so the status is -1, the callback ran once, and
    // the exec'd sleep never writes the file (size -1).
    QTest::newRow("stopped at the first look") << "exec sleep 600" << qint64(0) << false << -1 << qint64(-1);
    // The shell goes on after the writer is stopped by the system.
    QTest::newRow("file held to its size limit")
        << "head -c 1000000 /dev/zero > \"$0\" || exit 7" << qint64(4096) << true << 7 << qint64(4096);
}

void TestCommandRunner::watchedProgram()
{
    QFETCH(QString, script);
    QFETCH(qint64, maxFileSize);
    QFETCH(bool, keepRunning);
    QFETCH(int, result);
    QFETCH(qint64, fileSize);

    QTemporaryDir directory;
    const QString written = directory.filePath("written");
    // Counts callback calls; checked only in the stopping row.
    int looks = 0;
    const int status = CommandRunner::instance()->runWatched("sh", {"-c", script, written}, maxFileSize, [&] {
        ++looks;
        return keepRunning;
    });
    QCOMPARE(status, result);
    if (!keepRunning)
        QCOMPARE(looks, 1);
    // -1 stands for no file at all.
    QCOMPARE(QFileInfo::exists(written) ? QFileInfo(written).size() : qint64(-1), fileSize);
}

QTEST_GUILESS_MAIN(TestCommandRunner)
#include "tst_commandrunner.moc"
