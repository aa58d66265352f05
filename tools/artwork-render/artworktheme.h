#ifndef ARTWORKTHEME_H
#define ARTWORKTHEME_H

#include <QByteArray>
#include <QString>

class ArtworkPalette;

// The palette's other homes, written at build time so that the palette stays
// the only place a colour is defined: the screens' Theme singleton, the C++
// constants of the program's own drawing code, and the compact model's style
// sheets filled in from templates.
namespace ArtworkTheme {

// A QML singleton with one read-only colour property per palette name, in
// the palette's order, so that a screen names a colour exactly as a picture
// does.
QByteArray qml(const ArtworkPalette &palette);

// A C++ header with one QRgb constant (alpha included) per palette name in
// namespace Palette, in the palette's order.
QByteArray cppHeader(const ArtworkPalette &palette);

// `text` with every @name@ replaced by the palette's colour, "#rrggbb" or
// "#aarrggbb" as Qt's style sheets read them; false with the reason in
// *error at a name the palette lacks.
bool fill(const ArtworkPalette &palette, const QByteArray &text, QByteArray *out, QString *error);

} // namespace ArtworkTheme

#endif
