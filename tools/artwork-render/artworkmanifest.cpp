/*
 * Reads the manifest line by line into ArtworkEntry records and checks each line against the
 * palette and the artwork folder before keeping it. Each line that is neither blank nor a comment
 * is split by splitFields. For a ".gif" first field, the trailing "<N>ms" field is taken off
 * first. The remaining three or four fields are then checked in order: resource path, sources,
 * size, optional state. A set of accepted paths catches duplicates, and the first faulty line ends
 * the load with its reason.
 */
#include "artworkmanifest.h"

#include "artworkpalette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

// Caps each side of a picture at 4096 pixels in the size check of load.
constexpr int kMaxSide = 4096;
// The format counts a frame's time in hundredths of a second in 16 bits.
constexpr int kMaxFrameMs = 655350;

// Rejects an empty path, a leading "/", any backslash, and any empty, "." or ".." part, so
// "a/b.png" passes while "a//b.png", "./b.png" and "../b.png" fail.
bool isSafeRelativePath(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

// Splits one line into fields; false on an unterminated quote.
bool splitFields(const QString &line, QStringList *fields)
{
    // Clearing first means the caller's list never keeps fields from an earlier line.
    fields->clear();
    int i = 0;
    const int n = line.size();
    while (i < n) {
        if (line.at(i).isSpace()) {
            ++i;
            continue;
        }
        // A quoted field runs to the next double quote with no escape, so it cannot hold a quote;
        // text right after the closing quote starts a new field, so "a b"c gives the fields a b
        // and c.
        if (line.at(i) == QLatin1Char('"')) {
            const int end = line.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0)
                return false;
            fields->append(line.mid(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // An unquoted field ends only at white space, so a quote inside it stays text: a"b is one
        // field.
        int end = i;
        while (end < n && !line.at(end).isSpace())
            ++end;
        fields->append(line.mid(i, end - i));
        i = end;
    }
    return true;
}

} // namespace

bool ArtworkManifest::load(const QString &path, const QString &artworkDir, const ArtworkPalette &palette,
                           QString *error)
{
    // Because of this clear, a failed load leaves only the entries accepted before the faulty
    // line.
    m_entries.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: cannot read: %2").arg(path, file.errorString());
        return false;
    }
    // The digit limits keep toInt far from overflow; the real ranges are checked after conversion,
    // so "0x5" matches here and fails there.
    static const QRegularExpression sizePattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    static const QRegularExpression frameTimePattern(QStringLiteral("^([0-9]{1,6})ms$"));
    const QDir dir(artworkDir);
    QSet<QString> seen;
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        // Trimming makes indented comments and lines holding only spaces count as skippable.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Each check can end the load with one "return fail(...)", which writes "path:line:
        // reason" and yields false.
        auto fail = [&](const QString &reason) {
            *error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(reason);
            return false;
        };
        QStringList fields;
        if (!splitFields(line, &fields))
            return fail(QStringLiteral("unterminated double quote"));
        ArtworkEntry entry;
        entry.line = lineNumber;
        entry.resourcePath = fields.value(0);
        // Only the exact lower-case ".gif" suffix marks an animation; a ".GIF" line then fails the
        // ".png" test below.
        const bool animation = entry.resourcePath.endsWith(QLatin1String(".gif"));
        if (animation) {
            // The trimmed line is non-empty and does not start with white space, so fields has at
            // least one entry and last() is valid; a lone "x.gif" is caught by the size test.
            const QRegularExpressionMatch frameTime = frameTimePattern.match(fields.last());
            if (fields.size() < 2 || !frameTime.hasMatch())
                return fail(QStringLiteral("an animation ends in its frame time, \"<N>ms\""));
            entry.frameMs = frameTime.captured(1).toInt();
            if (entry.frameMs < 10 || entry.frameMs > kMaxFrameMs)
                return fail(QStringLiteral("frame time \"%1\" is not between 10 and %2 ms")
                                .arg(fields.last())
                                .arg(kMaxFrameMs));
            // With the frame time gone, an animation line has the same three or four fields as a
            // picture line, so the checks below serve both.
            fields.removeLast();
        }
        if (fields.size() < 3 || fields.size() > 4)
            return fail(QStringLiteral("expected <resource path> <svg source> <W>x<H> [<state>], got %1 fields")
                            .arg(fields.size()));

        if (!isSafeRelativePath(entry.resourcePath)
            || !(animation || entry.resourcePath.endsWith(QLatin1String(".png"))))
            return fail(
                QStringLiteral("resource path \"%1\" is not a relative .png or .gif path").arg(entry.resourcePath));
        if (!animation && fields.at(1).contains(QLatin1Char('+')))
            return fail(QStringLiteral("only a .gif animation has several sources"));
        // "a.svg+b.svg" gives two frames in that order; an empty part, as in "a.svg++b.svg", fails
        // the path check below.
        entry.sources = animation ? fields.at(1).split(QLatin1Char('+')) : QStringList{fields.at(1)};
        for (const QString &source : qAsConst(entry.sources)) {
            if (!isSafeRelativePath(source) || !source.endsWith(QLatin1String(".svg")))
                return fail(QStringLiteral("source \"%1\" is not a relative .svg path").arg(source));
            // Existence is tested against artworkDir, the same folder the sources are later read
            // from.
            if (!QFileInfo(dir.filePath(source)).isFile())
                return fail(QStringLiteral("source \"%1\" not found in %2").arg(source, dir.path()));
        }
        // On a failed match, captured() gives an empty string and toInt() gives 0, so reading
        // width and height before hasMatch is tested does no harm; "0x10" and "4097x10" both fail.
        const QRegularExpressionMatch size = sizePattern.match(fields.at(2));
        const int width = size.captured(1).toInt();
        const int height = size.captured(2).toInt();
        if (!size.hasMatch() || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
            return fail(QStringLiteral("size \"%1\" is not <W>x<H> between 1 and %2").arg(fields.at(2)).arg(kMaxSide));
        entry.size = QSize(width, height);
        if (fields.size() == 4) {
            entry.state = fields.at(3);
            if (!palette.contains(entry.state))
                return fail(QStringLiteral("state \"%1\" is not a palette colour").arg(entry.state));
        }
        // The duplicate test comes last, so a repeated path is reported only on an otherwise valid
        // line.
        if (seen.contains(entry.resourcePath))
            return fail(QStringLiteral("resource path \"%1\" is listed twice").arg(entry.resourcePath));
        seen.insert(entry.resourcePath);
        m_entries.append(entry);
    }
    return true;
}

// load sets frameMs, to at least 10, only on ".gif" lines, so a zero means a still picture.
bool ArtworkEntry::isAnimation() const
{
    return frameMs > 0;
}

const QVector<ArtworkEntry> &ArtworkManifest::entries() const
{
    return m_entries;
}
