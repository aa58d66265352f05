#ifndef ARTWORKPALETTE_H
#define ARTWORKPALETTE_H

#include <QHash>
#include <QString>

// The one list of named colours every picture draws with: "<name> #rrggbb"
// per line, "#" at the start of a line for a comment.
class ArtworkPalette
{
public:
    // Replaces the content with the file's; false with "file:line: reason" in
    // *error on a malformed line, a repeated name or an unreadable file.
    bool load(const QString &path, QString *error);

    bool contains(const QString &name) const;
    // "#rrggbb", or an empty string for an unknown name.
    QString colour(const QString &name) const;

private:
    QHash<QString, QString> m_colours;
};

#endif
