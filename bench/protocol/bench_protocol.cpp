// Costs of the Middleware packet against the work it wraps, as ratios
// measured in one run:
//  1. one exchange as the models make it (MiddlewareExchange: build, send,
//     receive through ProtocolV4Manager) against a raw loopback echo of the
//     same bytes;
//  2. building and parsing a packet around a large chassis status document
//     against serialising and parsing that JSON alone.

#include "middlewareexchange.h"
#include "protocolv4manager.h"
#include "scratchsysroot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {
// An odd count, so the median in median() is the single middle ratio of the 61 pairs (index 30)
// and not a mix of two.
const int kBlocks = 61;

// Echoes every byte back on its own thread, standing in for a Middleware that
// answers at once.
class EchoServer
{
public:
    // The context object is moved to the echo thread before that thread starts, and listen() runs
    // there through a blocking call, so m_port is already set when the constructor returns and
    // port() may be read at once.
    EchoServer()
        : m_context(new QObject)
    {
        m_context->moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(m_context, [this] { listen(); }, Qt::BlockingQueuedConnection);
    }
    ~EchoServer()
    {
        // Its sockets go on the thread that made them.
        QMetaObject::invokeMethod(m_context, [this] { delete m_context; }, Qt::BlockingQueuedConnection);
        // The thread is stopped only after the context and its sockets are gone, and wait() joins
        // it before m_thread itself is destroyed.
        m_thread.quit();
        m_thread.wait();
    }
    quint16 port() const { return m_port; }

private:
    // Runs on the echo thread; the server is a child of m_context, so the destructor's delete
    // removes it together with its accepted sockets. With no port given, the system picks a free
    // loopback port, which is read back afterwards.
    void listen()
    {
        auto *server = new QTcpServer(m_context);
        QObject::connect(server, &QTcpServer::newConnection, server, [server] {
            // One newConnection signal may stand for several pending connections, so all of them
            // are taken.
            while (QTcpSocket *socket = server->nextPendingConnection()) {
                socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                // Whatever arrives is written straight back, with no framing, so a client gets
                // exactly its own bytes back.
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [socket] { socket->write(socket->readAll()); });
            }
        });
        server->listen(QHostAddress::LocalHost);
        m_port = server->serverPort();
    }

    QThread m_thread;
    QObject *m_context;
    quint16 m_port = 0;
};

// The two functions run in alternating short blocks of `iterations` calls;
// each pair of neighbouring blocks gives one ratio, and the medians over
// kBlocks pairs are reported, so that other load on the machine, which comes
// and goes, hits both sides alike. Wall-clock time is what a model waits;
// the process's CPU time (both threads, system calls included) is the work
// done, and is not stretched when other processes take the CPU.
struct Sample {
    double wallNs;
    double cpuNs;
};

struct Comparison {
    Sample baseline;
    Sample measured;
    double wallRatio;
    double cpuRatio;
};

// Takes the vector by value because nth_element reorders it. The vector must not be empty; with 61
// values it returns the 31st smallest.
double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

qint64 processCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // Seconds are widened to 64 bits before scaling, so a 32-bit tv_sec cannot overflow the
    // product.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

Comparison compare(const std::function<void()> &baseline, const std::function<void()> &measured, int iterations)
{
    // Returns the average cost per call for one block: 200 calls that take 4 ms of wall time give
    // wallNs = 20000.
    const auto timeBlock = [iterations](const std::function<void()> &f) {
        QElapsedTimer clock;
        const qint64 cpuStart = processCpuNs();
        clock.start();
        for (int i = 0; i < iterations; ++i)
            f();
        return Sample{double(clock.nsecsElapsed()) / iterations, double(processCpuNs() - cpuStart) / iterations};
    };
    // One block of each side runs untimed first, so one-time costs of the first calls stay out of
    // the medians.
    timeBlock(baseline);
    timeBlock(measured);
    std::vector<double> times[4];
    std::vector<double> wallRatios;
    std::vector<double> cpuRatios;
    for (int block = 0; block < kBlocks; ++block) {
        const Sample base = timeBlock(baseline);
        const Sample mine = timeBlock(measured);
        times[0].push_back(base.wallNs);
        times[1].push_back(base.cpuNs);
        times[2].push_back(mine.wallNs);
        times[3].push_back(mine.cpuNs);
        // Ratios are formed within each neighbouring pair before the median is taken. The reported
        // ratio is therefore not always the quotient of the two reported medians.
        wallRatios.push_back(mine.wallNs / base.wallNs);
        cpuRatios.push_back(mine.cpuNs / base.cpuNs);
    }
    return {{median(times[0]), median(times[1])},
            {median(times[2]), median(times[3])},
            median(wallRatios),
            median(cpuRatios)};
}

void report(const char *what, const Comparison &result, double goal)
{
    std::printf("%s (goal <= %.2f)\n"
                "    wall: baseline %8.1f us  measured %8.1f us  ratio %.3f%s\n"
                "    cpu:  baseline %8.1f us  measured %8.1f us  ratio %.3f%s\n",
                what, goal, result.baseline.wallNs / 1000.0, result.measured.wallNs / 1000.0, result.wallRatio,
                result.wallRatio <= goal ? "" : "  MISSED", result.baseline.cpuNs / 1000.0,
                result.measured.cpuNs / 1000.0, result.cpuRatio, result.cpuRatio <= goal ? "" : "  MISSED");
}

// Writes the bytes and reads until the same number has come back, discarding the content. Returns
// false if no data arrives for 3 s.
bool rawEcho(QTcpSocket *socket, const QByteArray &bytes)
{
    socket->write(bytes);
    socket->flush();
    qint64 received = 0;
    while (received < bytes.size()) {
        if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(3000))
            return false;
        // The read asks only for what is still owed, so bytes of a later call are never counted
        // toward this one.
        received += socket->read(bytes.size() - received).size();
    }
    return true;
}

// A settings object of the size the models write.
QJsonObject settingsObject()
{
    return QJsonObject{{"ip", "192.168.0.10"}, {"mask", "255.255.255.0"}, {"gateway", "192.168.0.1"},
                       {"dhcp", 0},            {"mac", "00:1c:42:aa:bb:cc"}, {"port", 5200},
                       {"language", 1},        {"brightness", 80},           {"screenId", 2}};
}

// A chassis status document as the Middleware sends it for a 15U chassis with
// every slot filled.
QJsonObject statusDocument()
{
    // Sixteen slots: the odd slots are senders with 2 interfaces and 8 link ports each, and the
    // even slots have 4 interfaces and no link ports. That gives 48 interface objects in all.
    QJsonArray slotList;
    for (int slot = 0; slot < 16; ++slot) {
        const bool sender = slot % 2 == 1;
        QJsonArray interfaces;
        const int connectors = sender ? 2 : 4;
        for (int i = 0; i < connectors; ++i) {
            interfaces.append(QJsonObject{{"interfaceId", i},
                                          {"interfaceType", 3 + (slot + i) % 9},
                                          {"signal", (slot + i) % 2},
                                          {"resolution", "3840x2160@60"},
                                          {"colorSpace", "YUV422"},
                                          {"bitDepth", 10}});
        }
        QJsonObject linkStatus;
        QJsonArray senderStatus;
        for (int port = 0; sender && port < 8; ++port) {
            linkStatus.insert(QStringLiteral("link%1").arg(port), port % 4);
            senderStatus.append(QJsonObject{{"slaveStatus", port == 3 ? 1 : 0}});
        }
        slotList.append(QJsonObject{
            {"slotId", slot},
            {"modelId", 0x1000 + slot},
            {"cardType", sender ? 2 : 1},
            {"status", 1},
            {"workStatus", 0},
            {"hardwareType", 2},
            {"cardMode", 1},
            {"functions", QJsonObject{{"id0", QJsonObject{{"functionType", 1}, {"isUsed", 1}}},
                                      {"id1", QJsonObject{{"functionType", 0}, {"isUsed", 0}}}}},
            {"interfaces", interfaces},
            {"linkstatus", linkStatus},
            {"lightstatus", QJsonObject{{"link0", 1}, {"link1", 0}}},
            {"senderInterfaceStatus", senderStatus},
            {"resolution", "7680x4320"},
            {"deviceId", slot + 1}});
    }
    QJsonArray fans;
    for (int i = 0; i < 6; ++i)
        fans.append(QJsonObject{{"fanId", i}, {"status", 0}, {"speed", 4200}});
    return QJsonObject{
        {"modelId", 0x2301},
        {"deviceType", 1},
        {"name", "Ibis"},
        {"status", 1},
        {"temp", 0},
        {"volt", 0},
        {"fanList", fans},
        {"genlock", QJsonObject{{"extSignal", 1}}},
        {"usbStatus", QJsonArray{QJsonObject{{"usbId", 0}, {"status", 1}}, QJsonObject{{"usbId", 1}, {"status", 0}}}},
        {"powerList",
         QJsonArray{QJsonObject{{"powerId", 0}, {"iSignal", 1}}, QJsonObject{{"powerId", 1}, {"iSignal", 1}}}},
        {"slotList", slotList},
        {"SW", "V2.4.1"},
        {"OS", "Linux 5.10"},
        {"protoVersion", 4}};
}

// The endpoint variable is set before init() so that the manager connects to the echo server. The
// loop ends on connected or after 5 s, and the result comes from isConnected(), not from which of
// the two ended the loop.
bool connectManager(quint16 port)
{
    qputenv("PANEL_MIDDLEWARE", QByteArray("127.0.0.1:") + QByteArray::number(port));
    ProtocolV4Manager *manager = ProtocolV4Manager::getInstance();
    QEventLoop loop;
    QObject::connect(manager, &ProtocolV4Manager::connected, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    manager->init(QThread::currentThread());
    loop.exec();
    return manager->isConnected();
}

int benchmarkExchanges()
{
    EchoServer echo;
    if (!connectManager(echo.port())) {
        std::printf("could not connect to the loopback echo server\n");
        return 1;
    }
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, echo.port());
    if (!raw.waitForConnected(3000))
        return 1;
    raw.setSocketOption(QAbstractSocket::LowDelayOption, 1);

    bool ok = true;
    // Two passes over the same socket pair: a read request with an empty body, then a write
    // request that carries the settings object.
    for (const bool write : {false, true}) {
        ProtocolV4Pkg request;
        request.Arg1 = write ? 0x0107 : 0x0100;
        if (write) {
            request.Code = 1;
            request.CorvoCode = 2;
            request.json = settingsObject();
        }
        // The raw side echoes exactly the bytes the packet would occupy, so both sides move the
        // same amount of data.
        const QByteArray bytes = request.getBuff();
        const MiddlewareExchange::Kind kind = write ? MiddlewareExchange::Kind::Write : MiddlewareExchange::Kind::Read;
        QByteArray received;
        // The call is placed before "&& ok" so that it still runs after an earlier failure; a
        // short-circuit would skip work and shorten the timed block.
        const auto times = compare([&] { ok = rawEcho(&raw, bytes) && ok; },
                                   [&] {
                                       const MiddlewareExchange::Reply reply = MiddlewareExchange::request(
                                           kind, request.Arg1, request.Arg2, request.json,
                                           MiddlewareExchange::NormalReplyWaitMs);
                                       ok = reply.valid && ok;
                                       // Overwritten on every call, so only the last reply's body
                                       // is checked below.
                                       received = reply.body;
                                   },
                                   200);
        // The echo hands the request back: its body is the reply's.
        ok = ok && received == bytes.mid(ProtocolV4Pkg::HeaderSize, bytes.size() - ProtocolV4Pkg::MinimumSize);
        const QByteArray what = QByteArray("exchange, ") + (write ? "write request" : "read request") + " ("
                                + QByteArray::number(bytes.size()) + " bytes) vs raw echo";
        // The exchange may cost up to 1.3 times a raw echo of the same bytes.
        report(what.constData(), times, 1.3);
    }
    if (!ok)
        std::printf("an exchange failed\n");
    return ok ? 0 : 1;
}

int benchmarkStatusDocument()
{
    ProtocolV4Pkg reply;
    reply.json = statusDocument();
    // The text and the packet are made once here for the parse-only comparison. Indented output
    // matches what the baseline lambda serialises on each call.
    const QByteArray text = QJsonDocument(reply.json).toJson(QJsonDocument::Indented);
    const QByteArray image = reply.getBuff();
    std::printf("status document: %d bytes of JSON, packet of %d bytes\n", text.size(), image.size());

    // The parsed sizes are added up so that each call has a result that is used; the final check
    // requires a positive sum.
    int sink = 0;
    // Both sides serialise and parse the whole document; the measured side builds the packet with
    // getBuff() and parses it with load().
    const auto both = compare(
        [&] {
            const QByteArray serialised = QJsonDocument(reply.json).toJson(QJsonDocument::Indented);
            sink += QJsonDocument::fromJson(serialised).object().size();
        },
        [&] {
            ProtocolV4Pkg parsed;
            parsed.load(reply.getBuff());
            sink += parsed.json.size();
        },
        20);
    report("status document, build + parse packet vs JSON alone", both, 1.1);

    // Here neither side serialises: the JSON text and the packet image are both prebuilt.
    const auto parseOnly = compare([&] { sink += QJsonDocument::fromJson(text).object().size(); },
                                   [&] {
                                       ProtocolV4Pkg parsed;
                                       parsed.load(image);
                                       sink += parsed.json.size();
                                   },
                                   50);
    report("status document, parse packet vs parse JSON alone", parseOnly, 1.1);

    // The round trip must give back the same JSON that was packed, otherwise the run fails even if
    // the timing goals were met.
    ProtocolV4Pkg check;
    check.load(image);
    return check.json == reply.json && sink > 0 ? 0 : 1;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ScratchSysroot sysroot;  // keeps the connection's log records out of the output
    sysroot.installLoggerConfig();

    // Both benchmarks always run; the result is 1 if either returned non-zero.
    const int exchanges = benchmarkExchanges();
    const int document = benchmarkStatusDocument();
    return exchanges || document;
}
