/*
 * Runs the preview-sender tool, built beside the panel executable, against a PlayerMCastJpeg on a
 * free local port. It checks that the tool's UDP stream paints two different frames on a
 * VideoItem. It also checks that each out-of-range option makes the tool exit with code 2. Both
 * tests skip when the tool is not built.
 */
#include "playermcastjpeg.h"
#include "videoitem.h"

#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QUdpSocket>
#include <QtTest>

// The development sender and the panel's player must agree on the datagram
// layout: what the tool streams shows up as moving frames on a preview item.
class TestPreviewSender : public QObject
{
    Q_OBJECT
private slots:
    void streamShowsAsMovingFrames();
    void rejectsBadOptions_data();
    void rejectsBadOptions();

private:
    static QString senderPath();
};

QString TestPreviewSender::senderPath()
{
    // The tool's path is taken relative to the directory of PANEL_EXECUTABLE.
    return QFileInfo(PANEL_EXECUTABLE).absolutePath() + "/tools/preview-sender/preview-sender";
}

void TestPreviewSender::streamShowsAsMovingFrames()
{
    if (!QFileInfo(senderPath()).isExecutable())
        QSKIP("preview-sender is not built");

    quint16 port = 0;
    {
        // Binding port 0 lets the system choose a free port. The probe closes at the end of the
        // block so that the player can bind the same port.
        QUdpSocket probe;
        QVERIFY(probe.bind(QHostAddress(QHostAddress::LocalHost), 0));
        port = probe.localPort();
    }
    // The variable is set only around the player's construction and is removed right after it.
    qputenv("PANEL_PREVIEW_GROUP", "127.0.0.1");
    PlayerMCastJpeg player(nullptr, port);
    qunsetenv("PANEL_PREVIEW_GROUP");
    VideoItem item;
    item.setSize(QSizeF(160, 90));
    item.setPlayerCtl(&player);

    QProcess sender;
    sender.start(senderPath(), {"--port", QString::number(port), "--size", "320x180", "--rate", "20",
                                "--count", "40"});
    QVERIFY(sender.waitForStarted());

    QList<QImage> frames;
    QElapsedTimer clock;
    clock.start();
    // Paints until two non-empty frames are captured or 10 s pass.
    while (frames.size() < 2 && clock.elapsed() < 10000) {
        QImage canvas(160, 90, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        item.paint(&painter);
        painter.end();
        // The canvas starts transparent, so any alpha at the top-left pixel means a frame was
        // painted.
        if (canvas.pixelColor(0, 0).alpha() != 0)
            frames << canvas;
        // Runs the event loop so that the player can take in datagrams between paints.
        QTest::qWait(10);
    }
    sender.kill();
    sender.waitForFinished();
    QCOMPARE(frames.size(), 2);
    QVERIFY2(frames.at(0) != frames.at(1), "the test picture does not move");
}

void TestPreviewSender::rejectsBadOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("address") << QStringList{"--address", "panel"};
    // Each row passes one value outside what the tool accepts.
    QTest::newRow("port") << QStringList{"--port", "70000"};
    QTest::newRow("size") << QStringList{"--size", "100000x2"};
    QTest::newRow("rate") << QStringList{"--rate", "0"};
    QTest::newRow("chunk") << QStringList{"--chunk", "70000"};
}

void TestPreviewSender::rejectsBadOptions()
{
    QFETCH(QStringList, arguments);
    if (!QFileInfo(senderPath()).isExecutable())
        QSKIP("preview-sender is not built");
    QProcess sender;
    sender.start(senderPath(), arguments);
    QVERIFY(sender.waitForFinished(10000));
    QCOMPARE(sender.exitCode(), 2);
}

QTEST_MAIN(TestPreviewSender)
#include "tst_previewsender.moc"
