/*
 * Turns one source into a picture in two steps that callers run in order: substitute rewrites the
 * palette tokens, then render draws the result. While render runs, a process-wide Qt message
 * handler gathers warnings into a list local to render, so any complaint from the SVG module fails
 * the picture. The renderer keeps a reference to the palette, which must outlive it.
 */
#include "artworkrenderer.h"

#include "artworkpalette.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgRenderer>

namespace {

// Points at render's local list only between installing and restoring the handler; at any other
// time it is null.
QStringList *svgMessages = nullptr;
QtMessageHandler previousHandler = nullptr;

// While a list is set, warnings, critical and fatal messages are collected and not printed; debug
// and info messages, and everything outside render, go to the previous handler if there is one.
void collectSvgMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (svgMessages && type != QtDebugMsg && type != QtInfoMsg)
        svgMessages->append(message);
    else if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

ArtworkRenderer::ArtworkRenderer(const ArtworkPalette &palette)
    : m_palette(palette)
{
}

bool ArtworkRenderer::substitute(const QByteArray &svg, const QString &state, QByteArray *out,
                                 QString *error) const
{
    // A name must start with a letter, so "@@" or "@1a@" is left as plain text.
    static const QRegularExpression token(QStringLiteral("@([A-Za-z][A-Za-z0-9_]*)@"));
    const QString text = QString::fromUtf8(svg);
    QString result;
    result.reserve(text.size());
    int last = 0;
    QRegularExpressionMatchIterator it = token.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        QString colour;
        // The manifest load already checked that a given state is a palette name, so only its
        // absence is tested here.
        if (name == QLatin1String("state")) {
            if (state.isEmpty()) {
                *error = QStringLiteral("uses @state@ but its manifest line gives no state");
                return false;
            }
            colour = m_palette.colour(state);
        } else {
            colour = m_palette.colour(name);
            if (colour.isEmpty()) {
                *error = QStringLiteral("uses @%1@, which is not a palette colour").arg(name);
                return false;
            }
        }
        // SVG reads "#rrggbb" only; a picture draws translucency with its
        // opacity attributes, so the screens' translucent colours stay theirs.
        if (ArtworkPalette::isTranslucent(colour)) {
            *error = QStringLiteral("uses @%1@, a translucent colour that only screens can use").arg(name);
            return false;
        }
        // Copies the text between tokens and the colour in place of each token: fill="@ink@", with
        // ink set to #112233, becomes fill="#112233".
        result += text.midRef(last, match.capturedStart() - last);
        result += colour;
        last = match.capturedEnd();
    }
    result += text.midRef(last);
    *out = result.toUtf8();
    return true;
}

QImage ArtworkRenderer::render(const QByteArray &svg, const QSize &size, QString *error) const
{
    QStringList messages;
    // The handler goes in before the SVG is parsed and comes out after drawing, so both parse and
    // draw warnings are caught.
    svgMessages = &messages;
    previousHandler = qInstallMessageHandler(collectSvgMessage);
    QSvgRenderer renderer;
    const bool parsed = renderer.load(svg);
    // Areas the drawing leaves uncovered stay fully transparent, which isOpaque reads as not
    // opaque.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (parsed) {
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        // The painter ends with this block, so drawing is finished before the handler is restored.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }
    qInstallMessageHandler(previousHandler);
    svgMessages = nullptr;

    if (!parsed) {
        *error = QStringLiteral("not a valid SVG document");
        if (!messages.isEmpty())
            *error += QStringLiteral(": ") + messages.join(QStringLiteral("; "));
        return QImage();
    }
    // A drawing that parsed still fails if the SVG module reported anything.
    if (!messages.isEmpty()) {
        *error = messages.join(QStringLiteral("; "));
        return QImage();
    }
    // A picture without a transparent pixel is stored without an alpha
    // channel: the scene graph then draws it in its opaque pass, without
    // blending, and skips what it hides. Drawn blended, a full-screen
    // background costs a whole-window blend on every frame.
    if (isOpaque(image))
        return image.convertToFormat(QImage::Format_RGB32);
    return image;
}

bool ArtworkRenderer::isOpaque(const QImage &image)
{
    // A single pixel with alpha below 255 keeps the alpha channel.
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}
