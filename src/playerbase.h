#ifndef PLAYERBASE_H
#define PLAYERBASE_H

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>

class VideoItem;

// Base of every preview frame source: keeps the items it feeds and hands each
// decoded frame to all of them. Sources stream from construction on, so
// play() and stop() only exist for the screens' sake.
class PlayerBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
public:
    explicit PlayerBase(QObject *parent = nullptr);

    int state() const;

    // Items are not owned; an item unregisters itself when it is destroyed.
    void registerPanel(VideoItem *item);
    void unRegisterPanel(VideoItem *item);

    // Offers the frame to every registered item, in registration order. The
    // frame is dropped when the item list is being changed at that moment.
    void dispatchFrame(const QImage &frame);

    // The size a frame is worth decoding at: the largest of the registered
    // items that are shown. Empty when none is; nobody takes a frame then,
    // so a source need not decode one.
    QSize wantedFrameSize();

    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();

signals:
    void stateChanged();

public slots:
    // Runs once from the event loop right after construction, so a subclass
    // can set up its source once its constructor has finished.
    virtual void init();

private:
    QMutex m_lock;
    QList<VideoItem *> m_videoItemList;
};

#endif
