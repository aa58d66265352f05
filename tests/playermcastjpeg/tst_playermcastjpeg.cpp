#include "playermcastjpeg.h"
#include "previewdatagram.h"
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
const int kSkipExitCode = 77;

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

// Paints the item until a frame shows or the time is up; null when none came.
QImage waitForFrame(VideoItem &item, int timeoutMs)
{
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
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool isBluish(const QColor &c)
{
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}

quint16 freeLoopbackPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

// A player receiving on a free loopback port, feeding a shown 32x24 item.
struct LoopbackPreview {
    static quint16 portWithLoopbackGroup()
    {
        qputenv("PANEL_PREVIEW_GROUP", "127.0.0.1");
        return freeLoopbackPort();
    }
    LoopbackPreview()
    {
        item.setSize(QSizeF(32, 24));
        item.setPlayerCtl(&player);
    }
    const quint16 port = portWithLoopbackGroup();
    PlayerMCastJpeg player{nullptr, port};
    VideoItem item;
};

void setEnv(const char *name, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

// Runs inside a fresh network namespace: the loopback device is the only
// network there, so joining and sending to the real group stays inside it.
int receiveMulticastInNamespace()
{
    const QString ip = QStandardPaths::findExecutable("ip", {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
    if (ip.isEmpty()
        || QProcess::execute(ip, {"link", "set", "lo", "up", "multicast", "on"}) != 0
        || QProcess::execute(ip, {"route", "add", "224.0.0.0/4", "dev", "lo"}) != 0) {
        fprintf(stderr, "cannot set up multicast on the namespace's loopback device\n");
        return kSkipExitCode;
    }

    qunsetenv("PANEL_PREVIEW_GROUP");
    qputenv("PANEL_PREVIEW_IFACE", "lo");
    PlayerMCastJpeg player;
    VideoItem item;
    item.setSize(QSizeF(32, 24));
    item.setPlayerCtl(&player);

    QUdpSocket sender;
    sender.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    sender.setMulticastInterface(QNetworkInterface::interfaceFromName("lo"));
    sender.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    const QHostAddress group{QString::fromLatin1(PlayerMCastJpeg::kDefaultGroup)};
    for (const QByteArray &datagram : datagramsOf(3, jpegOf(Qt::red), 300))
        sender.writeDatagram(datagram, group, PreviewDatagram::kPort);

    const QImage frame = waitForFrame(item, 5000);
    if (frame.isNull() || !isReddish(frame.pixelColor(5, 5))) {
        fprintf(stderr, "no picture arrived through the multicast group\n");
        return 1;
    }
    return 0;
}
} // namespace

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
    void multicastGroupInNetworkNamespace();

    void cleanup();
};

void TestPlayerMCastJpeg::cleanup()
{
    qunsetenv("PANEL_PREVIEW_GROUP");
    qunsetenv("PANEL_PREVIEW_IFACE");
}

void TestPlayerMCastJpeg::groupSetting_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QString>("group");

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
    QCOMPARE(player.group(), QHostAddress(QHostAddress::LocalHost));

    QUdpSocket sender;
    // A picture with two chunks swapped is lost; the next one shows.
    QList<QByteArray> lost = datagramsOf(1, jpegOf(Qt::red), 200);
    QVERIFY(lost.size() >= 3);
    lost.swapItemsAt(1, 2);
    for (const QByteArray &datagram : lost + datagramsOf(2, jpegOf(Qt::blue), 200))
        QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, port), qint64(datagram.size()));

    const QImage frame = waitForFrame(item, 5000);
    QVERIFY2(!frame.isNull(), "no frame dispatched");
    QVERIFY2(isBluish(frame.pixelColor(5, 5)), qPrintable(frame.pixelColor(5, 5).name()));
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
    QVERIFY(blue.size() >= 2);
    for (const QByteArray &datagram : datagramsOf(1, jpegOf(Qt::red), 200) + blue.mid(0, 1))
        QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, port), qint64(datagram.size()));
    const QImage red = waitForFrame(item, 5000);
    QVERIFY2(!red.isNull(), "the complete picture was lost");
    QVERIFY2(isReddish(red.pixelColor(5, 5)), qPrintable(red.pixelColor(5, 5).name()));

    for (const QByteArray &datagram : blue.mid(1))
        QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, port), qint64(datagram.size()));
    const QImage next = waitForFrame(item, 5000);
    QVERIFY2(!next.isNull() && isBluish(next.pixelColor(5, 5)), "the next picture did not follow");
    QCOMPARE(player.deliveredPictures(), quint64(2));

    // A picture is shown once: stale chunks bring it back no more.
    for (const QByteArray &datagram : blue.mid(0, 2))
        sender.writeDatagram(datagram, QHostAddress::LocalHost, port);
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

    item.setVisible(false);
    receive(1, Qt::red);
    QCOMPARE(player.deliveredPictures(), quint64(0));

    item.setVisible(true);
    receive(2, Qt::blue);
    QCOMPARE(player.deliveredPictures(), quint64(1));
    const QImage frame = waitForFrame(item, 0);
    QVERIFY2(!frame.isNull() && isBluish(frame.pixelColor(5, 5)), "the shown item got no frame");
}

void TestPlayerMCastJpeg::receiveBufferHoldsSeveralPictures()
{
    qputenv("PANEL_PREVIEW_GROUP", "127.0.0.1");
    PlayerMCastJpeg player(nullptr, freeLoopbackPort());

    // Without the right to pass the system's cap the player gets the cap.
    QFile capFile("/proc/sys/net/core/rmem_max");
    QVERIFY(capFile.open(QIODevice::ReadOnly));
    const int cap = capFile.readAll().trimmed().toInt();
    QFile status("/proc/self/status");
    QVERIFY(status.open(QIODevice::ReadOnly));
    quint64 capabilities = 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("CapEff:"))
            capabilities = line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    const bool mayPassTheCap = (capabilities >> 12) & 1; // CAP_NET_ADMIN
    const int expected = mayPassTheCap ? PlayerMCastJpeg::kReceiveBufferSize
                                       : qMin(PlayerMCastJpeg::kReceiveBufferSize, cap);
    QVERIFY2(player.receiveBufferSize() >= expected,
             qPrintable(QString("granted %1, expected at least %2").arg(player.receiveBufferSize()).arg(expected)));
}

void TestPlayerMCastJpeg::multicastGroupInNetworkNamespace()
{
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
    child.start(unshare, namespaceOptions + QStringList{"--"} + self);
    QVERIFY(child.waitForFinished(30000));
    const QByteArray errors = child.readAllStandardError();
    if (errors.contains("unshare failed") || child.exitCode() == kSkipExitCode)
        QSKIP(qPrintable("cannot run inside a new network namespace: " + QString::fromLocal8Bit(errors)));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, errors.constData());
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kNamespaceChildMarker))
        return receiveMulticastInNamespace();
    TestPlayerMCastJpeg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playermcastjpeg.moc"
