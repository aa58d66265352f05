#ifndef PREVIEWDECODER_H
#define PREVIEWDECODER_H

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>

// Decodes preview pictures on the thread it lives on, away from the GUI
// thread, which the taps and the power button share. Pictures are handed
// over from any thread; while one is being decoded, only the newest picture
// handed over waits for its turn, and any picture waiting before is
// dropped. So a stream of pictures, however bad or fast, holds at most one
// picture waiting and one being decoded, and a slow decode costs pictures
// rather than memory or the GUI thread's time.
class PreviewDecoder : public QObject
{
    Q_OBJECT
public:
    explicit PreviewDecoder(QObject *parent = nullptr);

    // Safe from any thread. Queues the picture to be decoded at about the
    // wanted size (the items scale the rest), replacing a picture that is
    // still waiting.
    void submit(const QByteArray &picture, const QSize &wanted);

signals:
    // A picture decoded; emitted on the decoder's thread.
    void decoded(const QImage &frame);
    // A picture refused (not JPEG, too large, cut short, undecodable); the
    // reason is logged here. Emitted on the decoder's thread.
    void refused();

private:
    // Runs queued on the decoder's thread.
    void decodeWaiting();

    QMutex m_lock;
    // Under m_lock: the picture waiting, and whether a call of
    // decodeWaiting() is already queued for it.
    QByteArray m_waiting;
    QSize m_waitingWanted;
    bool m_decodeQueued = false;
};

#endif
