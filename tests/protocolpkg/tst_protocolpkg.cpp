/*
 * Checks ProtocolV4Pkg's wire format and socket exchange against fixed byte images and a local
 * ScriptedReplyServer. Helpers build request packets and hand-made reply images by patching a
 * default packet's 38-byte image: a little-endian length at offset 16 (body size plus 18, so a
 * whole packet is that length plus 20 bytes), the status byte at offset 2, and a body inserted at
 * offset 36 before the 2-byte trailer. The socket cases share one server started in initTestCase.
 * Each case queues its scripted reply before sending the request, then drives recvPkg with a
 * per-row timeout.
 */
#include "protocolv4pkg.h"
#include "scriptedreplyserver.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QtEndian>
#include <QtTest>

using Outcome = ProtocolV4Pkg::ReceiveOutcome;
// Both types travel through QTest data columns, which QFETCH reads back as QVariant, so each needs
// a metatype declaration.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(ProtocolV4Pkg)

namespace {
// A read request differs from a default packet only in Arg1; the expected images show Code as 0 at
// byte 10 and CorvoCode as 1 at byte 20.
ProtocolV4Pkg readRequest(int arg1)
{
    ProtocolV4Pkg pkg;
    pkg.Arg1 = arg1;
    return pkg;
}

// Code 1 and CorvoCode 2 mark a write; the expected hex shows them at byte 10 and byte 20 of the
// image.
ProtocolV4Pkg writeRequest(int arg1, const QJsonObject &json)
{
    ProtocolV4Pkg pkg;
    pkg.Code = 1;
    pkg.CorvoCode = 2;
    pkg.Arg1 = arg1;
    pkg.json = json;
    return pkg;
}

// Reads the 32-bit little-endian length at offset 16, so the image must hold at least 20 bytes.
quint32 lengthField(const QByteArray &image)
{
    return qFromLittleEndian<quint32>(image.constData() + 16);
}

// A reply around a body text of the peer's choosing.
QByteArray replyWithBody(const QByteArray &body, int status = 0)
{
    // Starts from a default packet's image and places the body between the 36-byte header and the
    // 2-byte trailer; for the body "[]" the length becomes 2 + 18 = 20 and the image 40 bytes.
    QByteArray image = ProtocolV4Pkg().getBuff();
    image.insert(ProtocolV4Pkg::HeaderSize, body);
    // The 18 counts the header bytes after the length field plus the trailer: 36 - 20 + 2.
    qToLittleEndian<quint32>(quint32(body.size() + 18), image.data() + 16);
    // The status byte, which readHeader and load expose as Ack.
    image[2] = char(status);
    return image;
}

// A bodiless default image that claims `length`, so receiving or loading sees a length the bytes
// do not back.
QByteArray withLength(quint32 length)
{
    QByteArray image = ProtocolV4Pkg().getBuff();
    qToLittleEndian<quint32>(length, image.data() + 16);
    return image;
}

// Mixes a number, a non-ASCII string and an array, so encoding and decoding are exercised beyond
// plain ASCII.
QJsonObject sampleObject()
{
    return QJsonObject{{"rate", 100}, {"name", QStringLiteral("屏幕1")}, {"slots", QJsonArray{1, 2}}};
}
} // namespace

class TestProtocolPkg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void requestImage_data();
    void requestImage();
    void bodyIsIndentedSingleElementArray_data();
    void bodyIsIndentedSingleElementArray();
    void headerAndLoadReadBackWhatWasBuilt();
    void loadToleratesTruncatedImages_data();
    void loadToleratesTruncatedImages();

    void receive_data();
    void receive();
    void receiveConsumesExactlyOnePacket();
    void sendOnUnconnectedSocketFails();

private:
    // One server for every case; it listens once in initTestCase, and each socket case connects a
    // fresh client to its port.
    ScriptedReplyServer m_server;
};

void TestProtocolPkg::initTestCase()
{
    QVERIFY(m_server.listen());
}

void TestProtocolPkg::requestImage_data()
{
    QTest::addColumn<ProtocolV4Pkg>("pkg");
    QTest::addColumn<QByteArray>("hex");

    // Arg2 is filled with 1, 2, 3, 4 so that the row can show those bytes carried in reverse
    // order.
    ProtocolV4Pkg withArguments = readRequest(0x0410);
    const unsigned char arguments[4] = {1, 2, 3, 4};
    memcpy(withArguments.Arg2, arguments, 4);

    //                         magic st       type        code  len          corvo                   arg1  arg2      trailer
    QTest::newRow("default packet: read of 0x1000")
        << ProtocolV4Pkg() << QByteArray("55aa000000000400000000300000000012000000010000000000000000001000000000000000");
    QTest::newRow("read of 0x0100") << readRequest(0x0100)
                                   << QByteArray("55aa000000000400000000300000000012000000010000000000000000000100000000000000");
    // An empty object adds nothing between header and trailer, so the length stays 18 (0x12), just
    // as in a read.
    QTest::newRow("write of an empty object carries no body")
        << writeRequest(0x0107, QJsonObject())
        << QByteArray("55aa000000000400000001300000000012000000020000000000000000070100000000000000");
    QTest::newRow("argument bytes reversed after a little-endian command word")
        << withArguments << QByteArray("55aa000000000400000000300000000012000000010000000000000000100404030201000000");
}

void TestProtocolPkg::requestImage()
{
    QFETCH(ProtocolV4Pkg, pkg);
    QFETCH(QByteArray, hex);
    // Comparing hex text makes a mismatch print readable bytes.
    QCOMPARE(pkg.getBuff().toHex(), hex);
}

void TestProtocolPkg::bodyIsIndentedSingleElementArray_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::newRow("small object") << sampleObject();
    // Past 64 KiB the length needs its upper bytes.
    QTest::newRow("object over 64 KiB") << QJsonObject{{"blob", QString(70000, QLatin1Char('x'))}};
}

void TestProtocolPkg::bodyIsIndentedSingleElementArray()
{
    QFETCH(QJsonObject, json);
    const QByteArray image = writeRequest(0x0410, json).getBuff();
    // The expected body is the object wrapped in a one-element array, indented rather than
    // compact.
    const QByteArray body = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Indented);

    // 38 bytes of framing: the 36-byte header before the body and the 2-byte trailer after it.
    QCOMPARE(image.size(), body.size() + 38);
    QCOMPARE(image.mid(36, body.size()), body);
    QVERIFY(image.at(36) == '[');
    QCOMPARE(lengthField(image), quint32(body.size() + 18));
    QCOMPARE(image.right(2), QByteArray(2, '\0'));
}

void TestProtocolPkg::headerAndLoadReadBackWhatWasBuilt()
{
    ProtocolV4Pkg request = writeRequest(0x0402, sampleObject());
    request.Arg2[1] = 3;
    request.Arg2[2] = 7;
    QByteArray image = request.getBuff();
    // Byte 2 is overwritten after building to stand in for a reply status, which must come back as
    // Ack 22.
    image[2] = char(22);

    ProtocolV4Pkg::Header header;
    QVERIFY(ProtocolV4Pkg::readHeader(image, &header));
    QCOMPARE(header.Ack, 22);
    QCOMPARE(header.Code, 1);
    QCOMPARE(header.CorvoCode, 2);
    QCOMPARE(header.Arg1, 0x0402);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(header.Arg2), 4), QByteArray("\x00\x03\x07\x00", 4));
    // packetSize derives the whole size from the length field, and it must match the built image.
    QCOMPARE(header.packetSize(), qint64(image.size()));
    QCOMPARE(ProtocolV4Pkg::expectedSize(image), qint64(image.size()));
    // From a 37-byte prefix alone, expectedSize must report 38, not the total the length field
    // implies.
    QCOMPARE(ProtocolV4Pkg::expectedSize(image.left(37)), qint64(38));

    ProtocolV4Pkg parsed;
    parsed.load(image);
    QCOMPARE(parsed.Ack, 22);
    QCOMPARE(parsed.json, sampleObject());
    // The body is whatever lies between header and trailer: image size minus MinimumSize bytes,
    // starting at HeaderSize.
    const QByteArray body = image.mid(ProtocolV4Pkg::HeaderSize, image.size() - ProtocolV4Pkg::MinimumSize);
    QCOMPARE(parsed.body, body);
    QCOMPARE(ProtocolV4Pkg::parseBody(body), sampleObject());

    // Without decoding only the bytes are taken; a stale object does not survive.
    ProtocolV4Pkg undecoded;
    undecoded.decodeBody = false;
    undecoded.json = QJsonObject{{"stale", true}};
    undecoded.load(image);
    QCOMPARE(undecoded.Ack, 22);
    QCOMPARE(undecoded.body, body);
    QCOMPARE(undecoded.json, QJsonObject());
}

void TestProtocolPkg::loadToleratesTruncatedImages_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("ack");
    // A valid reply with status 5 is cut two ways below; the third row claims a length near 4 GiB
    // with no body at all.
    const QByteArray full = ScriptedReplyServer::replyImage(sampleObject(), 5);
    // These twenty bytes hold the status byte, yet Ack must stay 0: load takes no header field
    // from an image shorter than a header.
    QTest::newRow("shorter than a header") << full.left(20) << 0;
    // The header is whole, so Ack 5 is read, but the incomplete body must decode to nothing.
    QTest::newRow("body cut short") << full.left(full.size() - 10) << 5;
    QTest::newRow("length far beyond the image") << withLength(0xfffffff0u) << 0;
}

void TestProtocolPkg::loadToleratesTruncatedImages()
{
    QFETCH(QByteArray, image);
    QFETCH(int, ack);
    ProtocolV4Pkg pkg;
    pkg.json = sampleObject();
    // Stale values are planted so the checks below prove that load replaces them even when the
    // image is unusable.
    pkg.body = "stale";
    pkg.load(image);
    QCOMPARE(pkg.Ack, ack);
    QCOMPARE(pkg.json, QJsonObject());
    // Any body load keeps can only come from bytes after the header; for the 20-byte image that
    // bound is 0.
    QVERIFY(pkg.body.size() <= qMax(0, image.size() - ProtocolV4Pkg::HeaderSize));
    QVERIFY(pkg.body != "stale");
}

void TestProtocolPkg::receive_data()
{
    QTest::addColumn<ScriptedReplyServer::Reply>("reply");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<int>("ack");

    // Rows that end without a packet expect the values the packet had before.
    const QJsonObject before{{"before", true}};
    const int ackBefore = 99;
    // Status 16 differs from ackBefore (99), so a row that read the reply is told apart from one
    // that left the packet alone.
    const QByteArray image = ScriptedReplyServer::replyImage(sampleObject(), 16);

    QTest::newRow("whole reply") << ScriptedReplyServer::immediate(image) << 1000 << Outcome::Complete
                                 << sampleObject() << 16;
    // The 36-byte header arrives alone and the rest follows 150 ms later, within the 600 ms
    // timeout, so recvPkg must keep waiting for the body once the header is in.
    QTest::newRow("header first, body later")
        << ScriptedReplyServer::Reply{{{0, image.left(36)}, {150, image.mid(36)}}} << 600 << Outcome::Complete
        << sampleObject() << 16;
    // Cuts at byte 10 inside the header and at byte 40 inside the body, 60 ms apart.
    QTest::newRow("split inside the header and the body")
        << ScriptedReplyServer::Reply{{{0, image.left(10)}, {60, image.mid(10, 30)}, {60, image.mid(40)}}} << 600
        << Outcome::Complete << sampleObject() << 16;
    QTest::newRow("length 18: no body") << ScriptedReplyServer::immediate(replyWithBody("", 10)) << 1000
                                        << Outcome::Complete << QJsonObject() << 10;
    // These three rows are still Complete: a well-framed packet whose body yields no object leaves
    // json empty while Ack is still taken.
    QTest::newRow("empty array") << ScriptedReplyServer::immediate(replyWithBody("[]", 16)) << 1000
                                 << Outcome::Complete << QJsonObject() << 16;
    QTest::newRow("object instead of array") << ScriptedReplyServer::immediate(replyWithBody("{}", 0)) << 1000
                                             << Outcome::Complete << QJsonObject() << 0;
    QTest::newRow("body is not JSON") << ScriptedReplyServer::immediate(replyWithBody("[{\"a\":", 3)) << 1000
                                      << Outcome::Complete << QJsonObject() << 3;
    QTest::newRow("no reply") << ScriptedReplyServer::Reply() << 200 << Outcome::TimedOut << before << ackBefore;
    // Header plus 4 body bytes, then silence: after 200 ms the packet must be left as it was.
    QTest::newRow("body never comes") << ScriptedReplyServer::immediate(image.left(40)) << 200 << Outcome::TimedOut
                                      << before << ackBefore;
    ScriptedReplyServer::Reply closing = ScriptedReplyServer::immediate(image.left(40));
    closing.closeAfter = true;
    // The long timeout ensures the closed connection, not the timer, is what ends the wait.
    QTest::newRow("connection closed mid-reply") << closing << 5000 << Outcome::Closed << before << ackBefore;
    // The largest reply accepted: a body of MaxLength - 18 bytes.
    const QByteArray largestBody =
        "[{\"p\":\"" + QByteArray(int(ProtocolV4Pkg::MaxLength) - ProtocolV4Pkg::LengthOverhead - 10, 'x') + "\"}]";
    // The JSON around the x's is 10 bytes, so MaxLength - 28 x's make the length field exactly
    // MaxLength.
    QTest::newRow("length at the maximum")
        << ScriptedReplyServer::immediate(replyWithBody(largestBody, 0)) << 5000 << Outcome::Complete
        << QJsonObject{{"p", QString(largestBody.size() - 10, QLatin1Char('x'))}} << 0;
    // Both rows expect LengthInvalid rather than TimedOut, even though no body ever follows the
    // header.
    QTest::newRow("length beyond the maximum") << ScriptedReplyServer::immediate(withLength(0xffffffffu)) << 5000
                                               << Outcome::LengthInvalid << before << ackBefore;
    // MaxLength + 1 marks the boundary: one past the accepted row above is already refused.
    QTest::newRow("length just beyond the maximum")
        << ScriptedReplyServer::immediate(withLength(ProtocolV4Pkg::MaxLength + 1)) << 5000 << Outcome::LengthInvalid
        << before << ackBefore;
}

void TestProtocolPkg::receive()
{
    QFETCH(ScriptedReplyServer::Reply, reply);
    QFETCH(int, timeout);
    QFETCH(Outcome, outcome);
    QFETCH(QJsonObject, json);
    QFETCH(int, ack);

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, m_server.port());
    QVERIFY(client.waitForConnected(2000));
    // The reply is queued after connecting and before the request goes out.
    m_server.queueReply(reply);
    const ProtocolV4Pkg request = readRequest(0x0100);
    // sendPkg returns 0 here, as against -1 on the unconnected socket below.
    QCOMPARE(request.sendPkg(&client), 0);

    ProtocolV4Pkg pkg;
    pkg.json = QJsonObject{{"before", true}};
    pkg.Ack = 99;
    pkg.instructTimout = timeout;
    Outcome actual = Outcome::Complete;
    // recvPkg fills the given packet in place and returns it. The outcome comes back through the
    // pointer, preset to Complete so that the failing rows prove it was overwritten.
    ProtocolV4Pkg &returned = ProtocolV4Pkg::recvPkg(&client, pkg, &actual);

    QCOMPARE(&returned, &pkg);
    QCOMPARE(actual, outcome);
    // isValid mirrors the outcome: true only for Complete.
    QCOMPARE(pkg.isValid, outcome == Outcome::Complete);
    QCOMPARE(pkg.json, json);
    QCOMPARE(pkg.Ack, ack);
    // The server records each request it receives; the last one must be byte-identical to what was
    // sent.
    QCOMPARE(m_server.requests().last(), request.getBuff());
    // Fields the reply does not carry keep their values.
    QCOMPARE(pkg.Arg1, 4096);
    QCOMPARE(pkg.instructTimout, timeout);
}

void TestProtocolPkg::receiveConsumesExactlyOnePacket()
{
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, m_server.port());
    QVERIFY(client.waitForConnected(2000));
    const QJsonObject second{{"second", 2}};
    const QByteArray twoReplies =
        ScriptedReplyServer::replyImage(sampleObject(), 1) + ScriptedReplyServer::replyImage(second, 2);
    // Both replies are queued as one chunk, so after the first recvPkg the second packet's bytes
    // are already waiting on the client.
    m_server.queueReply(ScriptedReplyServer::immediate(twoReplies));
    QCOMPARE(readRequest(0x0100).sendPkg(&client), 0);

    ProtocolV4Pkg pkg;
    pkg.instructTimout = 1000;
    // If recvPkg read past the first packet's length, it would swallow the start of the second and
    // break the next read.
    QVERIFY(ProtocolV4Pkg::recvPkg(&client, pkg).isValid);
    QCOMPARE(pkg.json, sampleObject());
    QVERIFY(ProtocolV4Pkg::recvPkg(&client, pkg).isValid);
    QCOMPARE(pkg.json, second);
    QCOMPARE(pkg.Ack, 2);
}

void TestProtocolPkg::sendOnUnconnectedSocketFails()
{
    QTcpSocket client;
    // QIODevice's own warning about a closed device is expected, so it does not fail the test.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QTcpSocket): device not open");
    QCOMPARE(readRequest(0x0100).sendPkg(&client), -1);
}

QTEST_GUILESS_MAIN(TestProtocolPkg)
#include "tst_protocolpkg.moc"
