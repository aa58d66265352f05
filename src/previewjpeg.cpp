#include "previewjpeg.h"

#include <QBuffer>
#include <QImageReader>

namespace PreviewJpeg {

namespace {
// JPEG decoders shrink by 1/2, 1/4 and 1/8 while decoding.
const int kLargestDecodeDenominator = 8;

bool hasMarker(const QByteArray &picture, int at, char marker)
{
    return at >= 0 && at + 1 < picture.size() && picture.at(at) == char(0xFF) && picture.at(at + 1) == marker;
}

// Where the picture's data ends: hardware encoders may pad a picture with
// zero or 0xFF bytes after its end-of-image marker (to a word or a line of
// their own), which is no sign of a picture cut short.
int endOfData(const QByteArray &picture)
{
    int end = picture.size();
    while (end > 0 && (picture.at(end - 1) == char(0x00) || picture.at(end - 1) == char(0xFF)))
        --end;
    return end;
}

void report(Outcome *outcome, Outcome value)
{
    if (outcome)
        *outcome = value;
}
} // namespace

const char *describe(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Decoded:
        return "decoded";
    case Outcome::NotJpeg:
        return "not a JPEG picture";
    case Outcome::CutShort:
        return "JPEG picture cut short";
    case Outcome::TooLarge:
        return "JPEG picture larger than the preview takes";
    case Outcome::Undecodable:
        return "undecodable JPEG picture";
    }
    return "";
}

QImage decode(const QByteArray &picture, const QSize &wanted, Outcome *outcome)
{
    if (!hasMarker(picture, 0, char(0xD8))) {
        report(outcome, Outcome::NotJpeg);
        return QImage();
    }
    if (!hasMarker(picture, endOfData(picture) - 2, char(0xD9))) {
        report(outcome, Outcome::CutShort);
        return QImage();
    }

    QBuffer buffer;
    buffer.setData(picture);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QByteArrayLiteral("jpeg"));
    reader.setAutoDetectImageFormat(false);
    // Reads the header only: no pixel memory is taken before the check.
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty()) {
        report(outcome, Outcome::Undecodable);
        return QImage();
    }
    if (full.width() > kMaxWidth || full.height() > kMaxHeight) {
        report(outcome, Outcome::TooLarge);
        return QImage();
    }

    // A 1080p picture shown at 960x540 decodes straight to half its size for
    // about a third of a full decode and needs no scaling after. The smallest
    // fraction that still covers the wanted size is asked for, so the decoder
    // never scales on its own (it would smooth, which costs more than the
    // whole decode).
    QSize decoded = full;
    for (int denominator = 2; denominator <= kLargestDecodeDenominator; denominator *= 2) {
        const QSize fraction(full.width() / denominator, full.height() / denominator);
        if (fraction.width() < wanted.width() || fraction.height() < wanted.height())
            break;
        decoded = fraction;
    }
    if (decoded != full)
        reader.setScaledSize(decoded);
    QImage image = reader.read();
    report(outcome, image.isNull() ? Outcome::Undecodable : Outcome::Decoded);
    return image;
}

} // namespace PreviewJpeg
