/*
 * Draws a picture that changes with the picture number: seven colour bars over the top two thirds
 * shifting 4 pixels per picture, a black-to-white ramp below, an orange square bouncing between
 * the edges, and a dark band with the wall-clock time and the number. renderJpeg encodes that
 * image to JPEG in memory. Apart from the clock, the picture depends only on the number and the
 * size.
 */
#include "testpattern.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QImageWriter>
#include <QPainter>

namespace {
const QColor kBars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
const int kBarCount = int(sizeof(kBars) / sizeof(kBars[0]));
} // namespace

TestPattern::TestPattern(const QSize &size)
    : m_size(size)
{
}

QImage TestPattern::render(quint64 pictureNumber) const
{
    QImage image(m_size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = m_size.width();
    const int h = m_size.height();

    // At width 640 each bar is 640/7 = 91 pixels.
    const int barWidth = qMax(1, w / kBarCount);
    // The shift wraps after one full set of bars: with 91-pixel bars, picture 200 gives 800 % 637
    // = 163.
    const int shift = int((pictureNumber * 4) % quint64(barWidth * kBarCount));
    // Starting one whole set of bars left of the image means bars shifted right still cover the
    // left edge.
    for (int x = -barWidth * kBarCount; x < w; x += barWidth) {
        // Adding a full set before dividing keeps the index in 0 to 6 for negative x: x = -637
        // gives bar 0.
        const int bar = ((x + barWidth * kBarCount) / barWidth) % kBarCount;
        painter.fillRect(x + shift, 0, barWidth, h * 2 / 3, kBars[bar]);
    }
    QLinearGradient ramp(0, 0, w, 0);
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::white);
    painter.fillRect(0, h * 2 / 3, w, h - h * 2 / 3, ramp);

    // A box bouncing between the edges.
    const int box = qMax(8, h / 6);
    const int travelX = qMax(1, w - box);
    const int travelY = qMax(1, h - box);
    // A triangle wave: the position runs up to 2*travel and is folded back past travel. At 640x480
    // the box is 80 and travelX 560; picture 100 gives 700, folded to 1120 - 700 = 420.
    const int px = int((pictureNumber * 7) % quint64(2 * travelX));
    const int py = int((pictureNumber * 5) % quint64(2 * travelY));
    painter.fillRect(px < travelX ? px : 2 * travelX - px, py < travelY ? py : 2 * travelY - py, box, box,
                     QColor(255, 128, 0));

    QFont font;
    font.setPixelSize(qMax(10, h / 10));
    font.setBold(true);
    painter.setFont(font);
    const QString caption = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz"))
                            + QStringLiteral("  #") + QString::number(pictureNumber);
    // At height 480 the font is 48 pixels and the band starts at y = 160, 72 pixels high.
    const QRect textBox(0, h / 3, w, font.pixelSize() * 3 / 2);
    // Alpha 180 darkens the bars behind the caption while leaving them visible.
    painter.fillRect(textBox, QColor(0, 0, 0, 180));
    painter.setPen(Qt::white);
    painter.drawText(textBox, Qt::AlignCenter, caption);
    painter.end();
    return image;
}

QByteArray TestPattern::renderJpeg(quint64 pictureNumber, int quality) const
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(render(pictureNumber));
    return jpeg;
}
