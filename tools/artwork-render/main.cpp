// artwork-render <artwork dir> <output dir>
// artwork-render --theme <artwork dir> <Theme.qml>
// artwork-render --header <artwork dir> <palette.h>
// artwork-render --fill <artwork dir> <template> <output>
//
// Renders every picture of <artwork dir>/manifest.txt, coloured from
// <artwork dir>/palette.txt, into <output dir>/<resource path>: a PNG, or a
// GIF animation of several sources. The other forms write the palette
// elsewhere instead: as the screens' Theme singleton (--theme), as C++
// constants (--header), or into a copy of a template whose @name@ tokens
// become colours (--fill, for the compact model's forms). Messages name
// the file and line at fault; the exit status is 1 on the first fault, so a
// build that runs it stops there.

#include "artworkmanifest.h"
#include "artworkpalette.h"
#include "artworkrenderer.h"
#include "artworktheme.h"
#include "gifwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "artwork-render: %s\n", qUtf8Printable(message));
    return 1;
}

bool loadPalette(const QString &artworkDir, ArtworkPalette *palette, QString *error)
{
    return palette->load(QDir(artworkDir).filePath(QStringLiteral("palette.txt")), error);
}

int writeFile(const QString &target, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(target).path()))
        return fail(QStringLiteral("cannot write %1").arg(target));
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return fail(QStringLiteral("cannot write %1").arg(target));
    return 0;
}

int writeGenerated(const QStringList &arguments)
{
    QString error;
    ArtworkPalette palette;
    if (!loadPalette(arguments.at(2), &palette, &error))
        return fail(error);
    const QString mode = arguments.at(1);
    if (mode == QLatin1String("--theme"))
        return writeFile(arguments.at(3), ArtworkTheme::qml(palette));
    if (mode == QLatin1String("--header"))
        return writeFile(arguments.at(3), ArtworkTheme::cppHeader(palette));
    QFile source(arguments.at(3));
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: cannot read: %2").arg(arguments.at(3), source.errorString()));
    QByteArray filled;
    if (!ArtworkTheme::fill(palette, source.readAll(), &filled, &error))
        return fail(QStringLiteral("%1: %2").arg(arguments.at(3), error));
    return writeFile(arguments.at(4), filled);
}

} // namespace

int main(int argc, char *argv[])
{
    // Rendering needs no display; the offscreen platform keeps the tool usable
    // on build machines without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const bool generates = (arguments.size() == 4
                            && (arguments.at(1) == QLatin1String("--theme") || arguments.at(1) == QLatin1String("--header")))
        || (arguments.size() == 5 && arguments.at(1) == QLatin1String("--fill"));
    if (generates)
        return writeGenerated(arguments);
    if (arguments.size() != 3)
        return fail(QStringLiteral("usage: artwork-render <artwork dir> <output dir>\n"
                                   "       artwork-render --theme <artwork dir> <Theme.qml>\n"
                                   "       artwork-render --header <artwork dir> <palette.h>\n"
                                   "       artwork-render --fill <artwork dir> <template> <output>"));
    const QDir artworkDir(arguments.at(1));
    const QDir outputDir(arguments.at(2));

    QString error;
    ArtworkPalette palette;
    if (!palette.load(artworkDir.filePath(QStringLiteral("palette.txt")), &error))
        return fail(error);
    ArtworkManifest manifest;
    const QString manifestPath = artworkDir.filePath(QStringLiteral("manifest.txt"));
    if (!manifest.load(manifestPath, artworkDir.path(), palette, &error))
        return fail(error);

    const ArtworkRenderer renderer(palette);
    for (const ArtworkEntry &entry : manifest.entries()) {
        QVector<QImage> frames;
        for (const QString &sourceName : entry.sources) {
            const QString where = QStringLiteral("%1:%2: %3").arg(manifestPath).arg(entry.line).arg(sourceName);
            QFile source(artworkDir.filePath(sourceName));
            if (!source.open(QIODevice::ReadOnly))
                return fail(QStringLiteral("%1: cannot read: %2").arg(where, source.errorString()));
            QByteArray svg;
            if (!renderer.substitute(source.readAll(), entry.state, &svg, &error))
                return fail(QStringLiteral("%1: %2").arg(where, error));
            const QImage image = renderer.render(svg, entry.size, &error);
            if (image.isNull())
                return fail(QStringLiteral("%1: %2").arg(where, error));
            frames.append(image);
        }

        const QString where = QStringLiteral("%1:%2").arg(manifestPath).arg(entry.line);
        const QString target = outputDir.filePath(entry.resourcePath);
        if (!QDir().mkpath(QFileInfo(target).path()))
            return fail(QStringLiteral("%1: cannot write %2").arg(where, target));
        if (entry.isAnimation()) {
            QFile file(target);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                || file.write(GifWriter::encode(frames, entry.frameMs)) <= 0)
                return fail(QStringLiteral("%1: cannot write %2").arg(where, target));
        } else if (!frames.first().save(target, "PNG")) {
            return fail(QStringLiteral("%1: cannot write %2").arg(where, target));
        }
    }
    return 0;
}
