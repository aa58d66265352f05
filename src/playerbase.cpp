/*
 * Hands decoded frames to registered video items under one mutex, which also guards registration
 * and the size query; play, stop and init do nothing here.
 */
#include "playerbase.h"

#include "videoitem.h"

#include <QTimer>

PlayerBase::PlayerBase(QObject *parent)
    : QObject(parent)
{
    // Deferred to the event loop so that the virtual call reaches a subclass's override.
    QTimer::singleShot(0, this, &PlayerBase::init);
}

int PlayerBase::state() const
{
    return 0;
}

void PlayerBase::registerPanel(VideoItem *item)
{
    QMutexLocker locker(&m_lock);
    m_videoItemList.append(item);
}

void PlayerBase::unRegisterPanel(VideoItem *item)
{
    QMutexLocker locker(&m_lock);
    m_videoItemList.removeOne(item);
}

void PlayerBase::dispatchFrame(const QImage &frame)
{
    if (!m_lock.tryLock())
        return;
    for (VideoItem *item : qAsConst(m_videoItemList))
        item->updateImg(frame);
    m_lock.unlock();
}

QSize PlayerBase::wantedFrameSize()
{
    QMutexLocker locker(&m_lock);
    QSize wanted;
    for (VideoItem *item : qAsConst(m_videoItemList))
        wanted = wanted.expandedTo(item->wantedFrameSize());
    // Items wanting 640x360 and 1280x720 give 1280x720; if every item wants an empty size, the
    // result is QSize().
    return wanted.isEmpty() ? QSize() : wanted;
}

void PlayerBase::play()
{
}

void PlayerBase::stop()
{
}

void PlayerBase::init()
{
}
