#ifndef PREVIEWPICTUREASSEMBLER_H
#define PREVIEWPICTUREASSEMBLER_H

#include <QByteArray>
#include <QHostAddress>
#include <QtGlobal>

// Puts the preview pictures back together from their datagrams. A new
// sequence number starts a new picture; its chunks must then arrive in
// order, each at the offset where the previous one ended. Anything else
// (a reordered or duplicate chunk) is dropped, which loses the rest of that
// picture.
//
// The stream has one source at a time, told by its address and port: the
// first sender heard. Datagrams from any other sender are dropped while the
// source keeps sending, so another host on the network can neither break a
// picture in progress nor slip its own pictures in between. The source keeps
// the stream past a completed picture, not just to its end: otherwise a
// host sending one datagram right after each picture's last chunk would own
// every next picture, and the real source would show nothing. A source
// heard of no more for kSourceSilenceMs has stopped or restarted (on another
// port); the next sender heard then becomes the source and starts afresh.
class PreviewPictureAssembler
{
public:
    // Bound on the picture size a datagram may announce. The size comes from
    // the network and sizes the picture buffer; a preview JPEG stays far below.
    static constexpr qint32 kMaxPictureSize = 4 * 1024 * 1024;
    // Silence after which the source is given up. The multiviewer sends 25
    // or more pictures a second, so a second without one is no gap in its
    // stream; a restarted multiviewer shows again after at most this long.
    static constexpr qint64 kSourceSilenceMs = 1000;

    // Where a datagram came from.
    struct Sender {
        QHostAddress address;
        quint16 port = 0;
    };

    // Takes one whole datagram from the sender, arriving at nowMs on a
    // monotonic clock; true when it completed the current picture.
    // Datagrams shorter than the header, announcing a size outside
    // 0..kMaxPictureSize or carrying more bytes than the announced size
    // leaves room for are dropped without touching the state; so are
    // datagrams from a sender other than the source while it is not silent.
    bool addDatagram(const char *data, qint64 size, const Sender &sender, qint64 nowMs);
    // The same for a stream with one sender, which is never silent.
    bool addDatagram(const char *data, qint64 size);

    // True once every byte of the current picture has arrived. The picture
    // stays complete until a datagram with a new sequence arrives or it is taken.
    bool hasCompletePicture() const;
    const QByteArray &picture() const;
    // Hands the complete picture over (empty when there is none), so that the
    // first chunk of the next picture cannot discard it; later chunks of the
    // same sequence are then dropped.
    QByteArray takePicture();

private:
    // True when the sender is the source, or becomes it: there is none yet,
    // or the source has been silent too long.
    bool acceptSender(const Sender &sender, qint64 nowMs);

    quint32 m_lastSequence = 0xFFFFFFFFu;
    QByteArray m_picture;
    qint64 m_filled = 0;
    bool m_hasSource = false;
    Sender m_source;
    qint64 m_sourceHeardMs = 0;
};

#endif
