#ifndef ARTWORKPALETTE_H
#define ARTWORKPALETTE_H

#include <QHash>
#include <QString>
#include <QStringList>

// The one list of named colours the pictures and the screens draw with:
// "<name> #rrggbb" per line, or "<name> #aarrggbb" (Qt's notation) for a
// translucent colour, which only screens can use; "#" at the start of a line
// for a comment. A name starts with a lower-case letter because every name is
// also a property of the screens' Theme.
class ArtworkPalette
{
public:
    // Replaces the content with the file's; false with "file:line: reason" in
    // *error on a malformed line, a repeated name or an unreadable file.
    bool load(const QString &path, QString *error);

    bool contains(const QString &name) const;
    // "#rrggbb" or "#aarrggbb", or an empty string for an unknown name.
    QString colour(const QString &name) const;
    static bool isTranslucent(const QString &colour);
    // In the file's order.
    QStringList names() const;

private:
    QHash<QString, QString> m_colours;
    QStringList m_names;
};

#endif
