// How many preview pictures the player delivers when a sender replays
// pre-encoded 1920x1080 JPEG pictures at a fixed rate over loopback, each
// picture sent as one burst of datagrams as the multiviewer sends it.
//
// Each rate runs twice: once with the socket's receive buffer set back to the
// system's default (the baseline, as the player was before it asked for a
// larger one), once with the buffer the player asks for. The receiving
// side's CPU (the process less the sending thread) is given as a share of one
// core and against decoding the same pictures whole. Datagrams the system
// dropped for want of buffer are counted apart, so a loss from a full buffer
// and a picture the player skipped because it fell behind (the newest
// picture wins) can be told apart. Goal: at 60 pictures/s at least 99 %
// delivered.
//
// Last, the demo's stream (960x540 at 25 pictures/s) on a shown window of
// that size, painted: goal under 25 % of one core.
//
// Sends only to 127.0.0.1.
#include "playermcastjpeg.h"
#include "scratchsysroot.h"
#include "previewdatagram.h"
#include "previewpictures.h"
#include "previewreplayer.h"
#include "threadcputime.h"
#include "videoitem.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QUdpSocket>

#include <cstdio>

namespace {
const QSize kPictureSize(1920, 1080);
const int kPictureCount = 8;
const int kSecondsPerRun = 10;
const double kGoalShare = 0.99;
const QSize kWindowPictureSize(960, 540);
const double kWindowRate = 25.0;
const double kWindowGoalShare = 0.25;

int readProcInt(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
}

struct RunResult {
    int sent = 0;
    quint64 delivered = 0;
    int granted = 0;
    qint64 datagramsDropped = 0;
    double cpuShare = 0;
    double cpuPerPictureMs = 0;
};

// Datagrams the system dropped for the socket on this loopback port because
// its receive buffer was full (last column of /proc/net/udp); -1 when unknown.
qint64 datagramsDroppedAt(quint16 port)
{
    QFile table(QStringLiteral("/proc/net/udp"));
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray local = "0100007F:" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 2 && fields.at(1) == local)
            return fields.last().toLongLong();
    }
    return -1;
}

// Replays the pictures at the rate to a player feeding a 960x540 item. With a
// window, the item is in it and every frame is painted as on the panel's
// preview window; without one, frames stop at the item's queue. The CPU is
// the whole process's, less the sending thread's.
RunResult runOnce(const QList<QByteArray> &pictures, double rate, bool systemDefaultBuffer,
                  QQuickWindow *window = nullptr)
{
    const quint16 port = PreviewReplayer::freeLoopbackPort();
    PlayerMCastJpeg player(nullptr, port);
    auto *socket = player.findChild<QUdpSocket *>();
    if (systemDefaultBuffer) {
        // What the socket had before the player asked: the system's default
        // (Linux doubles the size set, so half of it is set).
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption,
                                readProcInt("/proc/sys/net/core/rmem_default") / 2);
    }
    // The preview window's item: each frame is shown at its size.
    VideoItem item(window ? window->contentItem() : nullptr);
    item.setSize(QSizeF(960, 540));
    item.setPlayerCtl(&player);

    RunResult result;
    result.sent = int(rate * kSecondsPerRun);
    PreviewReplayer replayer(pictures, port, rate, result.sent);
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = ThreadCpuTime::processMs() / 1000.0;
    replayer.start();
    // The player works from the event loop, as on the panel; once the
    // replay ends the last picture gets a moment to come through.
    replayer.runUntilSent(300);
    const double cpu = ThreadCpuTime::processMs() / 1000.0 - cpuStart - replayer.cpuSeconds();
    result.delivered = player.deliveredPictures();
    result.granted = socket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
    result.datagramsDropped = datagramsDroppedAt(port);
    result.cpuShare = cpu / (wall.elapsed() / 1000.0);
    result.cpuPerPictureMs = result.delivered ? cpu * 1000.0 / double(result.delivered) : 0;
    return result;
}

double decodeAloneMs(const QList<QByteArray> &pictures)
{
    const int rounds = 5;
    const double start = ThreadCpuTime::nowMs() / 1000.0;
    int decoded = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const QByteArray &jpeg : pictures)
            decoded += QImage::fromData(jpeg).isNull() ? 0 : 1;
    }
    return decoded ? (ThreadCpuTime::nowMs() / 1000.0 - start) * 1000.0 / decoded : 0;
}
} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // The player receives on loopback and joins no group.
    qputenv("PANEL_PREVIEW_GROUP", "127.0.0.1");
    QGuiApplication app(argc, argv);
    // The player logs what buffer it got; the log goes to a scratch device root.
    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();

    QList<QByteArray> pictures;
    qint64 totalBytes = 0;
    for (int i = 0; i < kPictureCount; ++i) {
        pictures << PreviewPictures::makeJpeg(kPictureSize, i);
        totalBytes += pictures.last().size();
    }
    const double decodeMs = decodeAloneMs(pictures);
    std::printf("preview delivery: %d pictures of %dx%d JPEG replayed over loopback, %.0f KiB average, "
                "%d-byte chunks, one burst per picture, %d s per run\n",
                kPictureCount, kPictureSize.width(), kPictureSize.height(), totalBytes / 1024.0 / kPictureCount,
                PreviewReplayer::kChunkSize, kSecondsPerRun);
    std::printf("  decode alone: %.1f ms CPU per picture (baseline for the CPU ratios)\n", decodeMs);
    std::printf("  system receive buffer default %d bytes, cap %d bytes\n",
                readProcInt("/proc/sys/net/core/rmem_default"), readProcInt("/proc/sys/net/core/rmem_max"));
    std::fflush(stdout);

    bool goalMet = true;
    for (const double rate : {25.0, 60.0}) {
        for (const bool systemDefault : {true, false}) {
            const RunResult result = runOnce(pictures, rate, systemDefault);
            const double share = result.sent ? double(result.delivered) / result.sent : 0;
            std::printf("  %3.0f pictures/s, %s buffer (%d bytes): delivered %4llu of %4d (%5.1f %%), %lld datagrams "
                        "dropped by the system; receiving %4.1f %% of one core, %.2fx decode alone per "
                        "picture\n",
                        rate, systemDefault ? "system default" : "player's", result.granted,
                        static_cast<unsigned long long>(result.delivered), result.sent, share * 100.0,
                        static_cast<long long>(result.datagramsDropped), result.cpuShare * 100.0,
                        decodeMs > 0 ? result.cpuPerPictureMs / decodeMs : 0.0);
            std::fflush(stdout);
            if (!systemDefault && rate >= 60.0 && share < kGoalShare)
                goalMet = false;
        }
    }
    std::printf("  goal: at 60 pictures/s at least %.0f %% delivered with the player's buffer: %s\n", kGoalShare * 100,
                goalMet ? "ok" : "BELOW GOAL");

    // The demo's stream on the preview window: 960x540 pictures at 25/s,
    // received, decoded and painted in a shown 960x540 window.
    QList<QByteArray> windowPictures;
    for (int i = 0; i < kPictureCount; ++i)
        windowPictures << PreviewPictures::makeJpeg(kWindowPictureSize, i);
    QQuickWindow window;
    window.resize(kWindowPictureSize);
    window.show();
    const RunResult shown = runOnce(windowPictures, kWindowRate, false, &window);
    const bool windowGoalMet = shown.cpuShare < kWindowGoalShare;
    std::printf("  %.0f pictures/s of %dx%d on a shown %dx%d window: delivered %llu of %d, %.1f %% of one core "
                "(goal < %.0f %%): %s\n",
                kWindowRate, kWindowPictureSize.width(), kWindowPictureSize.height(), kWindowPictureSize.width(),
                kWindowPictureSize.height(), static_cast<unsigned long long>(shown.delivered), shown.sent,
                shown.cpuShare * 100.0, kWindowGoalShare * 100.0, windowGoalMet ? "ok" : "ABOVE GOAL");
    return goalMet && windowGoalMet ? 0 : 1;
}
