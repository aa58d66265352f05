/*
 * Checks that PanelContext::publish puts six objects into a QML engine's root context under fixed
 * names and registers a VideoItem type importable as "VideoItem 1.0". Three objects come from
 * singletons and three from the context's own getters; each published property is compared by
 * identity with its source, then a VideoItem built from inline QML must get the same player.
 */
#include "devicenomarkmodel.h"
#include "modelmanager.h"
#include "panelcontext.h"
#include "playermcastjpeg.h"
#include "powermanager.h"
#include "translatorhelper.h"
#include "utility.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

// Every screen reaches the services only through what start-up publishes, so
// a missing or misnamed object would leave the screens' bindings empty.
class TestPanelContext : public QObject
{
    Q_OBJECT
private slots:
    void publishesTheSixObjectsAndTheVideoItemType();
};

void TestPanelContext::publishesTheSixObjectsAndTheVideoItemType()
{
    PanelContext panelContext;
    QQmlEngine engine;
    panelContext.publish(&engine);

    const QQmlContext *root = engine.rootContext();
    const QList<QPair<const char *, QObject *>> expected = {
        {"player", panelContext.player()},
        {"ModelManager", ModelManager::getInstance()},
        {"TranslatorHelper", TranslatorHelper::getInstance()},
        {"Utility", Utility::getInstance()},
        {"PowerManager", panelContext.powerManager()},
        {"DeviceNoMarkModel", panelContext.deviceNoMarkModel()},
    };
    for (const auto &entry : expected) {
        // Checked first so that a null source cannot pass by matching a property that was never
        // set.
        QVERIFY2(entry.second, entry.first);
        QCOMPARE(root->contextProperty(QString::fromLatin1(entry.first)).value<QObject *>(), entry.second);
    }

    QQmlComponent component(&engine);
    // The binding `playerCtl: player` resolves only if publish set the "player" context property
    // on the root context.
    component.setData("import QtQuick 2.0\nimport VideoItem 1.0\nVideoItem { playerCtl: player }", QUrl());
    QScopedPointer<QObject> item(component.create());
    // On failure the message carries QML's errors, such as an unknown VideoItem import.
    QVERIFY2(item, qPrintable(component.errorString()));
    QCOMPARE(item->property("playerCtl").value<QObject *>(), panelContext.player());
}

QTEST_MAIN(TestPanelContext)
#include "tst_panelcontext.moc"
