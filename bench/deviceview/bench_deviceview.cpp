// Device view on the 41-slot Ibis chassis at 1280x800: the cost of a status
// update in which one slot changed against one in which every slot changed,
// and of one in which nothing changed against a one-slot change, measured in
// the same run from the status model's dataChanged, first for the chassis
// alone and then for the whole device window; and the processor time the
// open device view takes while its ports blink.
#include "devicedetailmodel.h"
#include "panelcontext.h"
#include "scratchsysroot.h"
#include "statusslotmodel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The Ibis document of the gallery's all-states set.
QJsonObject allStatesIbis(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.12\nimport \"documents.js\" as Documents\n"
                      "QtObject { property var document: Documents.ibis }",
                      QUrl::fromLocalFile(QStringLiteral(PANEL_SOURCE_DIR "/tools/gallery/states/devview/bench.qml")));
    std::unique_ptr<QObject> holder(component.create());
    if (holder == nullptr)
        qFatal("%s", qPrintable(component.errorString()));
    QVariant document = holder->property("document");
    if (document.canConvert<QJSValue>())
        document = document.value<QJSValue>().toVariant();
    return QJsonObject::fromVariantMap(document.toMap());
}

// The document with every slot's "workStatus" set to value, or with only
// slot `only` changed when only >= 0.
QJsonObject variant(const QJsonObject &base, int value, int only)
{
    QJsonObject doc = base;
    QJsonArray slotList = doc[QStringLiteral("slotList")].toArray();
    for (int i = 0; i < slotList.size(); ++i) {
        if (only >= 0 && i != only)
            continue;
        QJsonObject slot = slotList[i].toObject();
        slot[QStringLiteral("workStatus")] = value;
        slotList[i] = slot;
    }
    doc[QStringLiteral("slotList")] = slotList;
    return doc;
}

// Median time of `rounds` updates, each made by apply(round).
double medianMs(int rounds, const std::function<void(int)> &apply)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        apply(round);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
            + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QObject *create(QQmlEngine &engine, const QString &url)
{
    QQmlComponent component(&engine, QUrl(url));
    QObject *object = component.create();
    if (object == nullptr)
        qFatal("%s", qPrintable(component.errorString()));
    return object;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();
    PanelContext context;
    QQmlEngine engine;
    context.publish(&engine);

    const QJsonObject base = allStatesIbis(engine);
    const int rounds = 60;
    DeviceDetailModel *model = DeviceDetailModel::getInstance();
    DeviceDetailModel::deviceType = QStringLiteral("Ibis");
    // An update as the model brings it: a new working copy, then dataChanged.
    const auto apply = [model](const QJsonObject &doc) {
        model->setJson(doc);
        emit model->dataChanged();
    };
    const auto measure = [&](const char *what) {
        const QJsonObject every[2] = {variant(base, 1, -1), variant(base, 2, -1)};
        // The changed slot is the sender card, the slot with the most ports.
        const QJsonObject single[2] = {variant(base, 1, 25), variant(base, 2, 25)};
        const QJsonObject same = single[0];
        apply(base);
        const double all = medianMs(rounds, [&](int round) { apply(every[round % 2]); });
        const double one = medianMs(rounds, [&](int round) { apply(single[round % 2]); });
        apply(same);
        const double none = medianMs(rounds, [&](int) { apply(same); });
        std::printf("status update, %s, 41-slot Ibis chassis (median of %d):\n", what, rounds);
        std::printf("  every slot changed: %.3f ms (baseline)\n", all);
        std::printf("  one slot changed:   %.3fx of every slot (goal <= 0.15x)\n", one / all);
        std::printf("  nothing changed:    %.3fx of one slot (goal <= 0.50x)\n", none / one);
    };

    QQuickWindow window;
    window.resize(1280, 800);
    {
        // The chassis component fed as the device window feeds it.
        std::unique_ptr<QObject> chassis(create(engine, QStringLiteral("qrc:/controls/1280x800/SubCardPanelIbis.qml")));
        qobject_cast<QQuickItem *>(chassis.get())->setParentItem(window.contentItem());
        StatusSlotModel statusSlots;
        statusSlots.setCount(chassis->property("slotCount").toInt());
        statusSlots.setSource(model);
        chassis->setProperty("slots", QVariant::fromValue<QObject *>(&statusSlots));
        measure("chassis at 1280x800");
        chassis.reset();
    }

    // The device window open on the Ibis chassis with blinking ports, shown
    // and left alone.
    std::unique_ptr<QObject> win(create(engine, QStringLiteral("qrc:/view/1280x800/DeviceInfoWin.qml")));
    auto *item = qobject_cast<QQuickItem *>(win.get());
    item->setParentItem(window.contentItem());
    // The window takes its layout from the screen, which offscreen is not
    // 1280 wide.
    const bool small = QQmlProperty::read(win.get(), QStringLiteral("res_index")).toInt() == 1;
    const char *layout = small ? "1024x600" : "1280x800";
    measure(qPrintable(QStringLiteral("device window at %1").arg(QLatin1String(layout))));
    apply(base);
    item->setVisible(true);
    window.show();
    QEventLoop settle;
    QTimer::singleShot(1500, &settle, &QEventLoop::quit);
    settle.exec();

    const int idleMs = 10000;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop idle;
    QTimer::singleShot(idleMs, &idle, &QEventLoop::quit);
    idle.exec();
    const double share = (cpuSeconds() - cpuBefore) / (wall.nsecsElapsed() / 1e9);
    std::printf("idle with the device view open and ports blinking (%d s, %s layout, offscreen, software):\n",
                idleMs / 1000, layout);
    std::printf("  %.2f %% of one core (goal < 2 %%)\n", share * 100.0);
    return 0;
}
