#include "playermcastjpeg.h"
#include "previewdatagram.h"
#include "previewjpeg.h"
#include "previewpictures.h"
#include "videoitem.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QUdpSocket>
#include <QtTest>

#include <unistd.h>

namespace {
using PreviewPictures::datagramsOf;

// Set in the environment of the copy of this program that runs inside its own
// network namespace.
const char *const kNamespaceChildMarker = "PLAYER_TEST_IN_NETNS";
// The exit code the namespace child returns when it cannot prepare multicast on lo. The parent
// test turns it into a skip, not a failure.
const int kSkipExitCode = 77;

// Encodes a 64x48 picture of one solid colour as JPEG in memory. Because the colour is uniform,
// the tests can tell which picture a frame came from by looking at a single pixel.
QByteArray jpegOf(const QColor &color)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(color);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return jpeg;
}

// Encodes an image in the named format into memory. It supplies non-JPEG input for the decoder and
// a JPEG of exactly the size bound.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage filled(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A 1x1 red GIF: header, screen descriptor with a two-colour table, image
// descriptor, LZW data, trailer. Qt writes no GIF.
QByteArray gifBytes()
{
    return QByteArray::fromHex("474946383961010001008000"
                               "00ff0000000000"
                               "2c00000000010001000002024401003b");
}

// Paints the item until a frame shows or the time is up; null when none came.
QImage waitForFrame(VideoItem &item, int timeoutMs)
{
    // Each pass paints the item onto a transparent canvas, and a non-zero alpha at the top-left
    // corner means a frame was drawn. The loop is a do-while, so with timeoutMs 0 it still paints
    // once. Callers that have already waited for delivery use that for a single check.
    QElapsedTimer clock;
    clock.start();
    do {
        QImage canvas(int(item.width()), int(item.height()), QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        item.paint(&painter);
        painter.end();
        if (canvas.pixelColor(0, 0).alpha() != 0)
            return canvas;
        QTest::qWait(10);
    } while (clock.elapsed() < timeoutMs);
    return QImage();
}

bool isReddish(const QColor &c)
{
    // The loose thresholds allow for JPEG's lossy colour. For example, a decoded red of (250, 10,
    // 5) still passes.
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool isBluish(const QColor &c)
{
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}

quint16 freeLoopbackPort()
{
    // Binding to port 0 lets the system pick an unused port. The probe socket closes when the
    // function returns, so the player can bind that port afterwards.
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

// A player receiving on a free loopback port, feeding a shown 32x24 item.
struct LoopbackPreview {
    // This is static so it can serve as the initializer of port. Members are initialised in
    // declaration order, so the group variable is set before player is constructed and reads it.
    static quint16 portWithLoopbackGroup()
    {
        qputenv("PANEL_PREVIEW_GROUP", "127.0.0.1");
        return freeLoopbackPort();
    }
    LoopbackPreview()
    {
        // The player and the item are connected only after both members exist. At 32x24, each
        // 64x48 picture is shown at half size.
        item.setSize(QSizeF(32, 24));
        item.setPlayerCtl(&player);
    }
    const quint16 port = portWithLoopbackGroup();
    PlayerMCastJpeg player{nullptr, port};
    VideoItem item;
};

void setEnv(const char *name, const QByteArray &value)
{
    // A null value removes the variable, so the "unset" data row tests the default group and not
    // an empty setting.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

// Runs inside a fresh network namespace: the loopback device is the only
// network there, so joining and sending to the real group stays inside it.
int receiveMulticastInNamespace()
{
    // When directories are passed, findExecutable looks only in them. If ip is missing, or
    // bringing lo up with multicast or routing the multicast range through lo fails, the child
    // exits with the skip code.
    const QString ip = QStandardPaths::findExecutable("ip", {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
    if (ip.isEmpty()
        || QProcess::execute(ip, {"link", "set", "lo", "up", "multicast", "on"}) != 0
        || QProcess::execute(ip, {"route", "add", "224.0.0.0/4", "dev", "lo"}) != 0) {
        fprintf(stderr, "cannot set up multicast on the namespace's loopback device\n");
        return kSkipExitCode;
    }

    // Removing the group variable makes the player use its default group. The interface variable
    // points it at lo, the only device in the namespace.
    qunsetenv("PANEL_PREVIEW_GROUP");
    qputenv("PANEL_PREVIEW_IFACE", "lo");
    PlayerMCastJpeg player;
    VideoItem item;
    item.setSize(QSizeF(32, 24));
    item.setPlayerCtl(&player);

    const QHostAddress group{QString::fromLatin1(PlayerMCastJpeg::kDefaultGroup)};
    // The unicast check below depends on the socket being bound to the group address itself, not
    // to a wildcard address.
    if (player.boundAddress() != group) {
        fprintf(stderr, "the socket is bound to %s, not to the group\n", qPrintable(player.boundAddress().toString()));
        return 1;
    }

    // Sent to the device's own address (here the only one there is), a
    // picture is not the preview's: any host could send it there.
    QUdpSocket sender;
    sender.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    for (const QByteArray &datagram : datagramsOf(2, jpegOf(Qt::green), 300))
        sender.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), PreviewDatagram::kPort);
    // The player's socket is found as a child object. If nothing is pending after the unicast
    // send, the bound address kept the green picture out.
    auto *socket = player.findChild<QUdpSocket *>();
    if (socket->hasPendingDatagrams()) {
        fprintf(stderr, "a datagram sent to the device's own address reached the preview\n");
        return 1;
    }
    player.processPendingDatagrams();

    // Multicast leaves through lo and loops back to this host, so the player in the same namespace
    // receives picture 3 in 300-byte chunks.
    sender.setMulticastInterface(QNetworkInterface::interfaceFromName("lo"));
    sender.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    for (const QByteArray &datagram : datagramsOf(3, jpegOf(Qt::red), 300))
        sender.writeDatagram(datagram, group, PreviewDatagram::kPort);

    const QImage frame = waitForFrame(item, 5000);
    // Exactly one delivered picture also shows that nothing from the green unicast send was
    // counted.
    if (frame.isNull() || !isReddish(frame.pixelColor(5, 5)) || player.deliveredPictures() != 1) {
        fprintf(stderr, "the picture sent to the group was not the one shown\n");
        return 1;
    }
    return 0;
}
} // namespace

// QtTest runs the private slots in declaration order, and each slot named with _data supplies the
// rows for the slot of the same name.
class TestPlayerMCastJpeg : public QObject
{
    Q_OBJECT
private slots:
    void groupSetting_data();
    void groupSetting();
    void loopbackStreamReachesTheItem();
    void pictureSurvivesTheNextOneStartingInTheSameBatch();
    void receiveBufferHoldsSeveralPictures();
    void decodesOnlyWhileAnItemIsShown();
    void picturesAtTheDecoder_data();
    void picturesAtTheDecoder();
    void secondSenderCannotBreakTheStream_data();
    void secondSenderCannotBreakTheStream();
    void multicastGroupInNetworkNamespace();

    void cleanup();
};

// This runs after every test function. It undoes the group variable that LoopbackPreview sets, so
// later tests start from the default group.
void TestPlayerMCastJpeg::cleanup()
{
    qunsetenv("PANEL_PREVIEW_GROUP");
    qunsetenv("PANEL_PREVIEW_IFACE");
}

void TestPlayerMCastJpeg::groupSetting_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QString>("group");

    // Only a multicast address or the IPv4 loopback address is accepted. A unicast address, a
    // non-address and the IPv6 loopback all fall back to the default group.
    QTest::newRow("unset: the device's group") << QByteArray() << PlayerMCastJpeg::kDefaultGroup;
    QTest::newRow("another multicast group") << QByteArray("239.255.1.2") << "239.255.1.2";
    QTest::newRow("loopback") << QByteArray("127.0.0.1") << "127.0.0.1";
    QTest::newRow("unicast address") << QByteArray("10.1.2.3") << PlayerMCastJpeg::kDefaultGroup;
    QTest::newRow("not an address") << QByteArray("preview") << PlayerMCastJpeg::kDefaultGroup;
    QTest::newRow("IPv6 loopback") << QByteArray("::1") << PlayerMCastJpeg::kDefaultGroup;
}

void TestPlayerMCastJpeg::groupSetting()
{
    QFETCH(QByteArray, setting);
    QFETCH(QString, group);
    setEnv("PANEL_PREVIEW_GROUP", setting);
    QCOMPARE(PlayerMCastJpeg::configuredGroup(), QHostAddress(group));
}

void TestPlayerMCastJpeg::loopbackStreamReachesTheItem()
{
    LoopbackPreview preview;
    PlayerMCastJpeg &player = preview.player;
    VideoItem &item = preview.item;
    const quint16 port = preview.port;
    // This confirms that the loopback setting took effect before any picture is sent.
    QCOMPARE(player.group(), QHostAddress(QHostAddress::LocalHost));

    QUdpSocket sender;
    // A picture with two chunks swapped is lost; the next one shows.
    QList<QByteArray> lost = datagramsOf(1, jpegOf(Qt::red), 200);
    // Indices 1 and 2 must both exist for the swap; with 200-byte chunks, a 64x48 JPEG gives at
    // least three.
    QVERIFY(lost.size() >= 3);
    lost.swapItemsAt(1, 2);
    // The out-of-order picture 1 and the intact picture 2 go out in one run, so only the blue
    // picture can reach the item.
    for (const QByteArray &datagram : lost + datagramsOf(2, jpegOf(Qt::blue), 200))
        QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, port), qint64(datagram.size()));

    const QImage frame = waitForFrame(item, 5000);
    QVERIFY2(!frame.isNull(), "no frame dispatched");
    // If the check fails, the message names the colour that was actually seen.
    QVERIFY2(isBluish(frame.pixelColor(5, 5)), qPrintable(frame.pixelColor(5, 5).name()));
    // The frame takes the item's size, not the picture's 64x48.
    QCOMPARE(frame.size(), QSize(32, 24));
}

void TestPlayerMCastJpeg::pictureSurvivesTheNextOneStartingInTheSameBatch()
{
    LoopbackPreview preview;
    PlayerMCastJpeg &player = preview.player;
    VideoItem &item = preview.item;
    const quint16 port = preview.port;

    // All queued before the player looks: one notification sees the whole red
    // picture and the start of the blue one.
    QUdpSocket sender;
    const QList<QByteArray> blue = datagramsOf(2, jpegOf(Qt::blue), 200);
    // The blue picture must span at least two chunks, so that its first chunk can travel with the
    // red picture and the rest can follow later.
    QVERIFY(blue.size() >= 2);
    for (const QByteArray &datagram : datagramsOf(1, jpegOf(Qt::red), 200) + blue.mid(0, 1))
        QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, port), qint64(datagram.size()));
    const QImage red = waitForFrame(item, 5000);
    QVERIFY2(!red.isNull(), "the complete picture was lost");
    QVERIFY2(isReddish(red.pixelColor(5, 5)), qPrintable(red.pixelColor(5, 5).name()));

    // The remaining chunks complete the blue picture whose start was already received.
    for (const QByteArray &datagram : blue.mid(1))
        QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, port), qint64(datagram.size()));
    const QImage next = waitForFrame(item, 5000);
    QVERIFY2(!next.isNull() && isBluish(next.pixelColor(5, 5)), "the next picture did not follow");
    QCOMPARE(player.deliveredPictures(), quint64(2));

    // A picture is shown once: stale chunks bring it back no more.
    for (const QByteArray &datagram : blue.mid(0, 2))
        sender.writeDatagram(datagram, QHostAddress::LocalHost, port);
    // The short wait lets the event loop handle the stale chunks before the count is checked.
    QTest::qWait(50);
    QCOMPARE(player.deliveredPictures(), quint64(2));
}

void TestPlayerMCastJpeg::decodesOnlyWhileAnItemIsShown()
{
    LoopbackPreview preview;
    PlayerMCastJpeg &player = preview.player;
    VideoItem &item = preview.item;
    const quint16 port = preview.port;
    QUdpSocket sender;
    // Loopback datagrams are queued at the receiver once sent, so the test
    // drains the socket itself rather than wait for the event loop.
    const auto receive = [&](quint32 sequence, const QColor &color) {
        for (const QByteArray &datagram : datagramsOf(sequence, jpegOf(color), 200))
            sender.writeDatagram(datagram, QHostAddress::LocalHost, port);
        player.processPendingDatagrams();
    };

    // With the item hidden, the datagrams are still drained but nothing is decoded, so the
    // delivered count stays at zero.
    item.setVisible(false);
    receive(1, Qt::red);
    QCOMPARE(player.deliveredPictures(), quint64(0));

    item.setVisible(true);
    receive(2, Qt::blue);
    // QTRY_COMPARE keeps running the event loop until the count reaches one. This covers a
    // delivery that completes after processPendingDatagrams returns.
    QTRY_COMPARE(player.deliveredPictures(), quint64(1));
    const QImage frame = waitForFrame(item, 0);
    QVERIFY2(!frame.isNull() && isBluish(frame.pixelColor(5, 5)), "the shown item got no frame");
}

void TestPlayerMCastJpeg::picturesAtTheDecoder_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<int>("outcome");
    using PreviewJpeg::Outcome;

    // The size rows keep this small picture's data but declare another size. So TooLarge can only
    // come from the declared size.
    const QByteArray small = jpegOf(Qt::red);
    const QByteArray png = encoded(filled(QSize(64, 48), Qt::red), "PNG");
    QTest::newRow("JPEG declaring 65000x65000")
        << PreviewPictures::withDeclaredSize(small, QSize(65000, 65000)) << int(Outcome::TooLarge);
    // One column or one row beyond kMaxWidth x kMaxHeight is refused, while the last row shows
    // that a JPEG of exactly the bound decodes.
    const QSize bound(PreviewJpeg::kMaxWidth, PreviewJpeg::kMaxHeight);
    QTest::newRow("JPEG declaring one column too many")
        << PreviewPictures::withDeclaredSize(small, bound + QSize(1, 0)) << int(Outcome::TooLarge);
    QTest::newRow("JPEG declaring one row too many")
        << PreviewPictures::withDeclaredSize(small, bound + QSize(0, 1)) << int(Outcome::TooLarge);
    QTest::newRow("PNG") << png << int(Outcome::NotJpeg);
    QTest::newRow("BMP") << encoded(filled(QSize(64, 48), Qt::red), "BMP") << int(Outcome::NotJpeg);
    QTest::newRow("GIF") << gifBytes() << int(Outcome::NotJpeg);
    // Integer division keeps the first two thirds of the bytes; for example, 900 bytes become 600.
    QTest::newRow("JPEG cut short") << small.left(small.size() * 2 / 3) << int(Outcome::CutShort);
    QTest::newRow("JPEG padded after its end marker") << small + QByteArray(7, '\0') << int(Outcome::Decoded);
    // These are JPEG start and end markers around PNG data. They pass the format check but cannot
    // be decoded.
    QTest::newRow("PNG between JPEG markers")
        << QByteArray::fromHex("ffd8") + png + QByteArray::fromHex("ffd9") << int(Outcome::Undecodable);
    QTest::newRow("JPEG of the largest size taken") << encoded(filled(bound, Qt::red), "JPG") << int(Outcome::Decoded);
}

// Each picture arrives whole over the network and reaches the decoder alone;
// only a JPEG within the size bound becomes a frame, and the stream goes on.
void TestPlayerMCastJpeg::picturesAtTheDecoder()
{
    QFETCH(QByteArray, picture);
    QFETCH(int, outcome);
    QVERIFY(!picture.isEmpty());
    const bool taken = outcome == int(PreviewJpeg::Outcome::Decoded);

    // Starting at Decoded means any other expected outcome can only match if decode stored it.
    PreviewJpeg::Outcome decoded = PreviewJpeg::Outcome::Decoded;
    // The picture is first decoded directly, apart from the network path. This pins the outcome
    // that the player should then act on.
    QCOMPARE(PreviewJpeg::decode(picture, QSize(32, 24), &decoded).isNull(), !taken);
    QCOMPARE(int(decoded), outcome);

    LoopbackPreview preview;
    PlayerMCastJpeg &player = preview.player;
    QUdpSocket sender;
    const auto receive = [&](quint32 sequence, const QByteArray &jpeg) {
        // The picture goes out in 1400-byte chunks under sequence number given by the caller.
        for (const QByteArray &datagram : datagramsOf(sequence, jpeg, 1400))
            QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, preview.port), qint64(datagram.size()));
        player.processPendingDatagrams();
    };
    receive(1, picture);
    // Every picture is counted exactly once, either as delivered or as refused.
    QTRY_COMPARE(player.deliveredPictures() + player.refusedPictures(), quint64(1));
    QCOMPARE(player.deliveredPictures(), quint64(taken ? 1 : 0));
    // A refused picture queues no frame on the item.
    QCOMPARE(preview.item.queuedFrames(), taken ? 1 : 0);

    // Clearing the item means the frame checked below must come from the blue picture, not one
    // left over from the first.
    preview.item.clearScreen();
    receive(2, jpegOf(Qt::blue));
    // The count rises by one in either case, which shows the stream goes on after a refusal.
    QTRY_COMPARE(player.deliveredPictures(), quint64(taken ? 2 : 1));
    const QImage frame = waitForFrame(preview.item, 0);
    QVERIFY2(!frame.isNull() && isBluish(frame.pixelColor(5, 5)), "the stream did not go on");
}

void TestPlayerMCastJpeg::secondSenderCannotBreakTheStream_data()
{
    QTest::addColumn<int>("intrusionSize");
    // The other host's red picture is cut to this many bytes per datagram,
    // and only its first datagram is sent, each time with a new sequence.
    QTest::newRow("a new picture's first chunk after each chunk") << 100;
    QTest::newRow("a whole picture after each chunk") << 65000;
}

// A second host sends to the preview after each datagram of the real source:
// every real picture still shows, and nothing of the other host's does.
void TestPlayerMCastJpeg::secondSenderCannotBreakTheStream()
{
    QFETCH(int, intrusionSize);
    LoopbackPreview preview;
    PlayerMCastJpeg &player = preview.player;
    // The source never falls silent, however slowly the test runs.
    player.setClock([] { return qint64(0); });

    QUdpSocket source;
    QUdpSocket intruder;
    // The two sockets are bound separately, so the player sees the source and the intruder as
    // different senders.
    QVERIFY(source.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QVERIFY(intruder.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const QByteArray red = jpegOf(Qt::red);
    // Intruder sequences start at 1000, clear of the source's 1 to 3. They rise with each
    // datagram, so every foreign datagram starts a new picture.
    quint32 intrusion = 1000;
    const int pictureCount = 3;
    for (int picture = 1; picture <= pictureCount; ++picture) {
        for (const QByteArray &datagram : datagramsOf(quint32(picture), jpegOf(Qt::blue), 200)) {
            QCOMPARE(source.writeDatagram(datagram, QHostAddress::LocalHost, preview.port), qint64(datagram.size()));
            // Only the first datagram of each red picture is sent. With 65000 bytes per datagram,
            // the whole small JPEG fits in it.
            const QByteArray foreign = datagramsOf(intrusion++, red, intrusionSize).first();
            QCOMPARE(intruder.writeDatagram(foreign, QHostAddress::LocalHost, preview.port), qint64(foreign.size()));
        }
        // All queued datagrams are drained at once, so each real chunk is read between two foreign
        // ones.
        player.processPendingDatagrams();
        QTRY_COMPARE(player.deliveredPictures(), quint64(picture));
        const QImage frame = waitForFrame(preview.item, 0);
        QVERIFY2(!frame.isNull() && isBluish(frame.pixelColor(5, 5)),
                 qPrintable(QString("picture %1 not shown as sent").arg(picture)));
    }
    // The intruder's pictures were neither delivered nor refused, so none of them reached the
    // decoder.
    QCOMPARE(player.refusedPictures(), quint64(0));
}

void TestPlayerMCastJpeg::receiveBufferHoldsSeveralPictures()
{
    // The player binds a free loopback port, as in LoopbackPreview, so its receive buffer can be
    // queried.
    qputenv("PANEL_PREVIEW_GROUP", "127.0.0.1");
    PlayerMCastJpeg player(nullptr, freeLoopbackPort());

    // Without the right to pass the system's cap the player gets the cap.
    QFile capFile("/proc/sys/net/core/rmem_max");
    QVERIFY(capFile.open(QIODevice::ReadOnly));
    // This is the system's cap on receive buffers, in bytes.
    const int cap = capFile.readAll().trimmed().toInt();
    QFile status("/proc/self/status");
    QVERIFY(status.open(QIODevice::ReadOnly));
    quint64 capabilities = 0;
    // CapEff holds the effective capability set as a hexadecimal mask.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("CapEff:"))
            capabilities = line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    const bool mayPassTheCap = (capabilities >> 12) & 1; // CAP_NET_ADMIN
    const int expected = mayPassTheCap ? PlayerMCastJpeg::kReceiveBufferSize
                                       : qMin(PlayerMCastJpeg::kReceiveBufferSize, cap);
    // The check is only a lower bound, because Linux reports a receive buffer twice the size that
    // was requested.
    QVERIFY2(player.receiveBufferSize() >= expected,
             qPrintable(QString("granted %1, expected at least %2").arg(player.receiveBufferSize()).arg(expected)));
}

void TestPlayerMCastJpeg::multicastGroupInNetworkNamespace()
{
    // Without a path list, findExecutable searches PATH.
    const QString unshare = QStandardPaths::findExecutable("unshare");
    if (unshare.isEmpty())
        QSKIP("unshare is not installed: cannot create a network namespace for the multicast test");

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kNamespaceChildMarker, "1");
    child.setProcessEnvironment(env);
    // Without root, a user namespace grants the rights over the new network namespace.
    const QStringList namespaceOptions = geteuid() == 0 ? QStringList{"-n"} : QStringList{"-r", "-n"};
    // In a cross build the kernel cannot run this program itself: PANEL_EMULATOR names the emulator.
    const QStringList self = QString(PANEL_EMULATOR).split(' ', Qt::SkipEmptyParts)
                             << QCoreApplication::applicationFilePath();
    // The "--" ends unshare's options, so the emulator and program path that follow are run as the
    // command.
    child.start(unshare, namespaceOptions + QStringList{"--"} + self);
    QVERIFY(child.waitForFinished(30000));
    const QByteArray errors = child.readAllStandardError();
    // Either unshare's own error text or the child's skip code means the namespace could not be
    // used, so the test skips.
    if (errors.contains("unshare failed") || child.exitCode() == kSkipExitCode)
        QSKIP(qPrintable("cannot run inside a new network namespace: " + QString::fromLocal8Bit(errors)));
    // Otherwise the child must exit normally with 0, and its error output becomes the failure
    // message.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, errors.constData());
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // The namespace child runs only the multicast check and returns its result as the exit code.
    if (qEnvironmentVariableIsSet(kNamespaceChildMarker))
        return receiveMulticastInNamespace();
    TestPlayerMCastJpeg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playermcastjpeg.moc"
