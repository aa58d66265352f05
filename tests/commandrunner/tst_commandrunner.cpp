#include "commandrunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The real runner, on real programs.
class TestCommandRunner : public QObject
{
    Q_OBJECT
private slots:
    void detachedProgramLeadsItsOwnSession();
    void detachedProgramThatCannotStart();
};

void TestCommandRunner::detachedProgramLeadsItsOwnSession()
{
    // The program records its own process status line: pid (name) state ppid
    // pgrp session ...
    QTemporaryDir directory;
    const QString record = directory.filePath("stat");
    QVERIFY(CommandRunner::instance()->startDetached(
        "sh", {"-c", "cat /proc/$$/stat > \"$0.part\" && mv \"$0.part\" \"$0\"", record}));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray line = file.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    QVERIFY2(fields.size() > 3, line.constData());
    const QByteArray pid = line.left(line.indexOf(' '));
    QCOMPARE(fields.at(3), pid);
}

void TestCommandRunner::detachedProgramThatCannotStart()
{
    QVERIFY(!CommandRunner::instance()->startDetached(QDir::temp().filePath("no-such-program-here"), {}));
}

QTEST_GUILESS_MAIN(TestCommandRunner)
#include "tst_commandrunner.moc"
