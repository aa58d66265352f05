/*
 * Holds a short queue of preview frames and paints one per repaint. updateImg scales each offered
 * frame to the item size and appends it only if the lock is free. setImg loads a raw still image
 * from disk into the same queue. paint takes the oldest frame and, when more remain, posts
 * repaintBacklog to the item's thread to ask for another repaint. Hiding the item or calling
 * clearScreen empties the queue. The item is registered with at most one player and unregisters
 * itself when the player is replaced or the item is destroyed.
 */
#include "videoitem.h"

#include "playerbase.h"

#include <QFile>
#include <QMutexLocker>
#include <QPainter>

namespace {
const char *const kLogoFolder = "../Middleware/data/logodata/";
const int kBytesPerPixel = 4;
} // namespace

VideoItem::VideoItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

VideoItem::~VideoItem()
{
    // QPointer becomes null if the player was destroyed first, so no call reaches a deleted
    // player.
    if (m_player)
        m_player->unRegisterPanel(this);
}

int VideoItem::videoNo() const
{
    return m_videoNo;
}

void VideoItem::setVideoNo(int videoNo)
{
    m_videoNo = videoNo;
}

QObject *VideoItem::playerCtl() const
{
    return m_player.data();
}

void VideoItem::setPlayerCtl(QObject *player)
{
    PlayerBase *newPlayer = qobject_cast<PlayerBase *>(player);
    if (newPlayer == m_player)
        return;
    if (m_player)
        m_player->unRegisterPanel(this);
    m_player = newPlayer;
    if (m_player)
        m_player->registerPanel(this);
}

QString VideoItem::img() const
{
    return m_imgText;
}

void VideoItem::setImg(const QString &text)
{
    m_imgText = text;
    const QStringList fields = text.split(QLatin1Char('?'));
    // Fewer than four fields keeps the text but shows nothing; extra fields are ignored.
    if (fields.size() < 4)
        return;
    // The logo folder is relative, so QFile resolves it against the working directory:
    // "0?a.bin?2?2" reads ../Middleware/data/logodata/a.bin.
    const QString file = fields.at(0).toInt() != 0 ? fields.at(1) : QLatin1String(kLogoFolder) + fields.at(1);
    const QImage image = readStillImage(file, fields.at(2).toInt(), fields.at(3).toInt());
    if (image.isNull())
        return;

    // Unlike the producer and the painter, setImg waits for the lock, so a still image is never
    // skipped because the lock is busy.
    m_lock.lock();
    enqueueLocked(image);
    m_lock.unlock();
    update();
}

QImage VideoItem::readStillImage(const QString &path, int width, int height)
{
    // Bounding each side caps the buffer at 4096*4096*4 bytes, 64 MiB.
    if (width <= 0 || height <= 0 || width > kMaxStillImageSide || height > kMaxStillImageSide)
        return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const qint64 byteCount = qint64(width) * height * kBytesPerPixel;
    // A shorter file is rejected and a longer one is read only up to the count: a 2x2 image needs
    // exactly the first 16 bytes.
    if (file.size() < byteCount)
        return QImage();
    QByteArray pixels = file.read(byteCount);
    if (pixels.size() != byteCount)
        return QImage();

    // Blue, green, red, filler on disk; red, green, blue, opaque alpha in the image.
    char *p = pixels.data();
    for (qint64 i = 0; i < byteCount; i += kBytesPerPixel) {
        std::swap(p[i], p[i + 2]);
        p[i + 3] = char(0xFF);
    }
    // copy() gives the image its own buffer, since this QImage only points into pixels, which is
    // freed on return.
    return QImage(reinterpret_cast<const uchar *>(pixels.constData()), width, height, width * kBytesPerPixel,
                  QImage::Format_RGBA8888)
        .copy();
}

void VideoItem::updateImg(const QImage &frame)
{
    if (frame.isNull() || !isVisible())
        return;
    // Scaling happens before the lock is tried, so the lock is never held during the scaling work.
    const QImage stored = scaledToItem(frame);
    if (!m_lock.tryLock())
        return;
    enqueueLocked(stored);
    m_lock.unlock();
    update();
}

QSize VideoItem::wantedFrameSize() const
{
    return isVisible() ? itemSize() : QSize();
}

int VideoItem::queuedFrames() const
{
    QMutexLocker locker(&m_lock);
    // This takes the lock outright, so a producer that tries it meanwhile drops its frame.
    return mFrameImgs.size();
}

void VideoItem::paint(QPainter *painter)
{
    if (!m_lock.tryLock())
        return;
    if (mFrameImgs.isEmpty()) {
        m_lock.unlock();
        return;
    }
    // The frame is taken out under the lock and drawn after unlocking, so a producer's tryLock
    // fails only briefly.
    const QImage frame = mFrameImgs.takeFirst();
    const bool backlog = !mFrameImgs.isEmpty();
    m_lock.unlock();
    // The scene merges the repaints asked for between two of its frames, so
    // frames that arrived together would otherwise stay queued for good and the
    // picture would lag the source. paint() may run on the render thread: the
    // next repaint is asked for from the item's own thread.
    if (backlog)
        QMetaObject::invokeMethod(this, &VideoItem::repaintBacklog, Qt::QueuedConnection);
    if (frame.isNull())
        return;
    // The frame is scaled again because the item may have been resized since the frame was stored.
    painter->drawImage(QPoint(0, 0), scaledToItem(frame));
}

void VideoItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Only the change to hidden clears the queue; becoming visible leaves it to refill.
    if (change == ItemVisibleHasChanged && !value.boolValue) {
        m_lock.lock();
        mFrameImgs.clear();
        m_lock.unlock();
    }
    QQuickPaintedItem::itemChange(change, value);
}

void VideoItem::clearScreen()
{
    m_lock.lock();
    mFrameImgs.clear();
    m_lock.unlock();
    // The repaint that follows finds the queue empty and draws nothing, which blanks the picture.
    update();
}

void VideoItem::setLayerInfo(int flipType, int maskL, int maskR, int maskT, int maskB)
{
    mFlipType = flipType;
    mMaskLeft = maskL;
    mMaskRight = maskR;
    mMaskTop = maskT;
    mMaskBottom = maskB;
}

void VideoItem::_update()
{
    update();
}

void VideoItem::repaintBacklog()
{
    // A repaint with an empty queue would blank the picture; a busy lock means
    // the painter is at work and asks again itself if frames remain.
    if (!isVisible() || !m_lock.tryLock())
        return;
    const bool backlog = !mFrameImgs.isEmpty();
    m_lock.unlock();
    if (backlog)
        update();
}

QSize VideoItem::itemSize() const
{
    // Fractional sizes truncate: 320.7 x 240.2 gives 320 x 240.
    return QSize(int(width()), int(height()));
}

QImage VideoItem::scaledToItem(const QImage &frame) const
{
    const QSize size = itemSize();
    if (frame.size() == size)
        return frame;
    // The aspect ratio is ignored and no smoothing is used, so a 640x480 frame in a 320x320 item
    // is squeezed to fit.
    return frame.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void VideoItem::enqueueLocked(const QImage &frame)
{
    // A full queue loses its oldest frames first: with 30 queued, one goes and the new frame
    // becomes the 30th.
    while (quint32(mFrameImgs.size()) >= FRAME_IMG_MAX)
        mFrameImgs.removeFirst();
    mFrameImgs.append(frame);
}
