/*
 * Tests a Qt Quick video item through its public calls alone. Frames pushed with updateImg wait in
 * a bounded queue, and each paint takes the oldest one. Hiding the item or its parent empties the
 * queue, and setImg loads a still picture from a raw pixel file. A PlayerBase hands frames to the
 * items registered with it and reports the size of the largest one shown. Painting goes straight
 * through paint() into a transparent ARGB canvas, so one pixel read tells whether anything was
 * drawn and which frame it was; repaint requests are counted as posted meta-call events.
 */
#include "playerbase.h"
#include "videoitem.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

class TestVideoItem : public QObject
{
    Q_OBJECT
private slots:
    void hiddenItemTakesNoFrame();
    void hidingDropsTheQueuedFrames_data();
    void hidingDropsTheQueuedFrames();
    void queueKeepsTheNewestThirty();
    void backlogAsksForRepaintsUntilDrained();
    void noRepaintAskedForAfterTheItemIsGone();
    void frameIsScaledToTheItem();
    void stillImage_data();
    void stillImage();
    void stillImageFromLogoFolder();
    void clearScreenEmptiesTheQueue();
    void playerRegistration();
    void wantedFrameSizeIsTheLargestShownItem();

private:
    // Counts the calls posted to an item, which is how a repaint asked for
    // from the painter reaches the item's own thread.
    class PostedCalls : public QObject
    {
    public:
        int count = 0;
        // A queued method call arrives as a QEvent::MetaCall. Returning false still lets the item
        // handle it, so the repaint it asks for keeps running while it is counted.
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MetaCall)
                ++count;
            return false;
        }
    };
    // ARGB32 keeps the alpha of the colour given, so a frame filled with a transparent colour
    // would stay transparent.
    static QImage filled(const QSize &size, const QColor &color);
    // Paints the item once into a canvas of its size; a fully transparent
    // canvas means nothing was painted.
    static QImage paintOnce(VideoItem &item);
};

QImage TestVideoItem::filled(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QImage TestVideoItem::paintOnce(VideoItem &item)
{
    // The canvas takes the whole-pixel part of the item's size, so an item of 4 by 4 gives a 4 by
    // 4 canvas.
    QImage canvas(int(item.width()), int(item.height()), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    item.paint(&painter);
    // The painter is ended before the caller reads pixels, so all drawing is finished by then.
    painter.end();
    return canvas;
}

void TestVideoItem::hiddenItemTakesNoFrame()
{
    VideoItem item;
    item.setSize(QSizeF(8, 8));
    item.setVisible(false);
    // The red frame arrives while the item is hidden and is never painted. The item refuses a
    // frame when it arrives, not only when it paints.
    item.updateImg(filled(QSize(8, 8), Qt::red));
    QCOMPARE(paintOnce(item).pixelColor(0, 0), QColor(Qt::transparent));

    item.setVisible(true);
    item.updateImg(filled(QSize(8, 8), Qt::blue));
    QCOMPARE(paintOnce(item).pixelColor(0, 0), QColor(Qt::blue));
}

void TestVideoItem::hidingDropsTheQueuedFrames_data()
{
    QTest::addColumn<bool>("hideTheParent");
    QTest::newRow("item hidden") << false;
    QTest::newRow("screen holding it hidden") << true;
}

void TestVideoItem::hidingDropsTheQueuedFrames()
{
    QFETCH(bool, hideTheParent);
    QQuickItem screen;
    VideoItem item(&screen);
    item.setSize(QSizeF(2, 2));
    // Pushes exactly as many frames as the queue's cap, so none is dropped before hiding.
    for (quint32 i = 0; i < VideoItem::FRAME_IMG_MAX; ++i)
        item.updateImg(filled(QSize(2, 2), Qt::red));
    QCOMPARE(item.queuedFrames(), int(VideoItem::FRAME_IMG_MAX));

    // Both branches give a QQuickItem reference, so the same calls hide either the item or its
    // parent.
    QQuickItem &hidden = hideTheParent ? screen : static_cast<QQuickItem &>(item);
    hidden.setVisible(false);
    // The queue is empty straight after hiding, before any paint.
    QCOMPARE(item.queuedFrames(), 0);

    hidden.setVisible(true);
    // After the item is shown again, it accepts frames as before.
    item.updateImg(filled(QSize(2, 2), Qt::blue));
    QCOMPARE(item.queuedFrames(), 1);
    QCOMPARE(paintOnce(item).pixelColor(0, 0), QColor(Qt::blue));
}

void TestVideoItem::queueKeepsTheNewestThirty()
{
    VideoItem item;
    item.setSize(QSizeF(4, 4));
    // Frame n has red value n. With 31 frames and a cap of 30, frame 1 is dropped, so the paints
    // show red 2 up to red 31 in order.
    for (int frame = 1; frame <= 31; ++frame)
        item.updateImg(filled(QSize(4, 4), QColor(frame, 0, 0)));
    QCOMPARE(item.queuedFrames(), 30);

    for (int expected = 2; expected <= 31; ++expected)
        QCOMPARE(paintOnce(item).pixelColor(1, 1), QColor(expected, 0, 0));
    QCOMPARE(item.queuedFrames(), 0);
    // Once the queue is drained, a paint draws nothing at all; the last frame is not drawn again.
    QCOMPARE(paintOnce(item).pixelColor(1, 1), QColor(Qt::transparent));
}

void TestVideoItem::backlogAsksForRepaintsUntilDrained()
{
    // Three frames arrived before one repaint: each repaint that leaves frames
    // queued asks for the next one, and the last frame asks for nothing more.
    VideoItem item;
    item.setSize(QSizeF(4, 4));
    PostedCalls posted;
    item.installEventFilter(&posted);
    for (int frame = 1; frame <= 3; ++frame)
        item.updateImg(filled(QSize(4, 4), QColor(frame, 0, 0)));
    // Delivers the requests posted while the frames arrived, so that the count below measures only
    // what each repaint asks for.
    QCoreApplication::sendPostedEvents(&item);
    posted.count = 0;

    for (int frame = 1; frame <= 3; ++frame) {
        QCOMPARE(paintOnce(item).pixelColor(1, 1), QColor(frame, 0, 0));
        QCoreApplication::sendPostedEvents(&item);
        // Paints 1 and 2 leave frames behind and post exactly one request each. Paint 3 empties
        // the queue and posts none.
        QCOMPARE(posted.count, frame < 3 ? 1 : 0);
        posted.count = 0;
    }
    QCOMPARE(item.queuedFrames(), 0);

    // An empty queue asks for nothing: no repaint loop while the stream is idle.
    paintOnce(item);
    QCoreApplication::sendPostedEvents(&item);
    QCOMPARE(posted.count, 0);
}

void TestVideoItem::noRepaintAskedForAfterTheItemIsGone()
{
    auto *item = new VideoItem;
    item->setSize(QSizeF(2, 2));
    item->updateImg(filled(QSize(2, 2), Qt::red));
    item->updateImg(filled(QSize(2, 2), Qt::red));
    // The paint leaves one frame queued, so it posts a repaint request to the item.
    paintOnce(*item);
    // Qt drops the pending posted events of a deleted object. The test passes if delivering the
    // events afterwards does not reach the freed item.
    delete item;
    // The request posted by the repaint must die with the item.
    QCoreApplication::sendPostedEvents();
}

void TestVideoItem::frameIsScaledToTheItem()
{
    VideoItem item;
    // The item is 400.7 by 225.2 and the frame is 720 by 405, painted on a canvas as large as the
    // frame.
    item.setSize(QSizeF(400.7, 225.2));
    item.updateImg(filled(QSize(720, 405), Qt::green));

    QImage canvas(720, 405, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    item.paint(&painter);
    painter.end();
    // Green ends at pixel (399, 224), and column 400 and row 225 stay clear. The frame is scaled
    // down to the item's whole-pixel size, not drawn at its own size.
    QCOMPARE(canvas.pixelColor(399, 224), QColor(Qt::green));
    QCOMPARE(canvas.pixelColor(400, 0), QColor(Qt::transparent));
    QCOMPARE(canvas.pixelColor(0, 225), QColor(Qt::transparent));
}

void TestVideoItem::stillImage_data()
{
    QTest::addColumn<QByteArray>("fileContent");
    QTest::addColumn<QString>("sizeFields");
    QTest::addColumn<bool>("shown");

    // 4x2 pixels, blue/green/red/filler; the filler must not leak into alpha.
    QByteArray pixels;
    // Eight groups of the same four bytes give 32 bytes, one group per pixel of a 4 by 2 picture.
    for (int i = 0; i < 8; ++i)
        pixels += QByteArray::fromHex("30201000");

    QTest::newRow("4x2 from 32 bytes") << pixels << "4?2" << true;
    // Bytes after the first 32 are ignored.
    QTest::newRow("longer file uses the first pixels") << pixels + "tail" << "4?2" << true;
    // One byte short of 4 times 2 times 4, so nothing is shown.
    QTest::newRow("file shorter than the picture") << pixels.left(31) << "4?2" << false;
    QTest::newRow("negative width") << pixels << "-4?2" << false;
    // A picture this tall needs far more bytes than the file holds, and nothing is shown.
    QTest::newRow("huge height") << pixels << "4?1073741824" << false;
    QTest::newRow("zero width") << pixels << "0?2" << false;
    // Only a width is given and no height, so nothing is shown.
    QTest::newRow("height missing") << pixels << "4" << false;
}

void TestVideoItem::stillImage()
{
    QFETCH(QByteArray, fileContent);
    QFETCH(QString, sizeFields);
    QFETCH(bool, shown);

    QTemporaryDir dir;
    const QString path = dir.filePath("logo.raw");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fileContent);
    file.close();

    VideoItem item;
    item.setSize(QSizeF(4, 2));
    // The setImg argument is a flag, a path, a width and a height, separated by '?'. Flag 1 is
    // used here with the full temporary path.
    item.setImg("1?" + path + "?" + sizeFields);
    const QImage painted = paintOnce(item);
    if (shown) {
        // Bytes 30 20 10 00 read as blue, green, red and filler give 0x10, 0x20, 0x30 with alpha
        // forced to 0xFF. The first and last pixels both show this.
        QCOMPARE(painted.pixelColor(0, 0), QColor(0x10, 0x20, 0x30, 0xFF));
        QCOMPARE(painted.pixelColor(3, 1), QColor(0x10, 0x20, 0x30, 0xFF));
    } else {
        QCOMPARE(painted.pixelColor(0, 0), QColor(Qt::transparent));
    }
}

void TestVideoItem::stillImageFromLogoFolder()
{
    // Flag 0 names a file in the logo folder beside the working directory.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("work"));
    QVERIFY(QDir(dir.path()).mkpath("Middleware/data/logodata"));
    QFile file(dir.filePath("Middleware/data/logodata/boot.raw"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("00FF0000"));
    file.close();

    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.filePath("work")));
    VideoItem item;
    item.setSize(QSizeF(1, 1));
    // A name that is absent from the logo folder leaves nothing to paint.
    item.setImg("0?missing.raw?1?1");
    QCOMPARE(paintOnce(item).pixelColor(0, 0), QColor(Qt::transparent));
    item.setImg("0?boot.raw?1?1");
    // The working directory is restored before the paint, so setImg must already have read the
    // file from the logo folder.
    QDir::setCurrent(previous);
    QCOMPARE(paintOnce(item).pixelColor(0, 0), QColor(0, 0xFF, 0, 0xFF));
}

void TestVideoItem::clearScreenEmptiesTheQueue()
{
    VideoItem item;
    item.setSize(QSizeF(2, 2));
    item.updateImg(filled(QSize(2, 2), Qt::red));
    item.updateImg(filled(QSize(2, 2), Qt::red));
    // clearScreen drops both queued frames, so the next paint draws nothing.
    item.clearScreen();
    QCOMPARE(paintOnce(item).pixelColor(0, 0), QColor(Qt::transparent));
}

void TestVideoItem::playerRegistration()
{
    PlayerBase player;
    VideoItem item;
    item.setSize(QSizeF(2, 2));

    QObject notAPlayer;
    // An object that is not a PlayerBase is refused, and playerCtl stays null.
    item.setPlayerCtl(&notAPlayer);
    QCOMPARE(item.playerCtl(), nullptr);

    // Registering twice with the same player must not deliver frames twice.
    item.setPlayerCtl(&player);
    // Registering twice with the same player must leave a single registration.
    item.setPlayerCtl(&player);
    QCOMPARE(item.playerCtl(), &player);
    player.dispatchFrame(filled(QSize(2, 2), Qt::red));
    QCOMPARE(paintOnce(item).pixelColor(0, 0), QColor(Qt::red));
    // The second paint is empty, so the red frame was queued only once.
    QCOMPARE(paintOnce(item).pixelColor(0, 0), QColor(Qt::transparent));

    {
        VideoItem shortLived;
        shortLived.setSize(QSizeF(2, 2));
        shortLived.setPlayerCtl(&player);
    }
    // The destroyed item unregistered itself; dispatching must not reach it.
    player.dispatchFrame(filled(QSize(2, 2), Qt::blue));
    // The blue frame reaches the remaining item after the short-lived item unregistered itself on
    // destruction.
    QCOMPARE(paintOnce(item).pixelColor(0, 0), QColor(Qt::blue));

    // Passing null unregisters the item, so the red frame dispatched next is never queued.
    item.setPlayerCtl(nullptr);
    player.dispatchFrame(filled(QSize(2, 2), Qt::red));
    QCOMPARE(paintOnce(item).pixelColor(0, 0), QColor(Qt::transparent));
}

void TestVideoItem::wantedFrameSizeIsTheLargestShownItem()
{
    PlayerBase player;
    // With no item registered, the wanted size is an invalid QSize.
    QCOMPARE(player.wantedFrameSize(), QSize());

    VideoItem small;
    small.setSize(QSizeF(400, 225.6));
    small.setPlayerCtl(&player);
    VideoItem large;
    large.setSize(QSizeF(960, 540));
    large.setPlayerCtl(&player);
    large.setVisible(false);
    // The hidden large item is left out. A height of 225.6 becomes 225, which is truncated, not
    // rounded.
    QCOMPARE(player.wantedFrameSize(), QSize(400, 225));

    large.setVisible(true);
    // Showing the large item makes it the largest shown, so the wanted size becomes 960 by 540.
    QCOMPARE(player.wantedFrameSize(), QSize(960, 540));

    small.setVisible(false);
    large.setVisible(false);
    // With no item shown, the size is only required to be empty, not equal to QSize().
    QVERIFY(player.wantedFrameSize().isEmpty());
}

QTEST_MAIN(TestVideoItem)
#include "tst_videoitem.moc"
