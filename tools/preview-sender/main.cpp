/*
 * Command-line tool that streams a moving test picture as JPEG preview datagrams over UDP. main
 * checks each option into a PreviewStreamSender::Settings, and at the first bad value exits with
 * status 2 and a message on stderr. It then starts the sender, prints one summary line, and runs
 * the event loop until the sender's finished signal quits it.
 */
#include "previewdatagram.h"
#include "previewstreamsender.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>

namespace {
bool parseSize(const QString &text, QSize *size)
{
    // At most five digits per side, so the conversion cannot overflow; "960x540" gives 960 by 540,
    // while "960X540" or " 960x540" do not match.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(text);
    if (!match.hasMatch())
        return false;
    *size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    // Limits are 16x16 to 7680x4320 inclusive; a size outside them is still written to the output
    // but rejected.
    return size->width() >= 16 && size->height() >= 16 && size->width() <= 7680 && size->height() <= 4320;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "preview-sender: %s\n", qPrintable(message));
    // Status 2 marks a usage error; callers return it from main before the event loop starts.
    return 2;
}
} // namespace

int main(int argc, char *argv[])
{
    // Drawing the clock needs a GUI platform, never a window: run headless by default.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("preview-sender"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Streams a moving test picture as JPEG preview datagrams to the panel's player."));
    parser.addHelpOption();
    const QCommandLineOption addressOption(QStringLiteral("address"),
                                           QStringLiteral("Destination: a loopback address, or a multicast group."),
                                           QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Destination UDP port."),
                                        QStringLiteral("port"), QString::number(PreviewDatagram::kPort));
    const QCommandLineOption interfaceOption(QStringLiteral("interface"),
                                             QStringLiteral("Network interface for a multicast group."),
                                             QStringLiteral("name"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Picture size."),
                                        QStringLiteral("WxH"), QStringLiteral("960x540"));
    const QCommandLineOption rateOption(QStringLiteral("rate"), QStringLiteral("Pictures per second."),
                                        QStringLiteral("fps"), QStringLiteral("25"));
    const QCommandLineOption qualityOption(QStringLiteral("quality"), QStringLiteral("JPEG quality, 1 to 100."),
                                           QStringLiteral("quality"), QStringLiteral("80"));
    const QCommandLineOption chunkOption(QStringLiteral("chunk"),
                                         QStringLiteral("Picture bytes per datagram, 64 to 65000."),
                                         QStringLiteral("bytes"), QStringLiteral("1400"));
    const QCommandLineOption countOption(QStringLiteral("count"),
                                         QStringLiteral("Stop after this many pictures (0: never)."),
                                         QStringLiteral("n"), QStringLiteral("0"));
    parser.addOptions(
        {addressOption, portOption, interfaceOption, sizeOption, rateOption, qualityOption, chunkOption, countOption});
    // process handles --help and unknown options itself, printing and exiting before any value
    // here is checked.
    parser.process(app);

    PreviewStreamSender::Settings settings;
    settings.address = QHostAddress(parser.value(addressOption));
    // QHostAddress stays null for text that is not a literal address, so host names are rejected;
    // whether the address is loopback or multicast is not checked here.
    if (settings.address.isNull())
        return fail(QStringLiteral("not an address: %1").arg(parser.value(addressOption)));
    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    // toUInt accepts 0 and values above 65535, so both are rejected before the narrowing cast.
    if (!ok || port == 0 || port > 65535)
        return fail(QStringLiteral("bad port: %1").arg(parser.value(portOption)));
    settings.port = quint16(port);
    settings.interfaceName = parser.value(interfaceOption);
    if (!parseSize(parser.value(sizeOption), &settings.size))
        return fail(QStringLiteral("bad size (WxH, 16x16 to 7680x4320): %1").arg(parser.value(sizeOption)));
    settings.rate = parser.value(rateOption).toDouble(&ok);
    // The rate may be fractional, e.g. 0.5 for one picture every two seconds.
    if (!ok || settings.rate <= 0 || settings.rate > 240)
        return fail(QStringLiteral("bad rate (above 0, at most 240): %1").arg(parser.value(rateOption)));
    settings.quality = parser.value(qualityOption).toInt(&ok);
    if (!ok || settings.quality < 1 || settings.quality > 100)
        return fail(QStringLiteral("bad quality: %1").arg(parser.value(qualityOption)));
    settings.chunkSize = parser.value(chunkOption).toInt(&ok);
    if (!ok || settings.chunkSize < 64 || settings.chunkSize > 65000)
        return fail(QStringLiteral("bad chunk size: %1").arg(parser.value(chunkOption)));
    // Any unsigned value is accepted, including 0.
    settings.count = parser.value(countOption).toULongLong(&ok);
    if (!ok)
        return fail(QStringLiteral("bad count: %1").arg(parser.value(countOption)));

    PreviewStreamSender sender(settings);
    // The sender's finished signal ends the event loop and so the process.
    QObject::connect(&sender, &PreviewStreamSender::finished, &app, &QCoreApplication::quit);
    QString error;
    // The sender's own error text is printed, with the same status 2.
    if (!sender.start(&error))
        return fail(error);
    std::printf("preview-sender: %dx%d at %g pictures/s to %s:%u\n", settings.size.width(), settings.size.height(),
                settings.rate, qPrintable(settings.address.toString()), unsigned(settings.port));
    // Flushed so the line appears at once even when stdout is a pipe, which the C library fully
    // buffers.
    std::fflush(stdout);
    return app.exec();
}
