/*
 * submit() stores the newest picture under the lock and queues decodeWaiting() only when no call
 * is queued yet. The queued call takes whatever is waiting, clears the flag, and decodes outside
 * the lock, so the next submit is never held up by a decode.
 */
#include "previewdecoder.h"

#include "previewjpeg.h"
#include "repeatedmessagelimiter.h"

#include <QMutexLocker>

#include <utility>

PreviewDecoder::PreviewDecoder(QObject *parent)
    : QObject(parent)
{
}

void PreviewDecoder::submit(const QByteArray &picture, const QSize &wanted)
{
    bool queueDecode = false;
    {
        QMutexLocker locker(&m_lock);
        m_waiting = picture;
        m_waitingWanted = wanted;
        // std::exchange returns the old flag. If it was already true, the queued call will pick up
        // this picture instead.
        queueDecode = !std::exchange(m_decodeQueued, true);
    }
    // One queued call at a time: it takes whichever picture waits when it runs.
    if (queueDecode)
        QMetaObject::invokeMethod(this, &PreviewDecoder::decodeWaiting, Qt::QueuedConnection);
}

void PreviewDecoder::decodeWaiting()
{
    QByteArray picture;
    QSize wanted;
    {
        QMutexLocker locker(&m_lock);
        picture = std::exchange(m_waiting, QByteArray());
        wanted = m_waitingWanted;
        // Cleared with the take, so a picture submitted during the decode queues a fresh call.
        m_decodeQueued = false;
    }
    // A submitted empty picture ends here with no signal.
    if (picture.isEmpty())
        return;
    PreviewJpeg::Outcome outcome = PreviewJpeg::Outcome::Undecodable;
    const QImage frame = PreviewJpeg::decode(picture, wanted, &outcome);
    if (frame.isNull()) {
        // A hostile or broken stream repeats this for every picture.
        LOG_WARN_LIMITED("preview picture refused: %s", PreviewJpeg::describe(outcome));
        emit refused();
        return;
    }
    emit decoded(frame);
}
