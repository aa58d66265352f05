#ifndef ARTWORKRENDERER_H
#define ARTWORKRENDERER_H

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class ArtworkPalette;

// Turns one SVG source into the picture of one manifest line: palette tokens
// replaced by their colours, drawn at exactly the size the screen shows it.
class ArtworkRenderer
{
public:
    explicit ArtworkRenderer(const ArtworkPalette &palette);

    // Replaces every "@name@" with the palette colour of that name and
    // "@state@" with the colour of the given state. False with the reason in
    // *error on an unknown name, a translucent colour, or on "@state@" when
    // no state is given.
    bool substitute(const QByteArray &svg, const QString &state, QByteArray *out, QString *error) const;

    // Draws the SVG into a transparent image of the given size, keeping the
    // drawing's aspect ratio and centring it; a drawing that covers every
    // pixel comes back without an alpha channel. A null image with the reason
    // in *error when the SVG cannot be parsed or the SVG module reports
    // anything it cannot draw, so that a picture never silently loses a part.
    QImage render(const QByteArray &svg, const QSize &size, QString *error) const;

private:
    // Every pixel of an ARGB32 image fully covered.
    static bool isOpaque(const QImage &image);

    const ArtworkPalette &m_palette;
};

#endif
