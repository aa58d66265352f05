#ifndef VIDEOITEM_H
#define VIDEOITEM_H

#include <QImage>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QQuickPaintedItem>

class PlayerBase;

// Painted QML item showing preview frames. Frames wait in a short queue and
// every repaint shows (and consumes) the oldest one; while frames remain after
// a repaint, the item asks for another, so a backlog drains at the display's
// rate and the picture catches up with the source. The producer and the
// painter (which may run on the render thread) only ever try the queue's lock,
// so either side skips a frame rather than wait for the other.
class VideoItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(int videoNo READ videoNo WRITE setVideoNo)
    Q_PROPERTY(QObject *playerCtl READ playerCtl WRITE setPlayerCtl)
    // Writing "flag?file?width?height" shows a raw still image: width x height
    // pixels of 4 bytes (blue, green, red, filler), rows top to bottom. With
    // flag 0 the file is looked up in the logo folder, otherwise it is a path.
    Q_PROPERTY(QString img READ img WRITE setImg)
public:
    static constexpr quint32 FRAME_IMG_MAX = 30;
    // Bound on either side of a still image, which comes from a file's name.
    static constexpr int kMaxStillImageSide = 4096;

    explicit VideoItem(QQuickItem *parent = nullptr);
    ~VideoItem() override;

    int videoNo() const;
    void setVideoNo(int videoNo);

    QObject *playerCtl() const;
    // Registers this item with the given player. Anything that is not a
    // player, or null, leaves the item without one; giving the current
    // player again changes nothing.
    void setPlayerCtl(QObject *player);

    QString img() const;
    void setImg(const QString &text);

    // Offers a frame; dropped when null, when the item is hidden or when the
    // painter holds the queue. Stored at the item's size.
    void updateImg(const QImage &frame);
    // The size frames are stored at; empty while the item is hidden and
    // takes none.
    QSize wantedFrameSize() const;
    // Frames taken and not painted yet. Every repaint takes one, so frames
    // left here once the stream has stopped are a backlog that repaints did
    // not keep up with.
    int queuedFrames() const;

    void paint(QPainter *painter) override;

    // A hidden item drops the frames it still holds: they would only be
    // painted late and stale, and a full queue of full-size frames is a lot
    // of memory to keep for a screen nobody looks at.
    void itemChange(ItemChange change, const ItemChangeData &value) override;

    Q_INVOKABLE void clearScreen();
    // Layer settings of the preview window; kept for the screens, drawing does not use them.
    Q_INVOKABLE void setLayerInfo(int flipType, int maskL, int maskR, int maskT, int maskB);

public slots:
    void _update();

private:
    // Asks for a repaint while the shown item still holds frames.
    void repaintBacklog();
    QSize itemSize() const;
    QImage scaledToItem(const QImage &frame) const;
    // Appends under the held lock, dropping the oldest frames beyond capacity.
    void enqueueLocked(const QImage &frame);
    static QImage readStillImage(const QString &path, int width, int height);

    QList<QImage> mFrameImgs;
    mutable QMutex m_lock;
    QPointer<PlayerBase> m_player;
    int m_videoNo = 0;
    QString m_imgText;
    int mFlipType = 0;
    int mMaskLeft = 0;
    int mMaskRight = 0;
    int mMaskTop = 0;
    int mMaskBottom = 0;
};

#endif
