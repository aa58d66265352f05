#ifndef ARTWORKTHEME_H
#define ARTWORKTHEME_H

#include <QByteArray>

class ArtworkPalette;

// The screens' side of the palette: a QML singleton with one read-only colour
// property per palette name, in the palette's order, so that a screen names a
// colour exactly as a picture does and the palette stays its only home.
namespace ArtworkTheme {

QByteArray qml(const ArtworkPalette &palette);

} // namespace ArtworkTheme

#endif
