#ifndef ARTWORKMANIFEST_H
#define ARTWORKMANIFEST_H

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class ArtworkPalette;

// One picture a screen loads by a fixed resource path.
struct ArtworkEntry
{
    QString resourcePath; // relative to the resource root, e.g. "image/main_page/TARNIS LOGO.png"
    QStringList sources;  // SVG files relative to the artwork folder: one, or the frames of an animation
    QSize size;           // the pixel size the screen draws it at
    QString state;        // palette name substituted for @state@, or empty
    int frameMs = 0;      // how long each frame of an animation shows
    int line = 0;         // line in the manifest, for messages

    bool isAnimation() const;
};

// The manifest: "<resource path> <svg source> <W>x<H> [<state>]" per line,
// fields separated by white space, a field with spaces in double quotes, "#"
// at the start of a line for a comment. A ".gif" resource path is an
// animation: its source field names the frames in order, joined by "+", and
// a last field "<N>ms" says how long each frame shows.
class ArtworkManifest
{
public:
    // Reads and checks every line: field count, size, a PNG path inside the
    // resource tree, a state the palette knows, no path listed twice, and a
    // source that exists under artworkDir. Stops at the first fault with
    // "file:line: reason" in *error.
    bool load(const QString &path, const QString &artworkDir, const ArtworkPalette &palette, QString *error);

    const QVector<ArtworkEntry> &entries() const;

private:
    QVector<ArtworkEntry> m_entries;
};

#endif
