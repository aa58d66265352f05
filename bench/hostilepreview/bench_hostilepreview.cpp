// What a hostile preview stream costs the panel: small JPEG pictures whose
// header declares 65000x65000 pixels, sent continuously over loopback to a
// player feeding a shown 960x540 item. Against it, the baseline: the same
// pictures with their true size in the header, at the same rate. For each,
// the process's peak memory (VmHWM, reset before the run) and the largest gap
// between two answers of a 10 ms timer on the GUI thread, which stands for a
// tap or the power button's poll. Goal: the hostile stream costs at most
// 1.25 times the baseline's peak memory and 3 times its largest gap.
//
// Last, the real load for comparison: 1920x1080 pictures at 25/s, the
// receiving side's processor time per delivered picture against decoding the
// same pictures whole (the decode cost per 1080p picture).
//
// Sends only to 127.0.0.1.
#include "guithreadgaps.h"
#include "playermcastjpeg.h"
#include "previewdatagram.h"
#include "previewpictures.h"
#include "previewreplayer.h"
#include "threadcputime.h"
#include "processmemory.h"
#include "scratchsysroot.h"
#include "videoitem.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>

#include <cstdio>

namespace {
const double kSmallRate = 50.0;
const int kSmallSeconds = 5;
// Runs of each stream, interleaved; the quietest counts, as load from
// elsewhere on the machine only ever adds to the gaps.
const int kRounds = 2;
const QSize kDeclaredHostile(65000, 65000);
const QSize kRealSize(1920, 1080);
const double kRealRate = 25.0;
const int kRealSeconds = 6;
const int kRealPictureCount = 8;
const int kRepaintIntervalMs = 16;
const double kMemoryGoal = 1.25;
const double kGapGoal = 3.0;

QByteArray flatJpeg(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return jpeg;
}

struct RunResult {
    int sent = 0;
    quint64 delivered = 0;
    qint64 peakKiB = 0;
    double largestGapMs = 0;
    double cpuPerPictureMs = 0;
};

RunResult runStream(const QList<QByteArray> &pictures, double rate, int seconds)
{
    const quint16 port = PreviewReplayer::freeLoopbackPort();
    PlayerMCastJpeg player(nullptr, port);
    VideoItem item;
    item.setSize(QSizeF(960, 540));
    item.setPlayerCtl(&player);

    RunResult result;
    result.sent = int(rate * seconds);
    PreviewReplayer replayer(pictures, port, rate, result.sent);

    // The taps: a gap between two answers of the probe is a time the panel
    // would not have answered a finger either.
    GuiThreadGapProbe taps;
    // The repaints of a shown window, each taking the item's frames, so that
    // the item's queue does not fill with frames no one paints.
    QTimer repaint;
    repaint.setInterval(kRepaintIntervalMs);
    QObject::connect(&repaint, &QTimer::timeout, &item, &VideoItem::clearScreen);

    ProcessMemory::resetPeak();
    const double cpuStart = ThreadCpuTime::processMs() / 1000.0;
    taps.start();
    repaint.start();
    replayer.start();
    replayer.runUntilSent(300);
    taps.stop();
    const double cpu = ThreadCpuTime::processMs() / 1000.0 - cpuStart - replayer.cpuSeconds();
    result.delivered = player.deliveredPictures();
    result.peakKiB = ProcessMemory::peakKiB();
    result.largestGapMs = taps.largestGapMs();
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

// The run with the smaller gap and peak of the two (figure by figure); the
// first round has nothing to compare with.
RunResult quieter(const RunResult &kept, const RunResult &run, int round)
{
    if (round == 0)
        return run;
    RunResult result = run;
    result.delivered = qMax(kept.delivered, run.delivered);
    result.peakKiB = qMin(kept.peakKiB, run.peakKiB);
    result.largestGapMs = qMin(kept.largestGapMs, run.largestGapMs);
    return result;
}

void printRun(const char *name, const RunResult &run, const RunResult &baseline)
{
    std::printf("  %-9s delivered %4llu of %4d; peak memory %7.1f MiB (%.2fx baseline); largest gap between taps "
                "%7.1f ms (%.2fx baseline)\n",
                name, static_cast<unsigned long long>(run.delivered), run.sent, run.peakKiB / 1024.0,
                baseline.peakKiB > 0 ? double(run.peakKiB) / baseline.peakKiB : 0.0, run.largestGapMs,
                baseline.largestGapMs > 0 ? run.largestGapMs / baseline.largestGapMs : 0.0);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The player receives on loopback and joins no group.
    qputenv("PANEL_PREVIEW_GROUP", "127.0.0.1");
    QGuiApplication app(argc, argv);
    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();

    const QByteArray wellFormed = flatJpeg(QSize(160, 90), QColor(40, 90, 200));
    const QByteArray hostile = PreviewPictures::withDeclaredSize(wellFormed, kDeclaredHostile);
    if (hostile.isEmpty()) {
        std::fprintf(stderr, "bench_hostilepreview: no baseline frame header in the picture\n");
        return 1;
    }
    std::printf("hostile preview stream: %d-byte JPEG pictures at %.0f/s for %d s over loopback to a shown 960x540 "
                "item; baseline: the same pictures declaring their true 160x90, hostile: declaring %dx%d; taps: "
                "a %d ms timer on the GUI thread; quietest of %d rounds\n",
                int(wellFormed.size()), kSmallRate, kSmallSeconds, kDeclaredHostile.width(),
                kDeclaredHostile.height(), GuiThreadGapProbe::kIntervalMs, kRounds);
    if (!ProcessMemory::resetPeak())
        std::printf("  (the peak memory cannot be reset here: each run shows the peak so far)\n");
    std::fflush(stdout);

    // The decoder's first picture loads the JPEG plugin; no run pays for it.
    QImage::fromData(wellFormed);
    RunResult baseline;
    RunResult attack;
    for (int round = 0; round < kRounds; ++round) {
        baseline = quieter(baseline, runStream({wellFormed}, kSmallRate, kSmallSeconds), round);
        attack = quieter(attack, runStream({hostile}, kSmallRate, kSmallSeconds), round);
    }
    printRun("baseline", baseline, baseline);
    printRun("hostile", attack, baseline);
    const double memoryRatio = baseline.peakKiB > 0 ? double(attack.peakKiB) / baseline.peakKiB : 0;
    const double gapRatio = baseline.largestGapMs > 0 ? attack.largestGapMs / baseline.largestGapMs : 0;
    const bool goalMet = attack.delivered == 0 && memoryRatio <= kMemoryGoal && gapRatio <= kGapGoal;
    std::printf("  goal: no hostile picture shown, peak memory <= %.2fx and largest gap <= %.1fx of baseline: %s\n",
                kMemoryGoal, kGapGoal, goalMet ? "ok" : "ABOVE GOAL");

    QList<QByteArray> real;
    qint64 realBytes = 0;
    for (int i = 0; i < kRealPictureCount; ++i) {
        real << PreviewPictures::makeJpeg(kRealSize, i);
        realBytes += real.last().size();
    }
    const double decodeMs = decodeAloneMs(real);
    const RunResult stream = runStream(real, kRealRate, kRealSeconds);
    std::printf("real stream: %dx%d JPEG (%.0f KiB average) at %.0f/s for %d s: delivered %llu of %d; receiving "
                "%.1f ms CPU per picture, %.2fx a whole decode alone (%.1f ms); peak memory %.1f MiB, largest gap "
                "between taps %.1f ms\n",
                kRealSize.width(), kRealSize.height(), realBytes / 1024.0 / kRealPictureCount, kRealRate,
                kRealSeconds, static_cast<unsigned long long>(stream.delivered), stream.sent,
                stream.cpuPerPictureMs, decodeMs > 0 ? stream.cpuPerPictureMs / decodeMs : 0.0, decodeMs,
                stream.peakKiB / 1024.0, stream.largestGapMs);
    return goalMet ? 0 : 1;
}
