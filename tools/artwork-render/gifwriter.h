#ifndef GIFWRITER_H
#define GIFWRITER_H

#include <QByteArray>
#include <QImage>
#include <QVector>

// Writes frames of one size as a looping GIF animation (Qt reads GIF but
// writes none). GIF keeps one bit of transparency and at most 256 colours:
// a pixel less than half opaque becomes transparent, the others keep their
// colour, and a picture with more than 255 colours loses low colour bits
// until it fits. Artwork drawn from the palette stays well inside that.
class GifWriter
{
public:
    // Every frame shows for frameMs (rounded to the format's 10 ms steps).
    // An empty result when there are no frames or their sizes differ, or a
    // side is outside 1 to 65535.
    static QByteArray encode(const QVector<QImage> &frames, int frameMs);
};

#endif
