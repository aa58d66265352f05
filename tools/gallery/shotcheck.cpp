/*
 * Judges an image blank when every pixel equals the top-left one.
 */
#include "shotcheck.h"

#include <QImage>

bool ShotCheck::isBlank(const QImage &image)
{
    if (image.isNull())
        return true;
    // The conversion lets each row be read as QRgb words, whatever the grab's format.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (line[x] != first)
                return false;
        }
    }
    return true;
}
