#include "modelmanager.h"
#include "protocolv4manager.h"
#include "qtlog2.h"
#include "scratchsysroot.h"
#include "stdoutcapture.h"

#include <QFile>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

// At start-up the GUI, registry and touch threads reach the registry, the
// Middleware connection and the logger at about the same moment, before any
// of them exists. Each must come into being once, and the logger must open
// once and lose no record. Run under the sanitizers, this also shows any
// unguarded access among them.
class TestStartupThreads : public QObject
{
    Q_OBJECT
private slots:
    void firstUseFromManyThreadsAtOnce();

private:
    ScratchSysroot m_sysroot;
};

void TestStartupThreads::firstUseFromManyThreadsAtOnce()
{
    QVERIFY(m_sysroot.installLoggerConfig());
    constexpr int ThreadCount = 8;
    struct Seen {
        QtLog2 *logger = nullptr;
        zlog_category_t *category = nullptr;
        ProtocolV4Manager *link = nullptr;
        ModelManager *registry = nullptr;
        bool connected = true;
    };
    std::vector<Seen> seen(ThreadCount);
    std::atomic_int waiting{0};
    std::atomic_bool go{false};
    std::vector<std::thread> threads;

    StdoutCapture capture;
    for (int i = 0; i < ThreadCount; ++i) {
        threads.emplace_back([&, i] {
            // All threads start together, so that their first uses overlap.
            ++waiting;
            while (!go)
                std::this_thread::yield();
            Seen &mine = seen[i];
            LOG_INFO("thread %d up", i);
            mine.logger = QtLog2::getInstance();
            mine.category = mine.logger->getCate();
            mine.link = ProtocolV4Manager::getInstance();
            mine.connected = mine.link->isConnected();
            mine.registry = ModelManager::getInstance();
        });
    }
    while (waiting < ThreadCount)
        std::this_thread::yield();
    go = true;
    for (std::thread &thread : threads)
        thread.join();

    // A thread that found the logger being opened by another must not report
    // a failure or drop its record.
    QCOMPARE(capture.finish(), QByteArray());
    QVERIFY(seen[0].category);
    for (const Seen &other : seen) {
        QCOMPARE(other.logger, seen[0].logger);
        QCOMPARE(other.category, seen[0].category);
        QCOMPARE(other.link, seen[0].link);
        QCOMPARE(other.registry, seen[0].registry);
        QVERIFY(!other.connected);
    }
    QFile log(m_sysroot.logFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray records = log.readAll();
    for (int i = 0; i < ThreadCount; ++i)
        QVERIFY2(records.count(QByteArray("] thread ") + QByteArray::number(i) + " up\n") == 1, records.constData());
}

QTEST_GUILESS_MAIN(TestStartupThreads)
#include "tst_startupthreads.moc"
