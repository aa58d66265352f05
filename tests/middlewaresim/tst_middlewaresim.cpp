// The simulated Middleware, driven as the panel drives the real one: the
// executable on a free loopback port, raw request packets built with the
// panel's ProtocolV4Pkg, misbehaviour and states switched on through the
// control channel.

#include "protocolv4pkg.h"
#include "simulatedmiddleware.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

using Args = QVector<int>;

// Splits comma-separated text into ints, one per part; a part that is not a number becomes 0. For
// example "0,2,0,0" gives {0, 2, 0, 0}, and an empty string gives {0}.
Args parseArgs(const QString &text)
{
    Args args;
    for (const QString &part : text.split(QLatin1Char(',')))
        args.append(part.toInt());
    return args;
}

// Invalid or empty text gives a null document, whose object() is empty. So a data row with
// QByteArray() as its body sends an empty JSON object.
QJsonObject parseObject(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// The panel's side of one connection: one request, one reply.
class PanelSocket
{
public:
    // abort() drops any earlier connection and its unread bytes, so a reconnect after a timeout or
    // a closed connection starts on a fresh stream. Returns false when the connection is refused
    // or not made within 3 s; the offline and shutdown tests rely on this.
    bool connectTo(quint16 port)
    {
        m_socket.abort();
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        return m_socket.waitForConnected(3000);
    }

    // Builds and sends one request packet, then waits for one reply. Arg1 packs base into the high
    // byte and func into the low byte: base 4, func 12 gives 0x040C. Each argument byte comes from
    // args.value(i), which is 0 past the end of a short vector; the uchar cast keeps only the low
    // 8 bits of larger values.
    ProtocolV4Pkg exchange(int code, int base, int func, const Args &args = Args{0, 0, 0, 0},
                           const QJsonObject &body = QJsonObject(), int timeoutMs = 3000)
    {
        ProtocolV4Pkg request;
        request.Code = code;
        // Reads (code 0) carry CorvoCode 1; writes and any other code carry 2.
        request.CorvoCode = code == 0 ? 1 : 2;
        request.Arg1 = (base << 8) | func;
        for (int i = 0; i < 4; ++i)
            request.Arg2[i] = uchar(args.value(i));
        request.json = body;
        ProtocolV4Pkg reply;
        // This reply is returned only when sending fails. Its isValid = false tells the caller
        // that nothing went out and no reply was awaited.
        reply.instructTimout = timeoutMs;
        if (request.sendPkg(&m_socket) != 0) {
            reply.isValid = false;
            return reply;
        }
        return receive(timeoutMs);
    }

    // A read sends code 0 and no body; the timeout can be shortened to test unanswered requests.
    ProtocolV4Pkg read(int base, int func, const Args &args = Args{0, 0, 0, 0}, int timeoutMs = 3000)
    {
        return exchange(0, base, func, args, QJsonObject(), timeoutMs);
    }

    // A write sends code 1 with the default 3 s timeout.
    ProtocolV4Pkg write(int base, int func, const QJsonObject &body, const Args &args = Args{0, 0, 0, 0})
    {
        return exchange(1, base, func, args, body);
    }

    // Waits for one packet without sending anything. Tests use it to collect a late reply after a
    // timed-out exchange, or to learn through outcome why nothing came (TimedOut or Closed).
    ProtocolV4Pkg receive(int timeoutMs, ProtocolV4Pkg::ReceiveOutcome *outcome = nullptr)
    {
        ProtocolV4Pkg reply;
        reply.instructTimout = timeoutMs;
        return ProtocolV4Pkg::recvPkg(&m_socket, reply, outcome);
    }

    // Checks the state first, so a connection the simulator has already closed counts as
    // disconnected without waiting.
    bool waitForDisconnected()
    {
        return m_socket.state() == QAbstractSocket::UnconnectedState || m_socket.waitForDisconnected(3000);
    }

    // Gives tests the raw socket, to send hand-made bytes or to look at bytes left after a reply.
    QTcpSocket &socket() { return m_socket; }

private:
    QTcpSocket m_socket;
};

// Loads a chassis fixture from the source tree; PANEL_SOURCE_DIR is fixed at build time. Returns
// an empty object when the file cannot be opened, and only the "topics" member, which maps topic
// keys such as "1/0" to documents.
QJsonObject fixtureTopics(const QString &name)
{
    QFile file(QStringLiteral(PANEL_SOURCE_DIR "/tools/middleware-sim/fixtures/%1.json").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("topics")).toObject();
}

// Built once on first use. It drives the per-chassis data rows and the fixture coverage test, so
// each name needs a matching fixture file.
const QStringList &chassisNames()
{
    static const QStringList names = {QStringLiteral("lark"),     QStringLiteral("wren"),   QStringLiteral("kite"),
                                      QStringLiteral("ibis"),     QStringLiteral("ibis-pro"), QStringLiteral("custom"),
                                      QStringLiteral("20u")};
    return names;
}

// A request as the panel's builder makes it: every card of the firmware
// version document, a section for each of its firmware components.
QJsonObject upgradeRequestFor(const QJsonObject &firmware, int controllerModelId)
{
    // Every card section points to a file in this folder named after its component: component X
    // gives folder + "X.dat".
    const QString folder = QStringLiteral("/usr/Tarnis/bin/upgrade/pkg/T_Card/");
    // Keeps the card's modelId and, for slotted cards, its slotId. Every member whose value is an
    // object becomes a section named by its key, and all other members are skipped. For example, a
    // card with an "FPGA" object member yields one section named "FPGA" with code 7.
    auto entry = [&folder](const QJsonObject &card, bool withSlot) {
        QJsonObject result{{QStringLiteral("modelId"), card.value(QStringLiteral("modelId")).toInt()},
                           {QStringLiteral("version"), QStringLiteral("1.0.0.0")}};
        if (withSlot)
            result.insert(QStringLiteral("slotId"), card.value(QStringLiteral("slotId")).toInt());
        QJsonArray sections;
        // QJsonObject iterates in sorted key order, so sections appear alphabetically by component
        // name.
        for (auto it = card.constBegin(); it != card.constEnd(); ++it) {
            if (!it.value().isObject())
                continue;
            sections.append(QJsonObject{{QStringLiteral("name"), it.key()},
                                        {QStringLiteral("version"), QStringLiteral("1.0.0.0")},
                                        {QStringLiteral("filePath"), folder + it.key() + QStringLiteral(".dat")},
                                        {QStringLiteral("code"), 7},
                                        {QStringLiteral("xmlPath"), folder + QStringLiteral("Config.xml")}});
        }
        result.insert(QStringLiteral("sections"), sections);
        return result;
    };
    // Input and output cards come as arrays; each entry keeps its slotId.
    auto entries = [&entry](const QJsonArray &cards) {
        QJsonArray result;
        for (const QJsonValue &card : cards)
            result.append(entry(card.toObject(), true));
        return result;
    };
    // The main control section does not depend on the firmware document. Its modelId is the id
    // passed in, which lets the "other controller" row swap in a different controller.
    const QJsonObject control{
        {QStringLiteral("modelId"), controllerModelId},
        {QStringLiteral("version"), QStringLiteral("1.0.0.0")},
        {QStringLiteral("sections"),
         QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("CtrlCardExec.sh")},
                                {QStringLiteral("code"), 1},
                                {QStringLiteral("version"), QStringLiteral("1.0.0.0")},
                                {QStringLiteral("filePath"), QStringLiteral("/usr/Tarnis/bin/upgrade/pkg/T_Ctrl/CtrlCardExec.sh")}}}}};
    // auxcard and backboard entries carry no slotId; mvrCard does. A key missing from the firmware
    // document gives an empty card, whose entry has modelId 0 and no sections.
    return QJsonObject{{QStringLiteral("deviceId"), 0},
                       {QStringLiteral("version"), QStringLiteral("1.0.0.0")},
                       {QStringLiteral("upgradeFile"), QStringLiteral("/mnt/usb1/fw.zip")},
                       {QStringLiteral("mainControl"), control},
                       {QStringLiteral("auxCard"), entry(firmware.value(QStringLiteral("auxcard")).toObject(), false)},
                       {QStringLiteral("inputCard"), entries(firmware.value(QStringLiteral("inputCard")).toArray())},
                       {QStringLiteral("outputCard"), entries(firmware.value(QStringLiteral("outputCard")).toArray())},
                       {QStringLiteral("mvrCard"), entry(firmware.value(QStringLiteral("mvrCard")).toObject(), true)},
                       {QStringLiteral("backboard"), entry(firmware.value(QStringLiteral("backboard")).toObject(), false)}};
}

// The same cards with no firmware components left.
QJsonObject withoutComponents(const QJsonObject &firmware)
{
    // Keeps only the members that are not objects, so a later upgradeRequestFor finds no component
    // to turn into a section.
    auto bare = [](const QJsonObject &card) {
        QJsonObject result;
        for (auto it = card.constBegin(); it != card.constEnd(); ++it) {
            if (!it.value().isObject())
                result.insert(it.key(), it.value());
        }
        return result;
    };
    QJsonObject result;
    // Array values are stripped card by card. Every other value is treated as a single card; a
    // scalar becomes an empty object through toObject().
    for (auto it = firmware.constBegin(); it != firmware.constEnd(); ++it) {
        if (it.value().isArray()) {
            QJsonArray cards;
            for (const QJsonValue &card : it.value().toArray())
                cards.append(bare(card.toObject()));
            result.insert(it.key(), cards);
        } else {
            result.insert(it.key(), bare(it.value().toObject()));
        }
    }
    return result;
}

// Follows a dot-separated path. A step applied to an array is an index, so
// "mainControl.sections.0.result" reaches the first section's result. Only dots split, so keys
// such as "4/0" or "6/0:0" work as steps. A missing key or index yields an undefined value, which
// toInt() reads as 0.
QJsonValue valueAt(const QJsonObject &root, const QString &path)
{
    QJsonValue node = root;
    for (const QString &step : path.split(QLatin1Char('.')))
        node = node.isArray() ? node.toArray().at(step.toInt()) : node.toObject().value(step);
    return node;
}

} // namespace

// Each test function starts its own simulator and socket, so no state set by one test carries into
// the next.
class tst_MiddlewareSim : public QObject
{
    Q_OBJECT

private:
    // Starts the simulator and connects the panel socket to it.
    bool startSim(SimulatedMiddleware &sim, PanelSocket &panel, const QStringList &arguments = QStringList())
    {
        // Prints the simulator's reason for a failed start so it appears in the test output.
        if (!sim.start(arguments)) {
            qWarning("%s", qPrintable(sim.errorString()));
            return false;
        }
        return panel.connectTo(sim.port());
    }

    // Reads the upgrade progress until "totalRate" reaches 100; checks that it
    // only rises. Returns the last reply.
    ProtocolV4Pkg pollUpgradeToEnd(PanelSocket &panel, const QString &endKey, int endValue)
    {
        // lastRate starts at -1 so that a first reading of 0 counts as rising.
        ProtocolV4Pkg reply;
        int lastRate = -1;
        // Polls for at most 15 s. An expired deadline gives an invalid reply, which the caller's
        // QVERIFY reports.
        QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired()) {
            reply = panel.read(1, 14);
            // An unanswered or broken read is returned as it is, ending the poll.
            if (!reply.isValid)
                return reply;
            const int rate = reply.json.value(QStringLiteral("totalRate")).toInt();
            // A falling totalRate fails the poll at once; the warning names both values.
            if (rate < lastRate) {
                qWarning("totalRate went down from %d to %d", lastRate, rate);
                reply.isValid = false;
                return reply;
            }
            lastRate = rate;
            // A rate of 100 is not enough on its own: endKey must also hold endValue. For example,
            // the local upgrade waits for processStatus 1 and the remote one for 0.
            if (rate == 100 && reply.json.value(endKey).toInt() == endValue)
                return reply;
            // Leaves 50 ms between polls so the simulator's clock can advance.
            QThread::msleep(50);
        }
        reply.isValid = false;
        return reply;
    }

private slots:
    // Skips every test when the simulator executable was not built.
    void initTestCase()
    {
        if (!SimulatedMiddleware::isAvailable())
            QSKIP("middleware-sim is not part of this build");
    }

    void unknownChassisFailsToStartWithAReason()
    {
        SimulatedMiddleware sim;
        // An unknown chassis must make start() fail, and errorString() must give the reason.
        QVERIFY(!sim.start({QStringLiteral("--chassis"), QStringLiteral("nope")}));
        QVERIFY2(sim.errorString().contains(QStringLiteral("unknown chassis")), qPrintable(sim.errorString()));
    }

    void readOfStatusDocumentReturnsTheChassisFixture_data()
    {
        // One row per chassis name, using the name as the row title.
        QTest::addColumn<QString>("chassis");
        for (const QString &name : chassisNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void readOfStatusDocumentReturnsTheChassisFixture()
    {
        QFETCH(QString, chassis);
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel, {QStringLiteral("--chassis"), chassis}));
        const QJsonObject fixture = fixtureTopics(chassis);

        const ProtocolV4Pkg status = panel.read(1, 0);
        QVERIFY(status.isValid);
        QCOMPARE(status.Ack, 0);
        // Status (1/0) and firmware (1/12) documents must match the fixture's topics exactly.
        QCOMPARE(status.json, fixture.value(QStringLiteral("1/0")).toObject());
        const ProtocolV4Pkg firmware = panel.read(1, 12);
        QCOMPARE(firmware.json, fixture.value(QStringLiteral("1/12")).toObject());
        // The request log must hold the two reads, in order, as its first two entries, in the
        // "read base/func args a,b,c,d" form; later entries are not checked.
        QCOMPARE(sim.requestLog().mid(0, 2),
                 (QStringList{QStringLiteral("read 1/0 args 0,0,0,0"), QStringLiteral("read 1/12 args 0,0,0,0")}));
    }

    void writeChangesWhatALaterReadReturns_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("func");
        QTest::addColumn<QString>("writeArgs");
        QTest::addColumn<QByteArray>("body");
        // Read topic and arguments may differ from the written ones. The "picture OSD" row writes
        // 4/12 with the screen in byte 2 and reads 4/1 with the screen in byte 1.
        QTest::addColumn<QString>("readTopic"); // base/func
        QTest::addColumn<QString>("readArgs");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("expected"); // JSON value

        QTest::newRow("language") << 1 << 21 << "0,0,0,0" << QByteArray(R"({"deviceId":0,"lang":"zh"})")
                                  << "1/21" << "0,0,0,0" << "lang" << QByteArray(R"("zh")");
        QTest::newRow("LCD configuration")
            << 1 << 67 << "0,0,0,0" << QByteArray(R"({"deviceId":0,"webLockEnable":0,"lcdOffTimeOut":60,"lcdScreenDisplay":1})")
            << "1/67" << "0,0,0,0" << "lcdOffTimeOut" << QByteArray("60");
        QTest::newRow("serial ports") << 1 << 8 << "0,0,0,0"
                                      << QByteArray(R"({"comIn":{"baudRate":9600,"dataBits":7,"stopBits":2,"parity":1,"waitTime":20}})")
                                      << "1/8" << "0,0,0,0" << "comIn.baudRate" << QByteArray("9600");
        QTest::newRow("manual address")
            << 1 << 7 << "0,0,0,0"
            << QByteArray(R"({"deviceId":0,"dhcp":0,"ip":{"ip0":10,"ip1":1,"ip2":2,"ip3":3},)"
                          R"("subnetMask":{"subnetMask0":255,"subnetMask1":0,"subnetMask2":0,"subnetMask3":0},)"
                          R"("gateway":{"gateway0":10,"gateway1":0,"gateway2":0,"gateway3":1}})")
            << "1/7" << "0,0,0,0" << "ip.ip0" << QByteArray("10");
        QTest::newRow("automatic address") << 1 << 7 << "0,0,0,0" << QByteArray(R"({"deviceId":0,"dhcp":1})")
                                           << "1/7" << "0,0,0,0" << "dhcp" << QByteArray("1");
        QTest::newRow("picture OSD in byte 2") << 4 << 12 << "0,0,2,0"
                                               << QByteArray(R"({"deviceId":0,"screenId":2,"enable":1,"type":1})")
                                               << "4/1" << "0,2,0,0" << "OsdImage.enable" << QByteArray("1");
        QTest::newRow("text OSD") << 4 << 12 << "0,0,1,0" << QByteArray(R"({"deviceId":0,"screenId":1,"enable":1,"type":0})")
                                  << "4/12" << "0,1,0,0" << "Osd.enable" << QByteArray("1");
        QTest::newRow("3D eye order") << 4 << 21 << "0,0,2,0"
                                      << QByteArray(R"({"deviceId":0,"screenId":2,"enable":1,"LeftFirstThenRight":1})")
                                      << "4/1" << "0,2,0,0" << "screen3D.LeftFirstThenRight" << QByteArray("1");
        QTest::newRow("brightness flushed (screen in byte 1)")
            << 4 << 16 << "0,1,0,0" << QByteArray(R"({"deviceId":0,"screenId":1,"brightness":40})") << "4/16"
            << "0,1,0,0" << "brightness" << QByteArray("40");
        QTest::newRow("brightness slider (screen in body)")
            << 4 << 16 << "0,0,0,0" << QByteArray(R"({"deviceId":0,"screenId":2,"brightness":55})") << "4/16"
            << "0,2,0,0" << "brightness" << QByteArray("55");
        // A write to 1/35 must show up in a single screen's 4/16 reply; screen 2 is the one
        // checked.
        QTest::newRow("brightness of all screens") << 1 << 35 << "0,0,0,0"
                                                   << QByteArray(R"({"deviceId":0,"allScreenBrightness":30})")
                                                   << "4/16" << "0,2,0,0" << "brightness" << QByteArray("30");
        QTest::newRow("screen details") << 4 << 1 << "0,0,1,0" << QByteArray(R"({"deviceId":0,"screenId":1,"name":"Renamed"})")
                                        << "4/1" << "0,1,0,0" << "name" << QByteArray(R"("Renamed")");
        QTest::newRow("preset play") << 6 << 5 << "0,0,4,0" << QByteArray(R"({"deviceId":0,"screenId":0,"presetId":4})")
                                     << "6/0" << "0,0,0,0" << "currentPresetId" << QByteArray("4");
        QTest::newRow("command play") << 1 << 66 << "0,0,0,0" << QByteArray(R"({"deviceId":0,"id":5})") << "1/66"
                                      << "0,0,0,0" << "id" << QByteArray("5");
    }

    void writeChangesWhatALaterReadReturns()
    {
        QFETCH(int, base);
        QFETCH(int, func);
        QFETCH(QString, writeArgs);
        QFETCH(QByteArray, body);
        QFETCH(QString, readTopic);
        QFETCH(QString, readArgs);
        QFETCH(QString, path);
        QFETCH(QByteArray, expected);

        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // Splits a read topic such as "4/16" into base 4 and func 16.
        const int readBase = readTopic.section(QLatin1Char('/'), 0, 0).toInt();
        const int readFunc = readTopic.section(QLatin1Char('/'), 1, 1).toInt();
        // Wrapping the expected text in brackets lets fromJson accept a bare scalar such as 60 or
        // "zh", since it needs an array or object at the top level.
        const QJsonValue wanted = QJsonDocument::fromJson("[" + expected + "]").array().at(0);
        // Precondition: if the fixture already held the value, the final comparison would pass
        // even when the write did nothing.
        QVERIFY2(valueAt(panel.read(readBase, readFunc, parseArgs(readArgs)).json, path) != wanted,
                 "the fixture already holds the value");

        const ProtocolV4Pkg reply = panel.write(base, func, parseObject(body), parseArgs(writeArgs));
        QVERIFY(reply.isValid);
        QCOMPARE(reply.Ack, 0);
        // A fresh read after the write must now carry the expected value at the same path.
        QCOMPARE(valueAt(panel.read(readBase, readFunc, parseArgs(readArgs)).json, path), wanted);
    }

    void perScreenReadsTakeTheScreenFromArgumentByte1()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // The screen comes from argument byte 1: {0,1,0,0} gives screen 1, while {0,0,1,0} leaves
        // byte 1 at 0 and gives screen 0.
        QCOMPARE(panel.read(4, 1, {0, 1, 0, 0}).json.value(QStringLiteral("screenId")).toInt(), 1);
        QCOMPARE(panel.read(4, 1, {0, 0, 1, 0}).json.value(QStringLiteral("screenId")).toInt(), 0);
        // Byte 1 also selects the screen for presets; screen 2 must list two.
        QCOMPARE(panel.read(6, 0, {0, 2, 0, 0}).json.value(QStringLiteral("presets")).toArray().size(), 2);
        QCOMPARE(panel.read(1, 2, {0, 20, 0, 0}).json.value(QStringLiteral("encoding")).toObject()
                     .value(QStringLiteral("echoUrl")).toString(),
                 QStringLiteral("ws://127.0.0.1:8082/"));
    }

    void factoryResetKeepsUserDataOnlyWhenAsked()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // These writes change the language and the LCD timeout so both resets below have something
        // to undo; their replies are not checked.
        panel.write(1, 21, QJsonObject{{QStringLiteral("lang"), QStringLiteral("zh")}});
        panel.write(1, 67, QJsonObject{{QStringLiteral("lcdOffTimeOut"), 60}});

        // A reset of type 1 keeps the language at "zh" but returns lcdOffTimeOut to 300.
        QCOMPARE(panel.write(1, 11, QJsonObject{{QStringLiteral("deviceId"), 0}, {QStringLiteral("type"), 1}}).Ack, 0);
        QCOMPARE(panel.read(1, 21).json.value(QStringLiteral("lang")).toString(), QStringLiteral("zh"));
        QCOMPARE(panel.read(1, 67).json.value(QStringLiteral("lcdOffTimeOut")).toInt(), 300);

        // A reset of type 0 also returns the language to "en".
        QCOMPARE(panel.write(1, 11, QJsonObject{{QStringLiteral("deviceId"), 0}, {QStringLiteral("type"), 0}}).Ack, 0);
        QCOMPARE(panel.read(1, 21).json.value(QStringLiteral("lang")).toString(), QStringLiteral("en"));
    }

    void bootRateRisesTo100()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        // A 1.5 s boot is long enough to catch a rate below 100 on the first read, and short
        // enough to finish within the 10 s loop.
        QVERIFY(startSim(sim, panel, {QStringLiteral("--boot-ms"), QStringLiteral("1500")}));
        int rate = panel.read(1, 24).json.value(QStringLiteral("rate")).toInt();
        QVERIFY2(rate < 100, qPrintable(QString::number(rate)));
        QDeadlineTimer deadline(10000);
        while (rate < 100 && !deadline.hasExpired()) {
            QThread::msleep(50);
            const ProtocolV4Pkg reply = panel.read(1, 24);
            QVERIFY(reply.isValid);
            const int next = reply.json.value(QStringLiteral("rate")).toInt();
            // Each reading must be at least the previous one; a drop fails at once.
            QVERIFY2(next >= rate, "the start-up rate went down");
            rate = next;
        }
        QCOMPARE(rate, 100);
    }

    void restartDropsTheConnectionAndBootsAgain()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        // A 60 s boot cannot finish during the test, so the rate read after the restart must still
        // be below 100.
        QVERIFY(startSim(sim, panel, {QStringLiteral("--boot-ms"), QStringLiteral("60000")}));
        // An upgrade is started first so that the restart can be shown to end it: processStatus is
        // 0 afterwards.
        QCOMPARE(sim.sendControl(QStringLiteral("remote-upgrade")), QStringLiteral("ok"));

        // The type 0 write to 1/10 is still answered with Ack 0 before the simulator drops the
        // connection.
        const ProtocolV4Pkg reply =
            panel.write(1, 10, QJsonObject{{QStringLiteral("deviceId"), 0}, {QStringLiteral("type"), 0}});
        QVERIFY(reply.isValid);
        QCOMPARE(reply.Ack, 0);
        QVERIFY(panel.waitForDisconnected());

        QVERIFY(panel.connectTo(sim.port()));
        QVERIFY(panel.read(1, 24).json.value(QStringLiteral("rate")).toInt() < 100);
        QCOMPARE(panel.read(1, 14).json.value(QStringLiteral("processStatus")).toInt(), 0);
    }

    void shutdownRefusesConnectionsUntilBooted()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // The type 1 write to 1/10, with byte 1 set, is answered before the connection drops.
        // After that, connections are refused until the "boot" control command.
        const ProtocolV4Pkg reply = panel.write(1, 10, QJsonObject{{QStringLiteral("deviceId"), 0}, {QStringLiteral("type"), 1}}, {0, 1, 0, 0});
        QCOMPARE(reply.Ack, 0);
        QVERIFY(panel.waitForDisconnected());
        QVERIFY(!panel.connectTo(sim.port()));

        QCOMPARE(sim.sendControl(QStringLiteral("boot")), QStringLiteral("ok"));
        QVERIFY(panel.connectTo(sim.port()));
        QVERIFY(panel.read(1, 24).isValid);
    }

    void missingReplyLeavesTheNextExchangeInStep()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // "drop 1" makes the simulator withhold the next reply.
        QCOMPARE(sim.sendControl(QStringLiteral("drop 1")), QStringLiteral("ok"));

        ProtocolV4Pkg::ReceiveOutcome outcome;
        // The exchange times out after 300 ms. The second receive must also time out, showing that
        // the dropped reply never arrives late.
        panel.exchange(0, 1, 21, {0, 0, 0, 0}, QJsonObject(), 300);
        panel.receive(300, &outcome);
        QCOMPARE(outcome, ProtocolV4Pkg::ReceiveOutcome::TimedOut);
        // The next read must get its own reply: webLockEnable appears in 1/67 documents, not in a
        // stale 1/21 reply.
        const ProtocolV4Pkg next = panel.read(1, 67);
        QVERIFY(next.isValid);
        QVERIFY(next.json.contains(QStringLiteral("webLockEnable")));
        QVERIFY(sim.log().contains(QStringLiteral("REP 1/21 dropped")));
    }

    void malformedReplyIsFramedButNotJson()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // "malformed 1" spoils the next reply only.
        QCOMPARE(sim.sendControl(QStringLiteral("malformed 1")), QStringLiteral("ok"));

        const ProtocolV4Pkg broken = panel.read(1, 21);
        // The packet still frames correctly (isValid) but its body parses as no JSON object, so
        // json is empty.
        QVERIFY(broken.isValid);
        QVERIFY(broken.json.isEmpty());
        // The reply after it is back to normal.
        QCOMPARE(panel.read(1, 21).json.value(QStringLiteral("lang")).toString(), QStringLiteral("en"));
    }

    void slowReplyArrivesAfterTheDelay()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // "slow 1 500" delays the next reply.
        QCOMPARE(sim.sendControl(QStringLiteral("slow 1 500")), QStringLiteral("ok"));

        // A 100 ms read gives up before the delayed reply arrives.
        QVERIFY(!panel.read(1, 21, {0, 0, 0, 0}, 100).isValid);
        // The connection stays open, so the late 1/21 reply is still picked up whole by a later
        // receive.
        const ProtocolV4Pkg late = panel.receive(3000);
        QVERIFY(late.isValid);
        QCOMPARE(late.json.value(QStringLiteral("lang")).toString(), QStringLiteral("en"));
    }

    void trailingBytesFollowEveryReplyUntilSwitchedOff()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // "trailing 2" appends two extra bytes to every reply, as the loop below checks twice;
        // "info" must report the setting.
        QCOMPARE(sim.sendControl(QStringLiteral("trailing 2")), QStringLiteral("ok"));
        QVERIFY(sim.sendControl(QStringLiteral("info")).contains(QStringLiteral("trailing 2")));

        for (int i = 0; i < 2; ++i) {
            const ProtocolV4Pkg reply = panel.read(1, 21);
            QVERIFY(reply.isValid);
            QCOMPARE(reply.json.value(QStringLiteral("lang")).toString(), QStringLiteral("en"));
            // The two bytes came in the same write; nothing more follows them.
            QTRY_COMPARE(panel.socket().bytesAvailable(), qint64(2));
            // readAll() takes the two zero bytes away, so the next read starts on a packet
            // boundary.
            QCOMPARE(panel.socket().readAll(), QByteArray(2, '\0'));
        }

        QCOMPARE(sim.sendControl(QStringLiteral("trailing off")), QStringLiteral("ok"));
        QVERIFY(panel.read(1, 21).isValid);
        // Once switched off, nothing follows a reply within 200 ms.
        QVERIFY(!panel.socket().waitForReadyRead(200));
        // A count of 0 is rejected; "off" is the only way to stop the trailing bytes.
        QVERIFY(sim.sendControl(QStringLiteral("trailing 0")).startsWith(QStringLiteral("error")));
    }

    void silentTopicNeverAnswersWhileOthersDo()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // "silent" takes a topic with no argument suffix; the ":2" form is rejected.
        QCOMPARE(sim.sendControl(QStringLiteral("silent 1/21")), QStringLiteral("ok"));
        QVERIFY(sim.sendControl(QStringLiteral("silent 1/21:2")).startsWith(QStringLiteral("error")));

        // The topic stays silent whatever the argument bytes. After each timeout the socket
        // reconnects, so a leftover reply cannot confuse the next exchange.
        for (const Args &args : {Args{0, 0, 0, 0}, Args{0, 2, 0, 0}}) {
            QVERIFY(!panel.read(1, 21, args, 300).isValid);
            QVERIFY(panel.connectTo(sim.port()));
        }
        // Writes to it go unanswered too.
        QVERIFY(!panel.exchange(1, 1, 21, Args{0, 0, 0, 0}, QJsonObject{{QStringLiteral("lang"), QStringLiteral("zh")}}, 300)
                     .isValid);
        QVERIFY(panel.connectTo(sim.port()));
        // Another topic is still answered on the same simulator.
        QVERIFY(panel.read(1, 67).isValid);
        QVERIFY(sim.log().contains(QStringLiteral("REP 1/21 dropped, no reply (control channel: silent topic)")));

        // After "silent off", 1/21 is answered again.
        QCOMPARE(sim.sendControl(QStringLiteral("silent off")), QStringLiteral("ok"));
        QVERIFY(panel.read(1, 21).isValid);
    }

    void oneLostReplyOfOneTopic()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // "drop 1 1/14" loses only one reply, and only of topic 1/14; "info" must echo it.
        QCOMPARE(sim.sendControl(QStringLiteral("drop 1 1/14")), QStringLiteral("ok"));
        QVERIFY(sim.sendControl(QStringLiteral("info")).contains(QStringLiteral("drop 1 1/14")));

        // Other topics pass untouched; the next progress read goes unanswered, the one after it not.
        QVERIFY(panel.read(1, 21).isValid);
        // The first progress read is unanswered and the socket reconnects; the second is answered.
        QVERIFY(!panel.read(1, 14, {0, 0, 0, 0}, 300).isValid);
        QVERIFY(panel.connectTo(sim.port()));
        QVERIFY(panel.read(1, 14).isValid);
        // A topic with an argument suffix is rejected here as well.
        QVERIFY(sim.sendControl(QStringLiteral("drop 1 1/14:2")).startsWith(QStringLiteral("error")));
    }

    void closeAfterEveryReplyServesOneRequestPerConnection()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // The help text must document the command and its "off" form.
        QVERIFY(sim.sendControl(QStringLiteral("help")).contains(QStringLiteral("close-after-reply [off]")));
        QCOMPARE(sim.sendControl(QStringLiteral("close-after-reply")), QStringLiteral("ok"));
        QVERIFY(sim.sendControl(QStringLiteral("info")).contains(QStringLiteral("close-after-reply")));

        for (int i = 0; i < 2; ++i) {
            // Each reply arrives whole, then the simulator closes. Every request therefore needs
            // its own connection, as the two rounds show.
            const ProtocolV4Pkg reply = panel.read(1, 21);
            QVERIFY(reply.isValid);
            QCOMPARE(reply.json.value(QStringLiteral("lang")).toString(), QStringLiteral("en"));
            QVERIFY(panel.waitForDisconnected());
            QVERIFY(panel.connectTo(sim.port()));
        }

        QCOMPARE(sim.sendControl(QStringLiteral("close-after-reply off")), QStringLiteral("ok"));
        // With the mode off, two reads succeed on one connection.
        QVERIFY(panel.read(1, 21).isValid);
        QVERIFY(panel.read(1, 67).isValid);
        // Any argument other than "off" is rejected.
        QVERIFY(sim.sendControl(QStringLiteral("close-after-reply now")).startsWith(QStringLiteral("error")));
    }

    void answerNothingAcceptsButNeitherAnswersNorCarriesOut()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        QVERIFY(sim.sendControl(QStringLiteral("help")).contains(QStringLiteral("answer-nothing [off]")));
        QCOMPARE(sim.sendControl(QStringLiteral("answer-nothing")), QStringLiteral("ok"));

        // Reads time out. The write below must also neither be answered nor take effect, and the
        // log line must name both.
        QVERIFY(!panel.read(1, 21, {0, 0, 0, 0}, 300).isValid);
        QVERIFY(panel.connectTo(sim.port()));
        QVERIFY(!panel.exchange(1, 1, 21, Args{0, 0, 0, 0}, QJsonObject{{QStringLiteral("lang"), QStringLiteral("zh")}}, 300)
                     .isValid);
        QVERIFY(panel.connectTo(sim.port()));
        QVERIFY(sim.log().contains(QStringLiteral("REP 1/21 dropped, no reply, not carried out")));

        // Cancelled with the other faults; the write above changed nothing.
        QCOMPARE(sim.sendControl(QStringLiteral("faults off")), QStringLiteral("ok"));
        QCOMPARE(panel.read(1, 21).json.value(QStringLiteral("lang")).toString(), QStringLiteral("en"));
        // The mode can also be switched on and off by its own command.
        QCOMPARE(sim.sendControl(QStringLiteral("answer-nothing")), QStringLiteral("ok"));
        QCOMPARE(sim.sendControl(QStringLiteral("answer-nothing off")), QStringLiteral("ok"));
        QVERIFY(panel.read(1, 21).isValid);
    }

    void closedConnectionIsFollowedByANewOne_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("closesBeforeRequest");
        // "close" drops the connection at once. "close next" answers no further request and closes
        // when the next one comes.
        QTest::newRow("close now") << "close" << true;
        QTest::newRow("close instead of the next reply") << "close next" << false;
    }

    void closedConnectionIsFollowedByANewOne()
    {
        QFETCH(QString, command);
        QFETCH(bool, closesBeforeRequest);
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // A first read proves the connection is served before the close is requested.
        QVERIFY(panel.read(1, 24).isValid);
        QCOMPARE(sim.sendControl(command), QStringLiteral("ok"));
        if (closesBeforeRequest) {
            QVERIFY(panel.waitForDisconnected());
        } else {
            ProtocolV4Pkg::ReceiveOutcome outcome;
            // The request is sent, and recvPkg must report Closed instead of a reply or a timeout.
            panel.exchange(0, 1, 24);
            panel.receive(3000, &outcome);
            QCOMPARE(outcome, ProtocolV4Pkg::ReceiveOutcome::Closed);
        }
        // After either kind of close, a new connection is accepted and served.
        QVERIFY(panel.connectTo(sim.port()));
        QVERIFY(panel.read(1, 24).isValid);
    }

    void offlineRefusesConnectionsForAWhile()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // "offline 1" drops the connection and refuses new ones for a period.
        QCOMPARE(sim.sendControl(QStringLiteral("offline 1")), QStringLiteral("ok"));
        QVERIFY(panel.waitForDisconnected());
        QVERIFY(!panel.connectTo(sim.port()));
        // Retries the connection for up to 10 s until the simulator accepts again.
        QTRY_VERIFY_WITH_TIMEOUT(panel.connectTo(sim.port()), 10000);
        QVERIFY(panel.read(1, 24).isValid);
    }

    void requestArrivingInPiecesIsAnswered()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        ProtocolV4Pkg request;
        request.Code = 1;
        request.CorvoCode = 2;
        // Same packing as exchange(): base 1 << 8 | func 21 = 0x0115, a write to the language
        // topic.
        request.Arg1 = 0x0115;
        request.json = QJsonObject{{QStringLiteral("lang"), QStringLiteral("zh")}};
        const QByteArray image = request.getBuff();

        // Only the first 20 bytes go out at first. The simulator must wait for the rest and not
        // answer a partial packet within 300 ms.
        panel.socket().write(image.left(20));
        panel.socket().flush();
        QVERIFY(!panel.socket().waitForReadyRead(300));
        panel.socket().write(image.mid(20));
        panel.socket().flush();
        const ProtocolV4Pkg reply = panel.receive(3000);
        QVERIFY(reply.isValid);
        QCOMPARE(reply.Ack, 0);
        // The reassembled write took effect: the language now reads "zh".
        QCOMPARE(panel.read(1, 21).json.value(QStringLiteral("lang")).toString(), QStringLiteral("zh"));
    }

    void unframeableStreamClosesTheConnection_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Text with no packet magic, padded with spaces to 40 bytes.
        QTest::newRow("no packet magic") << QByteArray("GET / HTTP/1.0\r\n\r\n").leftJustified(40, ' ');
        // A default packet with bytes 16 to 19 overwritten by large values, making it, per the row
        // name, announce a length beyond any packet.
        QByteArray huge = ProtocolV4Pkg().getBuff();
        huge[16] = char(0xF0);
        huge[17] = char(0xFF);
        huge[18] = char(0xFF);
        huge[19] = char(0xFF);
        QTest::newRow("length beyond any packet") << huge;
    }

    void unframeableStreamClosesTheConnection()
    {
        QFETCH(QByteArray, bytes);
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        panel.socket().write(bytes);
        panel.socket().flush();
        // The simulator must close the connection instead of waiting for more bytes; a new
        // connection is then served normally.
        QVERIFY(panel.waitForDisconnected());
        QVERIFY(panel.connectTo(sim.port()));
        QVERIFY(panel.read(1, 24).isValid);
    }

    void replyStatusFollowsStateAndControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("args");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");

        // An empty control string means no control command. Rows with code 1 send a write, and the
        // rest send a read. The status is the Ack expected in the reply.
        QTest::newRow("empty topic") << "clear 1/61" << 0 << "1/61" << "0,0,0,0" << QByteArray() << 16;
        QTest::newRow("screen that does not exist") << "" << 0 << "4/1" << "0,7,0,0" << QByteArray() << 16;
        QTest::newRow("limited status document") << "limited on" << 0 << "1/0" << "0,0,0,0" << QByteArray() << 10;
        QTest::newRow("conflicting address")
            << "conflict 192.168.0.77" << 1 << "1/7" << "0,0,0,0"
            << QByteArray(R"({"deviceId":0,"dhcp":0,"ip":{"ip0":192,"ip1":168,"ip2":0,"ip3":77},)"
                          R"("subnetMask":{"subnetMask0":255,"subnetMask1":255,"subnetMask2":255,"subnetMask3":0},)"
                          R"("gateway":{"gateway0":192,"gateway1":168,"gateway2":0,"gateway3":1}})")
            << 22;
        QTest::newRow("status forced on a topic") << "status 1/21 7 1" << 0 << "1/21" << "0,0,0,0" << QByteArray() << 7;
        QTest::newRow("unknown topic") << "" << 0 << "9/9" << "0,0,0,0" << QByteArray() << 2;
        QTest::newRow("write to a read-only topic") << "" << 1 << "1/0" << "0,0,0,0" << QByteArray(R"({"temp":1})") << 1;
        QTest::newRow("preset the screen lacks") << "" << 1 << "6/5" << "0,0,9,0"
                                                 << QByteArray(R"({"deviceId":0,"screenId":0,"presetId":9})") << 1;
    }

    void replyStatusFollowsStateAndControl()
    {
        QFETCH(QString, control);
        QFETCH(int, code);
        QFETCH(QString, topic);
        QFETCH(QString, args);
        QFETCH(QByteArray, body);
        QFETCH(int, status);

        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // The control command runs before the request so the state or fault is in place when it
        // arrives.
        if (!control.isEmpty())
            QCOMPARE(sim.sendControl(control), QStringLiteral("ok"));
        const ProtocolV4Pkg reply = panel.exchange(code, topic.section(QLatin1Char('/'), 0, 0).toInt(),
                                                   topic.section(QLatin1Char('/'), 1, 1).toInt(), parseArgs(args),
                                                   parseObject(body));
        QVERIFY(reply.isValid);
        QCOMPARE(reply.Ack, status);
        // With status 10 the status document must lack modelId; with status 16 the body must be
        // empty.
        if (status == 10)
            QVERIFY(!reply.json.contains(QStringLiteral("modelId")));
        if (status == 16)
            QVERIFY(reply.json.isEmpty());
    }

    void upgradeProgressRisesTo100WithSectionResults()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        // A 600 ms upgrade finishes within pollUpgradeToEnd's 15 s deadline.
        QVERIFY(startSim(sim, panel, {QStringLiteral("--upgrade-ms"), QStringLiteral("600")}));
        // Marks the FPGA section of input card 1 to fail; below, the test keys each card by its
        // position in the reply's inputCard array.
        QCOMPARE(sim.sendControl(QStringLiteral("fail-section inputCard:1/FPGA")), QStringLiteral("ok"));
        QCOMPARE(panel.read(1, 14).json.value(QStringLiteral("processStatus")).toInt(), 0);

        // The request comes from the live firmware document and the controller's modelId from 1/0,
        // so it matches whatever cards the chassis reports.
        const QJsonObject request = upgradeRequestFor(
            panel.read(1, 12).json, panel.read(1, 0).json.value(QStringLiteral("modelId")).toInt());
        QCOMPARE(panel.write(1, 13, request).Ack, 0);
        // While an upgrade runs, a second identical request is refused with Ack 1.
        QCOMPARE(panel.write(1, 13, request).Ack, 1); // one upgrade at a time
        QCOMPARE(panel.read(1, 14).json.value(QStringLiteral("processStatus")).toInt(), 1);

        // Waits for totalRate 100 with processStatus still 1; this local upgrade ends with Ack 0.
        const ProtocolV4Pkg end = pollUpgradeToEnd(panel, QStringLiteral("processStatus"), 1);
        QVERIFY(end.isValid);
        QCOMPARE(end.Ack, 0);
        const QJsonArray inputs = end.json.value(QStringLiteral("inputCard")).toArray();
        // The result must list as many input cards as the request.
        QCOMPARE(inputs.size(), request.value(QStringLiteral("inputCard")).toArray().size());
        QSet<QString> failed;
        int results = 0;
        for (int card = 0; card < inputs.size(); ++card) {
            for (const QJsonValue &section : inputs.at(card).toObject().value(QStringLiteral("sections")).toArray()) {
                const QJsonObject s = section.toObject();
                ++results;
                if (s.value(QStringLiteral("result")).toInt() == 2)
                    failed.insert(QStringLiteral("%1/%2").arg(card).arg(s.value(QStringLiteral("name")).toString()));
                else
                    QCOMPARE(s.value(QStringLiteral("result")).toInt(), 1);
            }
        }
        // More than one section must be checked, so that "all others passed" is not vacuous.
        QVERIFY(results > 1);
        // Exactly the marked section must report result 2; every other section asserts result 1.
        QCOMPARE(failed, QSet<QString>{QStringLiteral("1/FPGA")});
        QCOMPARE(valueAt(end.json, QStringLiteral("mainControl.sections.0.result")).toInt(), 1);
        // Waits for the logged write, then looks up the first write to 1/13 in the recorded
        // requests (the accepted one) and checks that its body and argument bytes arrived
        // unchanged.
        QVERIFY(sim.waitForRequest(QStringLiteral("write 1/13")));
        const auto received = sim.requests();
        const auto upgradeWrite = std::find_if(received.begin(), received.end(), [](const SimulatedMiddleware::Request &r) {
            return r.write && r.baseCode == 1 && r.funcCode == 13;
        });
        QVERIFY(upgradeWrite != received.end());
        QCOMPARE(upgradeWrite->body, request);
        QCOMPARE(upgradeWrite->args, (QVector<int>{0, 0, 0, 0}));
    }

    void upgradeRequestOfTheWrongShapeIsRejected_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("an input card missing") << "drop last input card";
        QTest::newRow("wrong slot") << "wrong slot";
        QTest::newRow("section the card does not report") << "unknown section";
        QTest::newRow("other controller") << "other controller";
        QTest::newRow("nothing to upgrade") << "no sections";
    }

    // Builds a valid request from the live documents, then changes one thing per row. The
    // simulator must refuse it with Ack 1 and start no upgrade.
    void upgradeRequestOfTheWrongShapeIsRejected()
    {
        QFETCH(QString, change);
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        const int controller = panel.read(1, 0).json.value(QStringLiteral("modelId")).toInt();
        const QJsonObject firmware = panel.read(1, 12).json;
        QJsonObject request = upgradeRequestFor(firmware, controller);
        QJsonArray inputs = request.value(QStringLiteral("inputCard")).toArray();
        QJsonObject first = inputs.at(0).toObject();
        if (change == QLatin1String("drop last input card")) {
            // The request then lists one input card fewer than the chassis reports.
            inputs.removeLast();
        } else if (change == QLatin1String("wrong slot")) {
            first.insert(QStringLiteral("slotId"), 99);
            inputs.replace(0, first);
        } else if (change == QLatin1String("unknown section")) {
            QJsonArray sections = first.value(QStringLiteral("sections")).toArray();
            QJsonObject section = sections.at(0).toObject();
            // "DSP" replaces the first component name of the first input card.
            section.insert(QStringLiteral("name"), QStringLiteral("DSP"));
            sections.replace(0, section);
            first.insert(QStringLiteral("sections"), sections);
            inputs.replace(0, first);
        } else if (change == QLatin1String("other controller")) {
            // Rebuilds everything for a controller modelId one above the real one.
            request = upgradeRequestFor(firmware, controller + 1);
            inputs = request.value(QStringLiteral("inputCard")).toArray();
        } else {
            // The last row strips every component, and main control gets an empty section list, so
            // nothing at all is left to upgrade.
            request = upgradeRequestFor(withoutComponents(firmware), controller);
            request.insert(QStringLiteral("mainControl"),
                           QJsonObject{{QStringLiteral("modelId"), controller},
                                       {QStringLiteral("version"), QStringLiteral("1.0.0.0")},
                                       {QStringLiteral("sections"), QJsonArray()}});
            inputs = request.value(QStringLiteral("inputCard")).toArray();
        }
        // QJsonArray is a value type, so the edited copy must be put back into the request. For
        // the rebuilt rows it is re-read first, so this changes nothing.
        request.insert(QStringLiteral("inputCard"), inputs);

        QCOMPARE(panel.write(1, 13, request).Ack, 1);
        // processStatus 0 shows that no upgrade started after the rejection.
        QCOMPARE(panel.read(1, 14).json.value(QStringLiteral("processStatus")).toInt(), 0);
        QVERIFY(sim.log().contains(QStringLiteral("upgrade request rejected")));
    }

    void finishUpgradeEndsTheRunningUpgradeAtOnce()
    {
        // However slowly the machine runs, a test can take an upgrade to its
        // end without waiting for the simulator's clock.
        SimulatedMiddleware sim;
        PanelSocket panel;
        // An hour-long upgrade cannot end by itself during the test, so only finish-upgrade can
        // end it.
        QVERIFY(startSim(sim, panel, {QStringLiteral("--upgrade-ms"), QStringLiteral("3600000")}));
        // With no upgrade running, finish-upgrade fails with this exact message.
        QCOMPARE(sim.sendControl(QStringLiteral("finish-upgrade")), QStringLiteral("error no upgrade is running"));
        QCOMPARE(sim.sendControl(QStringLiteral("remote-upgrade")), QStringLiteral("ok"));
        QCOMPARE(panel.read(1, 14).json.value(QStringLiteral("totalRate")).toInt(), 0);

        QCOMPARE(sim.sendControl(QStringLiteral("finish-upgrade")), QStringLiteral("ok"));
        const ProtocolV4Pkg end = panel.read(1, 14);
        // Ending early still reports completion: Ack 12, totalRate 100, processStatus 0 and a
        // passed main control section.
        QCOMPARE(end.Ack, 12);
        QCOMPARE(end.json.value(QStringLiteral("totalRate")).toInt(), 100);
        QCOMPARE(end.json.value(QStringLiteral("processStatus")).toInt(), 0);
        QCOMPARE(valueAt(end.json, QStringLiteral("mainControl.sections.0.result")).toInt(), 1);
    }

    void remoteUpgradeEndsWithStatus12()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel, {QStringLiteral("--upgrade-ms"), QStringLiteral("400")}));
        QCOMPARE(sim.sendControl(QStringLiteral("remote-upgrade")), QStringLiteral("ok"));
        // A remote upgrade reports processStatus 1 and Ack 0 while it runs.
        const ProtocolV4Pkg running = panel.read(1, 14);
        QCOMPARE(running.Ack, 0);
        QCOMPARE(running.json.value(QStringLiteral("processStatus")).toInt(), 1);

        // Unlike the local upgrade, it ends with processStatus 0 and Ack 12.
        const ProtocolV4Pkg end = pollUpgradeToEnd(panel, QStringLiteral("processStatus"), 0);
        QVERIFY(end.isValid);
        QCOMPARE(end.Ack, 12);
        QCOMPARE(valueAt(end.json, QStringLiteral("mainControl.sections.0.result")).toInt(), 1);
    }

    void settingsExportAndImport()
    {
        SimulatedMiddleware sim;
        PanelSocket panel;
        QVERIFY(startSim(sim, panel));
        // The archive lives in a temporary directory that is removed when the test ends; the
        // simulator writes to it directly, so the path must be absolute.
        QTemporaryDir disk;
        const QString archive = disk.filePath(QStringLiteral("device_settings_20240131154500.zip"));
        // Writes topic 1/49 and returns the Ack: type 1 exports to path and type 0 imports from
        // it.
        auto transfer = [&panel](int type, const QString &path) {
            return panel
                .write(1, 49, QJsonObject{{QStringLiteral("deviceId"), 0}, {QStringLiteral("type"), type},
                                          {QStringLiteral("filePath"), path}})
                .Ack;
        };

        QCOMPARE(sim.sendControl(QStringLiteral("disk-full on")), QStringLiteral("ok"));
        // With disk-full on, an export answers Ack 20 and leaves no file behind.
        QCOMPARE(transfer(1, archive), 20);
        QVERIFY(!QFile::exists(archive));
        QCOMPARE(sim.sendControl(QStringLiteral("disk-full off")), QStringLiteral("ok"));
        QCOMPARE(transfer(1, archive), 0);
        QFile written(archive);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // A successful export starts with the ZIP local file header signature.
        QVERIFY(written.read(4) == QByteArray("PK\x03\x04", 4));

        // The language is changed after the export. Importing the archive must bring back the
        // exported "en".
        panel.write(1, 21, QJsonObject{{QStringLiteral("lang"), QStringLiteral("zh")}});
        QCOMPARE(transfer(0, archive), 0);
        QCOMPARE(panel.read(1, 21).json.value(QStringLiteral("lang")).toString(), QStringLiteral("en"));

        // Importing a missing file, exporting to a relative path and exporting through ".." must
        // each give a non-zero Ack.
        QVERIFY(transfer(0, disk.filePath(QStringLiteral("missing.zip"))) != 0);
        QVERIFY(transfer(1, QStringLiteral("relative/settings.zip")) != 0);
        QVERIFY(transfer(1, disk.filePath(QStringLiteral("../escape.zip"))) != 0);
    }

    // The fixtures together exercise every code the panel draws.
    void fixturesCoverEveryCodeOfTheStatusDocument()
    {
        // Codes are collected across all chassis fixtures. Each flag records that at least one
        // slot or connector somewhere shows that case.
        QSet<int> cardOffsets;
        QSet<int> interfaceKinds;
        QSet<int> signalStates;
        QSet<int> slotStates;
        QSet<int> linkCodes;
        QSet<int> lightCodes;
        QSet<int> loadStates;
        QSet<int> cardModes;
        QSet<int> controllers;
        bool converterAlert = false;
        bool copyFunction = false;
        bool disabledConnector = false;
        bool audioMark = false;
        bool busyCard = false;
        for (const QString &name : chassisNames()) {
            const QJsonObject topics = fixtureTopics(name);
            const QJsonObject status = topics.value(QStringLiteral("1/0")).toObject();
            const QJsonObject firmware = topics.value(QStringLiteral("1/12")).toObject();
            const int controller = status.value(QStringLiteral("modelId")).toInt();
            controllers.insert(controller);
            // The status document's controller modelId must equal mainControl's in the firmware
            // document.
            QCOMPARE(firmware.value(QStringLiteral("mainControl")).toObject().value(QStringLiteral("modelId")).toInt(),
                     controller);
            // Card offsets are measured from 0x9000 for the controllers listed here and from
            // 0x7B00 for all others.
            const bool group1 = QSet<int>{0x7523, 0x7524, 0x7525, 0x752D, 0x752E}.contains(controller);
            const int base = group1 ? 0x9000 : 0x7B00;

            QMap<int, int> inputs;
            QMap<int, int> outputs;
            QMap<int, int> viewers;
            const QJsonArray slotList = status.value(QStringLiteral("slotList")).toArray();
            for (int i = 0; i < slotList.size(); ++i) {
                const QJsonObject slot = slotList.at(i).toObject();
                // Slots must be listed in order, with slotId equal to their index.
                QCOMPARE(slot.value(QStringLiteral("slotId")).toInt(), i);
                const int model = slot.value(QStringLiteral("modelId")).toInt();
                const int type = slot.value(QStringLiteral("cardType")).toInt();
                // A slot with modelId 0 adds no offset. Model 0x9100 is always recorded as offset
                // 0x100, whatever the base.
                if (model != 0)
                    cardOffsets.insert(model == 0x9100 ? 0x100 : model - base);
                // cardType 1, 2 and 4 sort slots into input, output and viewer maps keyed by
                // slotId; other types are not compared with the firmware document.
                if (type == 1)
                    inputs.insert(i, model);
                else if (type == 2)
                    outputs.insert(i, model);
                else if (type == 4)
                    viewers.insert(i, model);
                slotStates.insert(slot.value(QStringLiteral("status")).toInt());
                busyCard |= slot.value(QStringLiteral("workStatus")).toInt() == 1;
                // loadStatus and cardMode count only when present, so an absent member does not
                // add a 0.
                if (slot.contains(QStringLiteral("loadStatus")))
                    loadStates.insert(slot.value(QStringLiteral("loadStatus")).toInt());
                if (slot.contains(QStringLiteral("cardMode")))
                    cardModes.insert(slot.value(QStringLiteral("cardMode")).toInt());
                // Missing paths read as 0, so slots without functions never set the flag.
                copyFunction |= valueAt(slot, QStringLiteral("functions.id0.functionType")).toInt() == 1
                                || valueAt(slot, QStringLiteral("functions.id1.functionType")).toInt() == 1;
                // Every value of the linkstatus and lightstatus objects counts, whatever its key.
                for (const QJsonValue &code : slot.value(QStringLiteral("linkstatus")).toObject())
                    linkCodes.insert(code.toInt());
                for (const QJsonValue &code : slot.value(QStringLiteral("lightstatus")).toObject())
                    lightCodes.insert(code.toInt());
                for (const QJsonValue &entry : slot.value(QStringLiteral("senderInterfaceStatus")).toArray())
                    converterAlert |= entry.toObject().value(QStringLiteral("slaveStatus")).toInt() == 1;
                for (const QJsonValue &value : slot.value(QStringLiteral("interfaces")).toArray()) {
                    const QJsonObject connector = value.toObject();
                    interfaceKinds.insert(connector.value(QStringLiteral("interfaceType")).toInt());
                    signalStates.insert(connector.value(QStringLiteral("iSignal")).toInt());
                    // A functionType of 255 sets disabledConnector.
                    disabledConnector |= connector.value(QStringLiteral("functionType")).toInt() == 255;
                    audioMark |= valueAt(connector, QStringLiteral("audioInterface.withAudioInterface")).toInt() != 0;
                }
            }
            // The firmware version document lists exactly the cards of the status document.
            auto firmwareCards = [&firmware](const QString &key) {
                QMap<int, int> cards;
                for (const QJsonValue &card : firmware.value(key).toArray())
                    cards.insert(card.toObject().value(QStringLiteral("slotId")).toInt(),
                                 card.toObject().value(QStringLiteral("modelId")).toInt());
                return cards;
            };
            // Input and output maps must match the firmware arrays exactly, slot by slot and model
            // by model.
            QCOMPARE(firmwareCards(QStringLiteral("inputCard")), inputs);
            QCOMPARE(firmwareCards(QStringLiteral("outputCard")), outputs);
            // The firmware document holds a single mvrCard, so the viewer map must hold exactly
            // that one slot and model.
            QMap<int, int> mvr;
            mvr.insert(valueAt(firmware, QStringLiteral("mvrCard.slotId")).toInt(),
                       valueAt(firmware, QStringLiteral("mvrCard.modelId")).toInt());
            QCOMPARE(viewers, mvr);
        }

        // The offsets seen must equal this set exactly, so a fixture adding an unlisted offset
        // fails as well as one missing.
        QSet<int> everyCard{0x100};
        for (int offset : {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0E, 0x0F,
                           0x10, 0x11, 0x40, 0x41, 0x42, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E})
            everyCard.insert(offset);
        QCOMPARE(cardOffsets, everyCard);
        QCOMPARE(interfaceKinds, (QSet<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25, 27, 28}));
        QCOMPARE(signalStates, (QSet<int>{0, 1, 2, 3}));
        // States 0 to 5 must all appear, plus at least one code outside them, so the panel's
        // handling of an unknown value is exercised; link codes follow the same rule.
        QVERIFY(slotStates.contains(QSet<int>{0, 1, 2, 3, 4, 5}));
        QVERIFY2(slotStates.size() > 6, "no slot state outside the table");
        QVERIFY(linkCodes.contains(QSet<int>{0, 1, 2, 3}));
        QVERIFY2(linkCodes.size() > 4, "no link code outside the table");
        QCOMPARE(lightCodes, (QSet<int>{0, 1, 2, 3}));
        QCOMPARE(loadStates, (QSet<int>{0, 1, 2}));
        QCOMPARE(cardModes, (QSet<int>{0, 1}));
        // Seven controllers for seven chassis names means each chassis has its own controller.
        QCOMPARE(controllers, (QSet<int>{0x750D, 0x750B, 0x750A, 0x750E, 0x7510, 0x7525, 0x752E}));
        QVERIFY(converterAlert && copyFunction && disabledConnector && audioMark && busyCard);

        // The common fixture must hold three screens.
        const QJsonObject common = fixtureTopics(QStringLiteral("common"));
        const QJsonArray screens = valueAt(common, QStringLiteral("4/0.screens")).toArray();
        QCOMPARE(screens.size(), 3);
        QStringList order;
        for (const QJsonValue &screen : screens)
            order.append(screen.toObject().value(QStringLiteral("createTime")).toVariant().toString());
        QStringList sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // Fails when the listed order equals the sorted order.
        QVERIFY2(order != sorted, "the screens are listed in creation order");
        // Keys with a colon, such as "6/0:0", are reached as single path steps; presets and the
        // command list must not be empty.
        QVERIFY(!valueAt(common, QStringLiteral("6/0:0.presets")).toArray().isEmpty());
        QVERIFY(!valueAt(common, QStringLiteral("1/61.cmdList")).toArray().isEmpty());
    }
};

// Runs the tests on a QCoreApplication with no GUI; its event loop serves the socket waits and
// QTRY macros.
QTEST_GUILESS_MAIN(tst_MiddlewareSim)
#include "tst_middlewaresim.moc"
