#ifndef TESTPATTERN_H
#define TESTPATTERN_H

#include <QByteArray>
#include <QImage>
#include <QSize>

// A moving test picture: colour bars that scroll, a bouncing box and a clock
// with the picture number, so a frozen or stuttering preview shows at a glance.
class TestPattern
{
public:
    explicit TestPattern(const QSize &size);

    QImage render(quint64 pictureNumber) const;
    // The same picture as JPEG at the given quality (0 to 100).
    QByteArray renderJpeg(quint64 pictureNumber, int quality) const;

private:
    QSize m_size;
};

#endif
