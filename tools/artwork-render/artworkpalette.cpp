/*
 * Parses the palette file into a name-to-colour hash plus a list that keeps the file's order. load
 * must succeed before contains, colour or names mean anything. Colours are stored in lower case,
 * and since every stored value has seven or nine characters, isTranslucent can tell them apart by
 * length alone.
 */
#include "artworkpalette.h"

#include <QFile>
#include <QRegularExpression>

bool ArtworkPalette::load(const QString &path, QString *error)
{
    m_colours.clear();
    m_names.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: cannot read: %2").arg(path, file.errorString());
        return false;
    }
    // Two optional hex digits may come before the six, so "#80ff0000" and "#ff0000" match while
    // "#fff" does not; the closing \s*$ rejects any text after the colour.
    static const QRegularExpression entry(QStringLiteral("^([a-z][A-Za-z0-9_]*)\\s+(#(?:[0-9a-fA-F]{2})?[0-9a-fA-F]{6})\\s*$"));
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch()) {
            *error = QStringLiteral("%1:%2: expected \"<name> #rrggbb\" or \"<name> #aarrggbb\", the name with a "
                                    "lower-case initial, got \"%3\"")
                         .arg(path)
                         .arg(lineNumber)
                         .arg(line);
            return false;
        }
        // Testing before inserting keeps m_names and m_colours holding the same names, each once.
        if (m_colours.contains(match.captured(1))) {
            *error = QStringLiteral("%1:%2: colour \"%3\" is defined twice").arg(path).arg(lineNumber).arg(match.captured(1));
            return false;
        }
        m_colours.insert(match.captured(1), match.captured(2).toLower());
        m_names.append(match.captured(1));
    }
    return true;
}

bool ArtworkPalette::contains(const QString &name) const
{
    return m_colours.contains(name);
}

QString ArtworkPalette::colour(const QString &name) const
{
    return m_colours.value(name);
}

bool ArtworkPalette::isTranslucent(const QString &colour)
{
    // Nine characters are "#" plus eight digits; this holds for any value colour() returns, while
    // an unknown name's empty string counts as opaque.
    return colour.size() == 9;
}

QStringList ArtworkPalette::names() const
{
    return m_names;
}
