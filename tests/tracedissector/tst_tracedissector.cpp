// The capture dissector (tools/wireshark/panel_trace.lua) as a field engineer
// uses it: captures of the panel's Middleware link and of the preview stream,
// decoded by tshark, checked field by field. The link captures come from the
// simulator's --pcap recording of a real session and from hand-made streams
// with the faults a device can show; the preview capture holds the datagrams
// preview-sender really sent, with one lost and two swapped.

#include "pcapwriter.h"
#include "protocolv4pkg.h"
#include "simulatedmiddleware.h"
#include "tcpcapturestream.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtEndian>
#include <QtTest>

namespace {

using Row = QHash<QString, QString>;

// The script is loaded into tshark by this path. PANEL_SOURCE_DIR comes from the build as a macro.
const QString DissectorPath = QStringLiteral(PANEL_SOURCE_DIR "/tools/wireshark/panel_trace.lua");
// Frames a TcpCaptureStream writes before the first byte of data.
constexpr int HandshakeFrames = 3;
// The server port of the hand-made streams. These are decoded without a ports preference, so the
// dissector must know this port by itself.
constexpr quint16 MiddlewarePort = 8200;
// The destination port for the rewritten preview datagrams.
constexpr quint16 PreviewPort = 45454;

QString tsharkPath()
{
    // Empty when tshark is not on the path, which init turns into a skip.
    return QStandardPaths::findExecutable(QStringLiteral("tshark"));
}

// Decodes capture with the dissector in two passes (pairing and picture
// completeness need the whole capture) and returns one row per frame that
// passes filter (every frame for an empty one), with the fields asked for; a field that occurs several times
// in a frame holds its values joined by ','.
QList<Row> decode(const QString &capture, const QStringList &fields, const QString &filter,
                  const QStringList &preferences = {})
{
    // -2 gives two passes, -n turns off name lookup, -X loads the script, and -T fields prints one
    // tab-separated line per frame. occurrence=a with aggregator=, joins repeated fields, which is
    // how one segment carrying two replies shows reply_to as "4,5".
    QStringList arguments{"-2", "-n", "-X", "lua_script:" + DissectorPath, "-r", capture,
                          "-T", "fields", "-E", "separator=/t", "-E", "occurrence=a", "-E", "aggregator=,"};
    // Without a filter tshark builds no tree on its first pass, which is where
    // the decoder learns the pairing: both ways must give the same answer.
    if (!filter.isEmpty())
        arguments << "-Y" << filter;
    for (const QString &preference : preferences)
        arguments << "-o" << preference;
    for (const QString &field : fields)
        arguments << "-e" << field;
    QProcess tshark;
    // A fresh empty configuration directory for each call, removed when config goes out of scope.
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The user's own Wireshark settings must not change what the test sees.
    environment.insert("WIRESHARK_CONFIG_DIR", config.path());
    tshark.setProcessEnvironment(environment);
    tshark.start(tsharkPath(), arguments);
    QList<Row> rows;
    // A timeout or a non-zero exit gives an empty list, which the callers' size checks then catch.
    if (!tshark.waitForFinished(60000) || tshark.exitCode() != 0) {
        qWarning("tshark failed: %s", tshark.readAllStandardError().constData());
        return rows;
    }
    const QByteArray errors = tshark.readAllStandardError();
    // Script errors that did not fail the run are passed on as a warning, so that an empty field
    // can be traced back to them.
    if (errors.contains("Lua"))
        qWarning("tshark: %s", errors.constData());
    for (const QByteArray &line : tshark.readAllStandardOutput().split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> values = line.split('\t');
        Row row;
        // Fields map to columns by position. A short line leaves the rest empty instead of
        // shifting values, so an absent field reads as "".
        for (int i = 0; i < fields.size(); ++i)
            row.insert(fields.at(i), i < values.size() ? QString::fromUtf8(values.at(i)) : QString());
        rows << row;
    }
    return rows;
}

// Returns an empty Row when no frame matches, which includes frame 0 from an empty reply_in.
Row rowOfFrame(const QList<Row> &rows, int frame)
{
    for (const Row &row : rows) {
        if (row.value("frame.number").toInt() == frame)
            return row;
    }
    return Row();
}

// One packet image laid out byte by byte, so that a test can break any field.
QByteArray packetImage(int status, bool write, int command, const QVector<int> &args, const QByteArray &body,
                       qint64 lengthField = -1)
{
    // Bytes 0 and 1 hold the magic, 2 the status, 6 the device type, 10 the code (1 write, 0
    // read), 11 the packet type, 16 to 19 the little-endian length, 20 the kind (2 write, 1 read),
    // 29 and 30 the command low byte first, and 31 to 34 the four args in reverse with arg0 at 34.
    // All other bytes stay zero.
    QByteArray image(ProtocolV4Pkg::HeaderSize, '\0');
    image[0] = char(0x55);
    image[1] = char(0xAA);
    image[2] = char(status);
    image[6] = char(ProtocolV4Pkg::DeviceType);
    image[10] = char(write ? 1 : 0);
    image[11] = char(ProtocolV4Pkg::PacketType);
    // By default the length counts the body plus 18, so an empty body announces 18. lengthField
    // overrides it to build broken lengths.
    const quint32 length = lengthField >= 0 ? quint32(lengthField) : quint32(body.size() + 18);
    qToLittleEndian(length, image.data() + 16);
    image[20] = char(write ? 2 : 1);
    image[29] = char(command & 0xff);
    image[30] = char(command >> 8);
    for (int i = 0; i < 4; ++i)
        image[34 - i] = char(args.value(i));
    // Two zero bytes follow the body as the packet's tail.
    return image + body + QByteArray(2, '\0');
}

QByteArray readOf(int command, const QVector<int> &args = {})
{
    return packetImage(0, false, command, args, QByteArray());
}

// Replies use the read layout (code 0, kind 1) with a status and a body.
QByteArray replyOf(int command, int status, const QByteArray &body, const QVector<int> &args = {})
{
    return packetImage(status, false, command, args, body);
}

// One segment of a hand-made stream: who sent it, when (ms after the
// start), the bytes.
struct Segment
{
    bool fromPanel = true;
    int atMs = 0;
    QByteArray bytes;
};

// A value a decoded frame must show; frame counts data segments from 1.
struct Expectation
{
    int segment = 0;
    QString field;
    QString value;  // the field's whole text; for expert messages a part of it
};

} // namespace

// Lets these lists serve as QTest data columns.
Q_DECLARE_METATYPE(QList<Segment>)
Q_DECLARE_METATYPE(QList<Expectation>)

class TestTraceDissector : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void recordedSessionDecodes();
    void streamFaults_data();
    void streamFaults();
    void previewPicturesAndLosses();

private:
    // Created once for the whole test object. streamFaults names its files after the data tag so
    // captures do not overwrite each other.
    QTemporaryDir m_dir;
};

void TestTraceDissector::init()
{
    // Runs before each test function, because every test decodes with tshark.
    if (tsharkPath().isEmpty())
        QSKIP("tshark is not installed (scripts/test installs it)");
}

namespace {

// The panel's side of the link, built from its own packet code.
class PanelLink
{
public:
    bool connectTo(quint16 port)
    {
        // Drops any earlier connection, so one link can reconnect after close or after a failed
        // exchange.
        m_socket.abort();
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        return m_socket.waitForConnected(5000);
    }
    void close()
    {
        m_socket.disconnectFromHost();
        if (m_socket.state() != QAbstractSocket::UnconnectedState)
            m_socket.waitForDisconnected(5000);
    }
    // Fills the fields as the panel does: Code 1 and CorvoCode 2 for writes, 0 and 1 for reads.
    // Arg1 holds the whole command and Arg2 the four args, so the wire bytes come from the panel's
    // own sendPkg.
    bool send(bool write, int command, const QVector<int> &args, const QJsonObject &json = {})
    {
        ProtocolV4Pkg request;
        request.Code = write ? 1 : 0;
        request.CorvoCode = write ? 2 : 1;
        request.Arg1 = command;
        for (int i = 0; i < 4; ++i)
            request.Arg2[i] = uchar(args.value(i));
        request.json = json;
        return request.sendPkg(&m_socket) == 0;
    }
    // The reply's status, or -1 when none came within waitMs.
    int receive(int waitMs)
    {
        ProtocolV4Pkg reply;
        reply.instructTimout = waitMs;
        // The return value is not used; isValid on the reply tells whether one arrived.
        ProtocolV4Pkg::recvPkg(&m_socket, reply);
        return reply.isValid ? reply.Ack : -1;
    }
    int exchange(bool write, int command, const QVector<int> &args = {}, const QJsonObject &json = {})
    {
        // Also -1 when the send itself fails.
        return send(write, command, args, json) ? receive(5000) : -1;
    }

private:
    QTcpSocket m_socket;
};

// Sends a control command; true when the simulator answered "ok".
bool control(SimulatedMiddleware &sim, const QString &line)
{
    // Only the last non-empty line of the answer is checked for "ok".
    const QStringList answer = sim.sendControl(line).split('\n', Qt::SkipEmptyParts);
    return !answer.isEmpty() && answer.last().startsWith("ok");
}

} // namespace

void TestTraceDissector::recordedSessionDecodes()
{
    if (!SimulatedMiddleware::isAvailable())
        QSKIP("middleware-sim is not built");
    const QString capture = m_dir.filePath("session.pcap");
    SimulatedMiddleware sim;
    QVERIFY2(sim.start({"--pcap", capture}), qPrintable(sim.errorString()));

    // A panel's start-up and the cases a field engineer meets, each on the
    // wire as the panel's packet code writes it.
    const QJsonObject automaticAddress{{"dhcp", 1}};
    PanelLink panel;
    QVERIFY(panel.connectTo(sim.port()));
    // A command splits into base and function: 0x0118 is base 1, function 0x18 = 24, which the
    // table below writes as "read 1/24".
    QCOMPARE(panel.exchange(false, 0x0118), 0);
    QCOMPARE(panel.exchange(false, 0x0115), 0);
    QCOMPARE(panel.exchange(false, 0x0100), 0);
    QCOMPARE(panel.exchange(false, 0x0401, {0, 2, 0, 0}), 0);
    QCOMPARE(panel.exchange(true, 0x0107, {}, automaticAddress), 0);
    QVERIFY(control(sim, "status 1/7 22 1"));
    // After the control line the same write is answered with status 22.
    QCOMPARE(panel.exchange(true, 0x0107, {}, automaticAddress), 22);
    QVERIFY(control(sim, "clear 1/61"));
    // 0x013D is 1/61. Once cleared, it answers 16, which the dissector names "empty topic".
    QCOMPARE(panel.exchange(false, 0x013D), 16);
    QVERIFY(control(sim, "bloat 100000"));
    // The padded reply carries a 100000-byte body, which reaches the capture in more than one
    // segment.
    QCOMPARE(panel.exchange(false, 0x0100), 0);
    QVERIFY(control(sim, "bloat off"));
    QVERIFY(control(sim, "malformed 1"));
    // The malformed reply's body is not JSON, which shows as an expert message on 1/12.
    QCOMPARE(panel.exchange(false, 0x010C), 0);
    // No reply: the panel gives up after its wait and reconnects.
    QVERIFY(control(sim, "drop 1"));
    QVERIFY(panel.send(false, 0x0108, {}));
    QCOMPARE(panel.receive(250), -1);
    panel.close();
    QVERIFY(panel.connectTo(sim.port()));
    QCOMPARE(panel.exchange(false, 0x0118), 0);
    // A late reply: it comes after the wait (250 ms as the decoder is told
    // below) and is read off the same connection.
    QVERIFY(control(sim, "slow 1 1000"));
    QVERIFY(panel.send(false, 0x0410, {0, 1, 0, 0}));
    // The late reply is collected by a second, longer receive on the same socket.
    QCOMPARE(panel.receive(250), -1);
    QCOMPARE(panel.receive(5000), 0);
    QCOMPARE(panel.exchange(false, 0x0600, {0, 1, 0, 0}), 0);
    panel.close();
    sim.stop();

    const QStringList fields{"frame.number", "mwlink.direction", "mwlink.magic", "mwlink.status",
                             "mwlink.status_name", "mwlink.device_type", "mwlink.code", "mwlink.packet_type",
                             "mwlink.length", "mwlink.kind", "mwlink.command", "mwlink.base", "mwlink.func",
                             "mwlink.topic", "mwlink.model", "mwlink.arg0", "mwlink.arg1", "mwlink.arg2",
                             "mwlink.arg3", "mwlink.body_length", "mwlink.reply_in", "mwlink.reply_to",
                             "mwlink.request", "mwlink.wait", "mwlink.no_reply", "json.key",
                             "tcp.reassembled.length", "_ws.expert.message"};
    // mwlink.ports names the simulator's port, which is not the fixed one. reply_wait sets the
    // read wait to 250 ms, matching the receives above.
    const QList<Row> rows = decode(capture, fields, "mwlink",
                                   {QStringLiteral("mwlink.ports:%1").arg(sim.port()), "mwlink.reply_wait:250"});
    QVERIFY(!rows.isEmpty());

    // The recorded frames carry correct checksums, as a live capture's do.
    const QList<Row> frames = decode(capture, {"tcp.checksum.status", "ip.checksum.status"}, "tcp",
                                     {"tcp.check_checksum:TRUE", "ip.check_checksum:TRUE"});
    // Frames without link data, such as the handshake, make the TCP list longer than the link
    // rows.
    QVERIFY(frames.size() > rows.size());
    for (const Row &frame : frames)
        QVERIFY(frame.value("tcp.checksum.status") == "1" && frame.value("ip.checksum.status") == "1");

    // The requests in the order sent, with what their reply must show.
    struct Exchange
    {
        QString request;   // "read 1/24"
        QString status;    // "" : no reply
        QString meaning;
        QString expert;    // part of an expert message on the reply (or the request without one)
    };
    // One entry per exchange above, in order, including the one after reconnecting. The dropped
    // 1/8 has no status, and the late 4/16 still pairs with its reply.
    const QList<Exchange> session{
        {"read 1/24", "0", "success", ""},
        {"read 1/21", "0", "success", ""},
        {"read 1/0", "0", "success", ""},
        {"read 4/1", "0", "success", ""},
        {"write 1/7", "0", "success", ""},
        {"write 1/7", "22", "address conflicts with another device", "Write 1/7 failed with status 22"},
        {"read 1/61", "16", "empty topic", ""},
        {"read 1/0", "0", "success", ""},
        {"read 1/12", "0", "success", "Body is not JSON: the panel reads an empty object"},
        {"read 1/8", "", "", "No reply within the panel's wait of 250 ms"},
        {"read 1/24", "0", "success", ""},
        {"read 4/16", "0", "success", "after the panel's wait of 250 ms"},
        {"read 6/0", "0", "success", ""},
    };

    QList<Row> requests;
    for (const Row &row : rows) {
        if (row.value("mwlink.direction") == "request")
            requests << row;
    }
    // Replies are reached through their request's reply_in, so requests alone fix the order.
    QCOMPARE(requests.size(), session.size());
    for (int i = 0; i < session.size(); ++i) {
        const Exchange &expected = session.at(i);
        const Row &request = requests.at(i);
        const QString label = expected.request + QStringLiteral(" #%1").arg(i);
        const bool write = expected.request.startsWith("write");
        QCOMPARE(request.value("mwlink.code"), QString(write ? "1" : "0"));
        QCOMPARE(request.value("mwlink.kind"), QString(write ? "2" : "1"));
        QCOMPARE(request.value("mwlink.topic"), expected.request.section(' ', 1));
        // Writes wait 300000 ms, and reads use the 250 ms preference.
        QCOMPARE(request.value("mwlink.wait"), QString(write ? "300000" : "250"));
        if (expected.status.isEmpty()) {
            QVERIFY2(request.value("mwlink.reply_in").isEmpty(), qPrintable(label));
            QCOMPARE(request.value("mwlink.no_reply"), QString("no reply within 250 ms"));
            QVERIFY2(request.value("_ws.expert.message").contains(expected.expert), qPrintable(label));
            continue;
        }
        // reply_in holds the reply's frame number, and the reply must point back through reply_to.
        const Row reply = rowOfFrame(rows, request.value("mwlink.reply_in").toInt());
        QVERIFY2(!reply.isEmpty(), qPrintable(label));
        QCOMPARE(reply.value("mwlink.direction"), QString("reply"));
        QCOMPARE(reply.value("mwlink.reply_to"), request.value("frame.number"));
        QCOMPARE(reply.value("mwlink.request"), expected.request);
        QCOMPARE(reply.value("mwlink.status"), expected.status);
        QCOMPARE(reply.value("mwlink.status_name"), expected.meaning);
        if (expected.expert.isEmpty())
            QVERIFY2(reply.value("_ws.expert.message").isEmpty(), qPrintable(label + ": " + reply.value("_ws.expert.message")));
        else
            QVERIFY2(reply.value("_ws.expert.message").contains(expected.expert), qPrintable(label));
    }

    // Every header field of one request and one reply.
    const Row screenRead = requests.at(3);
    const QHash<QString, QString> header{
        {"mwlink.magic", "0xaa55"}, {"mwlink.status", "0"}, {"mwlink.device_type", "4"},
        {"mwlink.packet_type", "0x30"}, {"mwlink.length", "18"}, {"mwlink.command", "0x0401"},
        {"mwlink.base", "4"}, {"mwlink.func", "1"}, {"mwlink.model", "ScreenDetailModel (screen settings)"},
        {"mwlink.arg0", "0"}, {"mwlink.arg1", "2"}, {"mwlink.arg2", "0"}, {"mwlink.arg3", "0"}};
    for (auto field = header.cbegin(); field != header.cend(); ++field)
        QCOMPARE(screenRead.value(field.key()), field.value());
    const Row addressWrite = requests.at(4);
    QCOMPARE(addressWrite.value("mwlink.model"), QString("DeviceIpModel (network address settings)"));
    // A write with a body announces its body length plus 18.
    QCOMPARE(addressWrite.value("mwlink.length").toInt(), addressWrite.value("mwlink.body_length").toInt() + 18);
    QVERIFY(addressWrite.value("json.key").split(',').contains("dhcp"));
    // requests.at(6) is read 1/61. Its reply carries status 16 and no body, so it announces only
    // 18 and shows no body length.
    const Row statusOnly = rowOfFrame(rows, requests.at(6).value("mwlink.reply_in").toInt());
    QCOMPARE(statusOnly.value("mwlink.length"), QString("18"));
    QVERIFY(statusOnly.value("mwlink.body_length").isEmpty());

    // The padded status document: one reply in two segments, reassembled.
    const Row split = rowOfFrame(rows, requests.at(7).value("mwlink.reply_in").toInt());
    QCOMPARE(split.value("mwlink.body_length"), QString("100000"));
    // 100038 is the 100000-byte body plus 38 bytes of header and tail.
    QCOMPARE(split.value("tcp.reassembled.length"), QString("100038"));
    QVERIFY(split.value("json.key").split(',').contains("slotList"));
}

void TestTraceDissector::streamFaults_data()
{
    QTest::addColumn<QList<Segment>>("segments");
    QTest::addColumn<QList<Expectation>>("expected");

    // statusReply answers read 1/24 with this body, and several rows cut it or extend it.
    const QByteArray document = "[\n    {\n        \"rate\": 100\n    }\n]\n";
    const QByteArray statusReply = replyOf(0x0118, 0, document);

    // A segment's frame is HandshakeFrames plus its number, so segments 1 to 3 are frames 4 to 6.
    // Segment 3 answers both requests (frames 4 and 5), and request 1's reply_in is 6.
    QTest::newRow("two replies in one segment")
        << QList<Segment>{{true, 0, readOf(0x0118)}, {true, 1, readOf(0x0115)},
                          {false, 5, statusReply + replyOf(0x0115, 0, "[{\"lang\": \"en\"}]")}}
        << QList<Expectation>{{3, "mwlink.reply_to", "4,5"}, {3, "mwlink.request", "read 1/24,read 1/21"},
                              {1, "mwlink.reply_in", "6"}};
    // Cut after 10 bytes, inside the header. The first part pairs with nothing, and the
    // reassembled reply in the next segment shows the full body length.
    QTest::newRow("reply cut inside its header")
        << QList<Segment>{{true, 0, readOf(0x0118)}, {false, 5, statusReply.left(10)},
                          {false, 6, statusReply.mid(10)}}
        << QList<Expectation>{{3, "mwlink.reply_to", "4"}, {3, "mwlink.body_length", QString::number(document.size())},
                              {2, "mwlink.reply_to", ""}};
    // Stray bytes after a complete packet show in hex as mwlink.stray and are flagged, and the
    // next exchange still pairs normally.
    QTest::newRow("bytes past the announced length")
        << QList<Segment>{{true, 0, readOf(0x0118)}, {false, 5, statusReply + "\r\n\r\n"},
                          {true, 10, readOf(0x0115)}, {false, 15, replyOf(0x0115, 0, "[{}]")}}
        << QList<Expectation>{{2, "mwlink.reply_to", "4"}, {2, "mwlink.stray", "0d0a0d0a"},
                              {2, "_ws.expert.message", "4 bytes past the announced length"},
                              {4, "mwlink.reply_to", "6"}, {4, "mwlink.stray", ""}};
    QTest::newRow("bytes between two replies in one segment")
        << QList<Segment>{{true, 0, readOf(0x0118)}, {true, 1, readOf(0x0115)},
                          {false, 5, statusReply + "\x01\x02\x03" + replyOf(0x0115, 0, "[{}]")}}
        << QList<Expectation>{{3, "mwlink.reply_to", "4,5"}, {3, "mwlink.stray", "010203"},
                              {3, "_ws.expert.message", "3 bytes past the announced length"}};
    // A 2 MiB length over a short body is flagged as one the panel drops the connection for, yet
    // the reply still pairs.
    QTest::newRow("length beyond what the panel accepts")
        << QList<Segment>{{true, 0, readOf(0x0100)},
                          {false, 5, packetImage(0, false, 0x0100, {}, document, 2 * 1024 * 1024)}}
        << QList<Expectation>{{2, "_ws.expert.message", "the panel drops the connection"},
                              {2, "mwlink.reply_to", "4"}};
    // The status is still decoded although the length cannot cover the header's share.
    QTest::newRow("length below the header's share")
        << QList<Segment>{{true, 0, readOf(0x0100)}, {false, 5, packetImage(16, false, 0x0100, {}, {}, 4)}}
        << QList<Expectation>{{2, "_ws.expert.message", "Length 4 is below 18"}, {2, "mwlink.status", "16"}};
    QTest::newRow("body that is not JSON")
        << QList<Segment>{{true, 0, readOf(0x0108)}, {false, 5, replyOf(0x0108, 0, "[{\"comIn\": tru")}}
        << QList<Expectation>{{2, "_ws.expert.message", "Body is not JSON"}};
    QTest::newRow("JSON body that is not an array holding an object")
        << QList<Segment>{{true, 0, readOf(0x0108)}, {false, 5, replyOf(0x0108, 0, "{\"comIn\": {}}")}}
        << QList<Expectation>{{2, "_ws.expert.message", "not an array holding an object"}};
    QTest::newRow("reply without a request")
        << QList<Segment>{{false, 0, statusReply}}
        << QList<Expectation>{{1, "_ws.expert.message", "Reply with no request outstanding"},
                              {1, "mwlink.reply_to", ""}};
    // 3500 ms is past the read wait used without a reply_wait preference, which the later row
    // shows as 3000 ms.
    QTest::newRow("late reply, judged by the normal wait")
        << QList<Segment>{{true, 0, readOf(0x0100)}, {false, 3500, replyOf(0x0100, 0, "[{}]")}}
        << QList<Expectation>{{2, "_ws.expert.message", "came 3500 ms after its request"},
                              {2, "mwlink.reply_to", "4"}};
    // 0x0131 is write 1/49 (0x31 = 49). Its 300000 ms wait means that a reply at 60000 ms is not
    // late.
    QTest::newRow("write with completion waits longer")
        << QList<Segment>{{true, 0, packetImage(0, true, 0x0131, {}, "[{\"type\": 1}]")},
                          {false, 60000, packetImage(20, true, 0x0131, {}, {})}}
        << QList<Expectation>{{2, "_ws.expert.message", "Write 1/49 failed with status 20"},
                              {2, "mwlink.status_name", "not enough space on the USB disk"},
                              {1, "mwlink.wait", "300000"}};
    // Read 1/8 gets nothing within 3000 ms. The reply naming 4/1 with the same args pairs with the
    // later request (frame 5), not with the older one.
    QTest::newRow("reply naming a later request answers that one")
        << QList<Segment>{{true, 0, readOf(0x0108)}, {true, 3100, readOf(0x0401, {0, 2, 0, 0})},
                          {false, 3105, replyOf(0x0401, 0, "[{}]", {0, 2, 0, 0})}}
        << QList<Expectation>{{3, "mwlink.reply_to", "5"}, {1, "mwlink.no_reply", "no reply within 3000 ms"},
                              {2, "mwlink.reply_in", "6"}};
    // A request with nothing after it is reported as open at the capture's end, not as timed out.
    QTest::newRow("request still waiting when the capture ends")
        << QList<Segment>{{true, 0, readOf(0x0108)}}
        << QList<Expectation>{{1, "mwlink.no_reply", "no reply before the capture ended"}};
    // Status 22 keeps its name from the write and adds that read 1/0 gives it no meaning.
    QTest::newRow("status with a meaning for another request")
        << QList<Segment>{{true, 0, readOf(0x0100)}, {false, 5, replyOf(0x0100, 22, {})}}
        << QList<Expectation>{{2, "mwlink.status_name",
                               "address conflicts with another device; the panel gives it no meaning for read 1/0"}};
}

void TestTraceDissector::streamFaults()
{
    QFETCH(QList<Segment>, segments);
    QFETCH(QList<Expectation>, expected);

    // One capture file per data row, named after its tag with spaces replaced.
    const QString capture = m_dir.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + ".pcap");
    PcapWriter writer;
    QString error;
    QVERIFY2(writer.open(capture, &error), qPrintable(error));
    // A fixed start in microseconds. Each segment lands atMs * 1000 after it.
    const qint64 start = 1700000000LL * 1000000;
    TcpCaptureStream stream(&writer, {QHostAddress::LocalHost, 40000}, {QHostAddress::LocalHost, MiddlewarePort});
    stream.open(start);
    for (const Segment &segment : segments) {
        const qint64 at = start + qint64(segment.atMs) * 1000;
        if (segment.fromPanel)
            stream.clientSent(segment.bytes, at);
        else
            stream.serverSent(segment.bytes, at);
    }

    const QStringList fields{"frame.number", "mwlink.reply_to", "mwlink.reply_in", "mwlink.request", "mwlink.status",
                             "mwlink.status_name", "mwlink.body_length", "mwlink.stray", "mwlink.wait",
                             "mwlink.no_reply", "_ws.expert.message"};
    // No filter, so the handshake frames come back too and the pairing is learned on the first
    // pass.
    const QList<Row> rows = decode(capture, fields, QString());
    // Each data segment must become exactly one frame after the handshake.
    QCOMPARE(rows.size(), HandshakeFrames + segments.size());
    for (const Expectation &expectation : expected) {
        const Row row = rowOfFrame(rows, HandshakeFrames + expectation.segment);
        const QString actual = row.value(expectation.field);
        const QString where = QStringLiteral("segment %1, %2: \"%3\"").arg(expectation.segment).arg(expectation.field, actual);
        // Expert messages match by substring and other fields exactly, so an expected "" requires
        // the field to be absent.
        if (expectation.field == "_ws.expert.message")
            QVERIFY2(actual.contains(expectation.value), qPrintable(where));
        else
            QVERIFY2(actual == expectation.value, qPrintable(where));
    }
}

void TestTraceDissector::previewPicturesAndLosses()
{
    // preview-sender is built beside the panel executable.
    const QString sender = QFileInfo(PANEL_EXECUTABLE).absolutePath() + "/tools/preview-sender/preview-sender";
    if (!QFileInfo(sender).isExecutable())
        QSKIP("preview-sender is not built");

    // Three pictures as preview-sender sends them, caught on a loopback port.
    QUdpSocket receiver;
    // Port 0 lets the system choose a free port, which is then passed to the sender.
    QVERIFY(receiver.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QProcess process;
    process.start(sender, {"--port", QString::number(receiver.localPort()), "--size", "64x48", "--chunk", "200",
                           "--count", "3", "--rate", "25"});
    QVERIFY(process.waitForStarted());
    QList<QByteArray> datagrams;
    quint16 senderPort = 0;
    int picturesEnded = 0;
    // Reads until three pictures have ended, or until 5 s pass with no datagram.
    while (picturesEnded < 3 && receiver.waitForReadyRead(5000)) {
        while (receiver.hasPendingDatagrams()) {
            QByteArray datagram(int(receiver.pendingDatagramSize()), '\0');
            QHostAddress from;
            receiver.readDatagram(datagram.data(), datagram.size(), &from, &senderPort);
            // Each datagram starts with a 12-byte header: the little-endian sequence at 0, the
            // picture's total size at 4 and this chunk's offset at 8. A chunk whose offset plus
            // payload reaches the total ends its picture.
            const qint32 total = qFromLittleEndian<qint32>(datagram.constData() + 4);
            const qint32 offset = qFromLittleEndian<qint32>(datagram.constData() + 8);
            if (offset + datagram.size() - 12 == total)
                ++picturesEnded;
            datagrams << datagram;
        }
    }
    process.waitForFinished(5000);
    QCOMPARE(picturesEnded, 3);

    // Datagram indexes per picture, in the order they came.
    QMap<quint32, QList<int>> pictures;
    for (int i = 0; i < datagrams.size(); ++i)
        pictures[qFromLittleEndian<quint32>(datagrams.at(i).constData())] << i;
    QCOMPARE(pictures.size(), 3);
    const QList<quint32> sequences = pictures.keys();
    const QList<int> whole = pictures.value(sequences.at(0));
    QList<int> lossy = pictures.value(sequences.at(1));
    QList<int> swapped = pictures.value(sequences.at(2));
    QVERIFY2(lossy.size() >= 3 && swapped.size() >= 3, "pictures too small to lose a chunk in the middle");
    // The second picture loses its second chunk, and the third picture has its second and third
    // chunks swapped.
    lossy.removeAt(1);
    swapped.swapItemsAt(1, 2);

    const QString capture = m_dir.filePath("preview.pcap");
    PcapWriter writer;
    QString error;
    QVERIFY2(writer.open(capture, &error), qPrintable(error));
    // Written 100 µs apart in the new order to PreviewPort, with the sender's real port as the
    // source.
    qint64 at = 1700000000LL * 1000000;
    for (int index : whole + lossy + swapped)
        QVERIFY(writer.writeUdp({QHostAddress::LocalHost, senderPort}, {QHostAddress::LocalHost, PreviewPort},
                                datagrams.at(index), at += 100));

    const QStringList fields{"frame.number", "mvpreview.sequence", "mvpreview.chunk", "mvpreview.chunks",
                             "mvpreview.complete", "mvpreview.missing", "_ws.expert.message"};
    const QList<Row> rows = decode(capture, fields, "mvpreview");
    // Every datagram written becomes exactly one row.
    QCOMPARE(rows.size(), whole.size() + lossy.size() + swapped.size());

    const QString chunkCount = QString::number(whole.size());
    for (int i = 0; i < whole.size(); ++i) {
        const Row &row = rows.at(i);
        QCOMPARE(row.value("mvpreview.sequence"), QString::number(sequences.at(0)));
        // Chunks are numbered from 1 in the whole picture.
        QCOMPARE(row.value("mvpreview.chunk"), QString::number(i + 1));
        QCOMPARE(row.value("mvpreview.chunks"), chunkCount);
        QCOMPARE(row.value("mvpreview.complete"), QString("1"));
        QVERIFY(row.value("_ws.expert.message").isEmpty());
    }
    const QList<Row> lossyRows = rows.mid(whole.size(), lossy.size());
    // With chunk 2 lost, the second row of the lossy picture is chunk 3. Every row of that picture
    // reports chunk 2 missing and the picture incomplete.
    QCOMPARE(lossyRows.at(1).value("mvpreview.chunk"), QString("3"));
    for (const Row &row : lossyRows) {
        QCOMPARE(row.value("mvpreview.complete"), QString("0"));
        QCOMPARE(row.value("mvpreview.missing"), QString("2"));
    }
    QVERIFY(lossyRows.last().value("_ws.expert.message").contains("incomplete (chunks missing 2)"));
    const QList<Row> swappedRows = rows.mid(whole.size() + lossy.size());
    // The early chunk is dropped; the one it overtook still fits.
    QCOMPARE(swappedRows.at(1).value("mvpreview.chunk"), QString("3"));
    QVERIFY(swappedRows.at(1).value("_ws.expert.message").contains("is not the next one"));
    QVERIFY(!swappedRows.at(2).value("_ws.expert.message").contains("is not the next one"));
    // The last row notes the disorder, but no chunk is listed as missing.
    QVERIFY(swappedRows.last().value("_ws.expert.message").contains("chunks out of order"));
    QVERIFY(swappedRows.last().value("mvpreview.missing").isEmpty());
}

QTEST_MAIN(TestTraceDissector)
#include "tst_tracedissector.moc"
