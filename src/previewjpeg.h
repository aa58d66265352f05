#ifndef PREVIEWJPEG_H
#define PREVIEWJPEG_H

#include <QByteArray>
#include <QImage>
#include <QSize>

// Decodes one preview picture, trusting nothing in it. The pictures come from
// the LAN and the panel runs as root, so only the JPEG decoder is ever
// reached (no guessing of the format from the bytes, which would open every
// image decoder of the toolkit to the network), and the size the picture
// declares is read from its header and checked before any pixel memory is
// asked for.
namespace PreviewJpeg {

// Largest picture decoded. The multiviewer card outputs at most 4K UHD
// (3840x2160); the bound leaves room for the DCI 4K raster (4096x2160) of the
// same height, so no picture the card sends is refused. At that size a full
// decode takes 35 MB of 32-bit pixels; a picture declaring more (a few
// hundred bytes can declare 65000x65000, some 16 GB) is refused unread.
const int kMaxWidth = 4096;
const int kMaxHeight = 2160;

enum class Outcome {
    Decoded,
    // Does not start with the JPEG start-of-image marker.
    NotJpeg,
    // Does not end with the end-of-image marker (padding of zero or 0xFF
    // bytes after it aside): a picture cut short decodes into a partly grey
    // frame that would be shown as if it were whole.
    CutShort,
    // Declares a size beyond kMaxWidth x kMaxHeight.
    TooLarge,
    // The JPEG decoder refused its header or its data.
    Undecodable,
};

// What an outcome means, for the log.
const char *describe(Outcome outcome);

// The picture decoded at the smallest size the JPEG decoder reaches cheaply
// (a half, quarter or eighth of its own, while decoding) that still covers
// the wanted size; the items scale the rest. A null image when refused, with
// the reason in *outcome when given.
QImage decode(const QByteArray &picture, const QSize &wanted, Outcome *outcome = nullptr);

} // namespace PreviewJpeg

#endif
