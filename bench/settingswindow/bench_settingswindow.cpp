// Cost of opening the settings window the first time and of switching each
// of its tabs, against opening an empty window of the same size, all in one
// run: each round uses a fresh engine, so every open compiles and builds its
// screens as the first open on the panel does, and ends with the first
// rendered picture. Goal: no tab switch costs more than an empty window.
#include "panelcontext.h"
#include "threadcputime.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

namespace {
const int kRounds = 7;
const char *const kTabNames[] = {"network", "firmware", "advanced", "screen"};

// Creates the component in the window, shows it and renders one picture.
QQuickItem *open(QQmlEngine &engine, QQuickWindow &window, const QUrl &url, const QByteArray &data = {})
{
    QQmlComponent component(&engine);
    if (data.isEmpty())
        component.loadUrl(url);
    else
        component.setData(data, url);
    QObject *object = component.create();
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        std::fprintf(stderr, "bench_settingswindow: %s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    item->setParentItem(window.contentItem());
    item->setVisible(true);
    window.grabWindow();
    return item;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    PanelContext context;

    QVector<double> emptyOpen;
    QVector<double> settingsOpen;
    QVector<QVector<double>> tabSwitch(4);
    for (int round = 0; round < kRounds; ++round) {
        QQuickWindow window;
        window.resize(1280, 800);
        window.show();
        auto engine = std::make_unique<QQmlEngine>();
        context.publish(engine.get());
        QQmlComponent layout(engine.get());
        layout.setData("import QtQuick 2.12\nimport \"qrc:/\"\n"
                       "QtObject { Component.onCompleted: Locator.resolution = 0 }\n",
                       QUrl("qrc:/bench/Layout.qml"));
        std::unique_ptr<QObject> layoutChoice(layout.create());

        double start = ThreadCpuTime::nowMs();
        QQuickItem *empty = open(*engine, window, QUrl("qrc:/bench/EmptyWin.qml"),
                                 "import QtQuick 2.12\nimport \"qrc:/view/base\"\n"
                                 "BaseView { name: \"BenchEmptyWin\"; showBackground: false }\n");
        emptyOpen << ThreadCpuTime::nowMs() - start;
        empty->setVisible(false);

        start = ThreadCpuTime::nowMs();
        QQuickItem *settings = open(*engine, window, QUrl("qrc:/view/1280x800/ConfigurationWin.qml"));
        settingsOpen << ThreadCpuTime::nowMs() - start;

        // Away and back, so that each tab is measured arriving from another.
        for (int tab : {1, 2, 3, 0}) {
            start = ThreadCpuTime::nowMs();
            settings->setProperty("currentState", tab);
            window.grabWindow();
            tabSwitch[tab] << ThreadCpuTime::nowMs() - start;
        }
        delete settings;
        delete empty;
    }

    const double baseline = ThreadCpuTime::fastest(emptyOpen);
    std::printf("settings window at 1280x800, software rendering, fastest of %d rounds, CPU time of the GUI thread\n",
                kRounds);
    std::printf("  empty window of the same size, first open: %.1f ms (baseline 1.00x)\n", baseline);
    std::printf("  settings window, first open:               %.1f ms (%.2fx)\n", ThreadCpuTime::fastest(settingsOpen),
                ThreadCpuTime::fastest(settingsOpen) / baseline);
    bool ok = true;
    for (int tab = 0; tab < 4; ++tab) {
        const double ratio = ThreadCpuTime::fastest(tabSwitch[tab]) / baseline;
        ok = ok && ratio <= 1.0;
        std::printf("  switch to the %-8s tab:                %.1f ms (%.2fx, goal <= 1.00x)\n", kTabNames[tab],
                    ThreadCpuTime::fastest(tabSwitch[tab]), ratio);
    }
    return ok ? 0 : 1;
}
