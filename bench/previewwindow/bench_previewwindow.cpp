// The preview window showing the live stream: 960x540 JPEG pictures at 25 per
// second from tools/preview-sender, received by the panel's player and shown
// by the window's video item, rendered as on the panel. Reports the share of
// one core the whole program uses (player, decode, repaint) against the
// stream's real time, and whether the repaints keep up with the pictures.
// Each repaint takes one picture off the item's queue, so repaints that fall
// behind leave pictures queued once the stream has stopped; the verdict is
// taken from that queue, after the last picture has had a bounded moment to be
// drawn. Counting repaints against pictures sent would blame the repaints for
// pictures that never reached the item (the player decodes only the newest of
// a burst) and for a last picture still on its way. Goals: under 25 % of one
// core, no picture left undrawn.
#include "panelcontext.h"
#include "playermcastjpeg.h"
#include "videoitem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {
const int kPictures = 250;
const int kRate = 25;
// After the sender has stopped: time for its last datagrams to arrive, then
// the longest the item gets to draw what it still holds (25 picture periods).
const int kLastPictureMs = 200;
const int kDrainMs = 1000;
const int kDrainPollMs = 20;

double processCpuMs()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("PANEL_PREVIEW_GROUP", "127.0.0.1");
    QApplication app(argc, argv);
    PanelContext context;
    QQmlEngine engine;
    context.publish(&engine);

    QQuickWindow window;
    window.resize(1280, 800);
    window.show();
    QQmlComponent layout(&engine);
    layout.setData("import QtQuick 2.12\nimport \"qrc:/\"\nQtObject { Component.onCompleted: Locator.resolution = 0 }\n",
                   QUrl("qrc:/bench/Layout.qml"));
    std::unique_ptr<QObject> layoutChoice(layout.create());
    QQmlComponent component(&engine, QUrl("qrc:/view/1280x800/MVRWinTop.qml"));
    auto *preview = qobject_cast<QQuickItem *>(component.create());
    if (!preview) {
        std::fprintf(stderr, "bench_previewwindow: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    preview->setParentItem(window.contentItem());
    preview->setVisible(true);
    auto *video = preview->findChild<VideoItem *>("previewVideo");
    if (!video) {
        std::fprintf(stderr, "bench_previewwindow: the preview window has no video item\n");
        return 1;
    }
    // The card is in its slot: show the video whatever the models say.
    video->setVisible(true);
    window.grabWindow();

    int repaints = 0;
    QObject::connect(&window, &QQuickWindow::afterRendering, &window, [&] { ++repaints; }, Qt::DirectConnection);

    QProcess sender;
    sender.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sender.start(PANEL_PREVIEW_SENDER, {"--address", "127.0.0.1", "--port", "45454", "--size", "960x540", "--rate",
                                        QString::number(kRate), "--count", QString::number(kPictures)});
    if (!sender.waitForStarted()) {
        std::fprintf(stderr, "bench_previewwindow: preview-sender did not start\n");
        return 1;
    }
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = processCpuMs();
    QTimer drain;
    drain.setInterval(kDrainPollMs);
    QElapsedTimer draining;
    QObject::connect(&drain, &QTimer::timeout, &app, [&] {
        if (video->queuedFrames() == 0 || draining.elapsed() >= kDrainMs)
            app.quit();
    });
    QObject::connect(&sender, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &app, [&] {
        QTimer::singleShot(kLastPictureMs, &app, [&] {
            draining.start();
            drain.start();
        });
    });
    app.exec();
    const int undrawn = video->queuedFrames();
    const quint64 delivered = context.player()->deliveredPictures();
    const double cpuMs = processCpuMs() - cpuStart;
    const double wallMs = wall.elapsed();

    const double share = 100.0 * cpuMs / wallMs;
    const bool keepsUp = undrawn == 0;
    std::printf("preview window at 1280x800, %d pictures of 960x540 at %d per second, software rendering\n",
                kPictures, kRate);
    std::printf("  stream time (baseline):  %.0f ms\n", wallMs);
    std::printf("  program CPU time:        %.0f ms = %.1f %% of one core (goal < 25 %%) %s\n", cpuMs, share,
                share < 25 ? "ok" : "ABOVE GOAL");
    std::printf("  pictures to the item:    %llu of %d sent; %d repaints\n",
                static_cast<unsigned long long>(delivered), kPictures, repaints);
    if (delivered * 2 < quint64(kPictures))
        std::printf("  (fewer than half arrived: another panel on this machine may hold preview port 45454; "
                    "rerun when it has stopped)\n");
    std::printf("  left undrawn at the end: %d (%s)\n", undrawn,
                keepsUp ? "keeps up, no growing queue" : "FALLS BEHIND");
    return share < 25 && keepsUp ? 0 : 1;
}
