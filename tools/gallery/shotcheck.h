#ifndef SHOTCHECK_H
#define SHOTCHECK_H

class QImage;

namespace ShotCheck {

// True when every pixel of the image has the same colour (or the image is
// empty): a screen that failed to load, or a window grabbed before painting.
bool isBlank(const QImage &image);

} // namespace ShotCheck

#endif
