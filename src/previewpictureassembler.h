#ifndef PREVIEWPICTUREASSEMBLER_H
#define PREVIEWPICTUREASSEMBLER_H

#include <QByteArray>
#include <QtGlobal>

// Puts the preview pictures back together from their datagrams. A new
// sequence number starts a new picture; its chunks must then arrive in
// order, each at the offset where the previous one ended. Anything else
// (a reordered, duplicate or foreign chunk) is dropped, which loses the rest
// of that picture.
class PreviewPictureAssembler
{
public:
    // Bound on the picture size a datagram may announce. The size comes from
    // the network and sizes the picture buffer; a preview JPEG stays far below.
    static constexpr qint32 kMaxPictureSize = 4 * 1024 * 1024;

    // Takes one whole datagram; true when it completed the current picture.
    // Datagrams shorter than the header, announcing a size outside
    // 0..kMaxPictureSize or carrying more bytes than the announced size
    // leaves room for are dropped without touching the state.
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
    quint32 m_lastSequence = 0xFFFFFFFFu;
    QByteArray m_picture;
    qint64 m_filled = 0;
};

#endif
