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
        // Bare names on a line that builds a path are its endings, not
        // names relative to the document.
        if (documentDir.isNull() || builds)
            continue;
        it = relative.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const QString path = QDir::cleanPath(documentDir + QLatin1Char('/') + match.captured(1));
            found.append({path.startsWith(QLatin1Char('/')) ? path.mid(1) : path, i + 1, false});
        }
    }
    return found;
}
