#include "imagepathscanner.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kImageSuffix = QStringLiteral("\\.(?:png|jpe?g|gif|svg|bmp|webp)");

} // namespace

QVector<ImagePathScanner::Found> ImagePathScanner::scan(const QString &text, const QString &documentDir)
{
    // An absolute resource path ends where a quote, bracket or line does;
    // names may contain spaces ("TARNIS LOGO.png").
    static const QRegularExpression absolute(QStringLiteral("(?:qrc)?:/((?:[^\"'()<>\\n:])*?)(") + kImageSuffix
                                             + QStringLiteral(")(?=[\"')<\\s]|$)"));
    // A literal resource folder or name stem that the code completes: followed
    // by a concatenation or an argument substitution.
    static const QRegularExpression built(
        QStringLiteral("[\"'](?:qrc)?:/([^\"'\\n]*)[\"']\\s*(?:\\+|\\.arg\\()|[\"'](?:qrc)?:/([^\"'\\n]*%\\d[^\"'\\n]*)[\"']"));
    // A literal picture folder, completed by code on another line.
    static const QRegularExpression folder(QStringLiteral("[\"'](?:qrc)?:/([^\"'\\n]*/)[\"']"));
    static const QRegularExpression imageLike(QStringLiteral("(^|/)image/|") + kImageSuffix);
    static const QRegularExpression relative(QStringLiteral("[\"']([A-Za-z0-9_.][^\"':\\n]*") + kImageSuffix
                                             + QStringLiteral(")[\"']"));

    QVector<Found> found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        QRegularExpressionMatchIterator it = absolute.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            found.append({match.captured(1) + match.captured(2), i + 1, false});
        }
        it = built.globalMatch(line);
        bool builds = false;
        while (it.hasNext()) {
            builds = true;
            const QRegularExpressionMatch match = it.next();
            const QString part = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
            // Only picture paths matter here, not other built resource names.
            if (!imageLike.match(part).hasMatch())
                continue;
            found.append({part, i + 1, true});
        }
        if (documentDir.isNull())
            continue;
        it = folder.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            if (!builds && imageLike.match(match.captured(1)).hasMatch())
                found.append({match.captured(1), i + 1, true});
        }
        // A bare file name is the ending of a path joined at run time more
        // often than a name relative to the document; it cannot be checked.
        it = relative.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const QString name = match.captured(1);
            if (!name.contains(QLatin1Char('/'))) {
                found.append({name, i + 1, true});
                continue;
            }
            const QString path = QDir::cleanPath(documentDir + QLatin1Char('/') + name);
            found.append({path.startsWith(QLatin1Char('/')) ? path.mid(1) : path, i + 1, false});
        }
    }
    return found;
}
