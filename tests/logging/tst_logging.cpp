#include "qtlog2.h"
#include "repeatedmessagelimiter.h"
#include "scratchsysroot.h"
#include "stdoutcapture.h"

#include <QFile>
#include <QtTest>

namespace {
// Stands for a connection class: the record must name only the file's base
// name and the bare function name.
struct ConnectionProbe {
    static void tryConnect()
    {
#line 100 "/build/src/protocol_v4_cli/protocolv4manager.cpp"
        LOG_INFO("connect to %s", "127.0.0.1:8200");
#line 17 "tst_logging.cpp"
    }
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
} // namespace

// The logger opens lazily and keeps the handle once it has it, so the cases
// run in this order inside one process: first without a configuration, then
// with one.
class TestLogging : public QObject
{
    Q_OBJECT
private slots:
    void missingConfigurationPrintsFailureAtEveryRecord();
    void categoryMissingFromConfigurationIsReported();
    void validConfigurationOpensOnceAndWritesRecords();
    void repeatedMessageIsWrittenOnceThenCountedEachMinute();
    void limitedRecordKeepsItsSiteAndTextOnce();

private:
    ScratchSysroot m_sysroot;
};

void TestLogging::missingConfigurationPrintsFailureAtEveryRecord()
{
    StdoutCapture capture;
    LOG_INFO("first %d", 1);
    LOG_ERROR("second %d", 2);
    const QByteArray out = capture.finish();
    QCOMPARE(out, QByteArray("zlog init failed\nzlog init failed\n"));
    QVERIFY(QtLog2::getInstance()->getCate() == nullptr);
}

void TestLogging::categoryMissingFromConfigurationIsReported()
{
    QVERIFY(m_sysroot.write("/usr/Tarnis/bin/Middleware/conf/zlog.conf", "[rules]\nother_cat.* >stdout\n"));
    StdoutCapture capture;
    LOG_INFO("dropped");
    LOG_INFO("dropped too");
    QCOMPARE(capture.finish(), QByteArray("zlog get cat fail\nzlog get cat fail\n"));
}

void TestLogging::validConfigurationOpensOnceAndWritesRecords()
{
    QVERIFY(m_sysroot.installLoggerConfig());
    StdoutCapture capture;
    ConnectionProbe::tryConnect();
    zlog_category_t *opened = QtLog2::getInstance()->getCate();
    QVERIFY(opened);

    // Once open, the configuration is not read again: removing it changes nothing.
    QFile::remove(m_sysroot.path("/usr/Tarnis/bin/Middleware/conf/zlog.conf"));
    LOG_WARN("value %s", qUtf8Printable(QStringLiteral("Kite")));
    QCOMPARE(QtLog2::getInstance()->getCate(), opened);
    QCOMPARE(capture.finish(), QByteArray());

    const QList<QByteArray> lines = readAll(m_sysroot.logFile()).split('\n');
    QVERIFY2(lines.size() >= 2, readAll(m_sysroot.logFile()).constData());
    QVERIFY2(lines[0].contains("INFO  [protocolv4manager.cpp:tryConnect:100] connect to 127.0.0.1:8200"),
             lines[0].constData());
    QVERIFY2(lines[1].contains("WARN  [tst_logging.cpp:validConfigurationOpensOnceAndWritesRecords:"),
             lines[1].constData());
    QVERIFY(lines[1].endsWith("value Kite"));
}

void TestLogging::repeatedMessageIsWrittenOnceThenCountedEachMinute()
{
    qint64 nowMs = 0;
    RepeatedMessageLimiter limiter([&nowMs] { return nowMs; });
    const QByteArray failure = "recv DeviceStatus failure";

    QCOMPARE(limiter.admit(ZLOG_LEVEL_WARN, failure), failure);
    // Another message, or the same text on another channel, is its own.
    QCOMPARE(limiter.admit(ZLOG_LEVEL_WARN, "recv ScreenListModel failure"), QByteArray("recv ScreenListModel failure"));
    QCOMPARE(limiter.admit(RepeatedWarningChannel, failure), failure);

    for (int i = 0; i < 19; ++i) {
        nowMs += 3000;
        QVERIFY(limiter.admit(ZLOG_LEVEL_WARN, failure).isNull());
    }
    nowMs = RepeatedMessageLimiter::SummaryIntervalMs;
    QCOMPARE(limiter.admit(ZLOG_LEVEL_WARN, failure), failure + " (19 more in the last 60 s)");

    // The fault over, the message comes back as it is.
    nowMs += 5 * RepeatedMessageLimiter::SummaryIntervalMs;
    QCOMPARE(limiter.admit(ZLOG_LEVEL_WARN, failure), failure);

    // Many distinct messages at once: the limiter forgets rather than grows,
    // and a forgotten message is written again.
    for (int i = 0; i < 2 * RepeatedMessageLimiter::MaxTrackedMessages; ++i)
        QVERIFY(!limiter.admit(ZLOG_LEVEL_WARN, "message " + QByteArray::number(i)).isNull());
    QCOMPARE(limiter.admit(ZLOG_LEVEL_WARN, "message 0"), QByteArray("message 0"));
}

void TestLogging::limitedRecordKeepsItsSiteAndTextOnce()
{
    RepeatedMessageLimiter::shared().setClock([] { return qint64(0); });
    for (int i = 0; i < 3; ++i)
        LOG_WARN_LIMITED("no reply from %s", "1/66");
    QList<QByteArray> records;
    for (const QByteArray &line : readAll(m_sysroot.logFile()).split('\n')) {
        if (line.contains("no reply from"))
            records.append(line);
    }
    QCOMPARE(records.size(), 1);
    QVERIFY2(records[0].contains("WARN  [tst_logging.cpp:limitedRecordKeepsItsSiteAndTextOnce:"), records[0].constData());
    QVERIFY(records[0].endsWith("no reply from 1/66"));
}

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
