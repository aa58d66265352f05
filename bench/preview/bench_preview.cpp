// Cost of the live preview's receive path against the JPEG decode it cannot
// avoid: reassembling 1920x1080 pictures from their datagrams and dispatching
// the decoded frame to a preview item, compared with decoding the same
// pictures alone. Goal: at most 1.05 times the decode alone.
#include "playerbase.h"
#include "previewdatagram.h"
#include "previewpictures.h"
#include "previewpictureassembler.h"
#include "threadcputime.h"
#include "videoitem.h"

#include <QGuiApplication>

#include <cstdio>
#include <sched.h>

namespace {
const QSize kPictureSize(1920, 1080);
const int kPictureCount = 12;
const int kChunkSize = 1400;
const int kRounds = 15;
} // namespace

int main(int argc, char *argv[])
{
    // Nothing is shown: it runs on a machine with no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // One core, as on the panel's busy GUI thread.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof(one), &one);

    QList<QByteArray> pictures;
    QList<QList<QByteArray>> streams;
    qint64 totalBytes = 0;
    for (int i = 0; i < kPictureCount; ++i) {
        pictures << PreviewPictures::makeJpeg(kPictureSize, i);
        streams << PreviewPictures::datagramsOf(quint32(i), pictures.last(), kChunkSize);
        totalBytes += pictures.last().size();
    }

    PlayerBase player;
    VideoItem item;
    item.setSize(kPictureSize);
    item.setPlayerCtl(&player);

    // Both paths run picture by picture, interleaved, so that load from
    // elsewhere on the machine hits them alike; the fastest round of each counts.
    QVector<double> decodeOnly;
    QVector<double> receivePath;
    int decodedCheck = 0;
    int dispatchedCheck = 0;
    PreviewPictureAssembler assembler;
    for (int round = 0; round < kRounds; ++round) {
        double decodeMs = 0;
        double receiveMs = 0;
        for (int i = 0; i < kPictureCount; ++i) {
            double start = ThreadCpuTime::nowMs();
            {
                const QImage decoded = QImage::fromData(pictures.at(i));
                decodedCheck += decoded.isNull() ? 0 : 1;
            }
            decodeMs += ThreadCpuTime::nowMs() - start;

            // Sequences differ from one picture to the next, so each starts anew.
            start = ThreadCpuTime::nowMs();
            for (const QByteArray &datagram : streams.at(i))
                assembler.addDatagram(datagram.constData(), datagram.size());
            if (assembler.hasCompletePicture()) {
                player.dispatchFrame(QImage::fromData(assembler.picture()));
                ++dispatchedCheck;
            }
            // Stands for the repaint that takes the frame off the item's queue.
            item.clearScreen();
            receiveMs += ThreadCpuTime::nowMs() - start;
        }
        decodeOnly << decodeMs;
        receivePath << receiveMs;
    }

    if (decodedCheck != kRounds * kPictureCount || dispatchedCheck != kRounds * kPictureCount) {
        std::fprintf(stderr, "bench_preview: pictures lost (decoded %d, dispatched %d)\n", decodedCheck,
                     dispatchedCheck);
        return 1;
    }

    const double baseline = ThreadCpuTime::fastest(decodeOnly);
    const double measured = ThreadCpuTime::fastest(receivePath);
    const double ratio = measured / baseline;
    std::printf("preview receive path, %d pictures of %dx%d JPEG (%.0f KiB average, %d-byte chunks), one core\n",
                kPictureCount, kPictureSize.width(), kPictureSize.height(), totalBytes / 1024.0 / kPictureCount,
                kChunkSize);
    std::printf("  decode alone:               %.1f pictures/s (baseline 1.00x)\n", kPictureCount * 1000.0 / baseline);
    std::printf("  reassemble+decode+dispatch: %.1f pictures/s (%.3fx of baseline, goal <= 1.05x) %s\n",
                kPictureCount * 1000.0 / measured, ratio, ratio <= 1.05 ? "ok" : "ABOVE GOAL");
    return ratio <= 1.05 ? 0 : 1;
}
