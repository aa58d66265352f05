/*
 * Boots the panel's QML start-up against a simulated Middleware process and a scratch device root,
 * then walks every window and floating panel at both layouts. initTestCase prepares shared state
 * once: the logger config and a bilingual branding file in the scratch root, the Middleware with
 * its endpoint exported, a temporary working directory, the warning guard, the published context
 * and an initialised ModelManager. Each data row builds a fresh engine and sets Locator.resolution
 * before main.qml loads. It then drives Locator through QML expressions, collecting their errors,
 * and fails at the end if any expression erred or the guard caught a QML warning.
 */
#include "modelmanager.h"
#include "panelcontext.h"
#include "qmlwarningguard.h"
#include "scratchsysroot.h"
#include "simulatedmiddleware.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// A device path, written through m_sysroot rather than to the real file system.
const char *const kBrandingFile = "/usr/Tarnis/bin/Middleware/custom/customCfg.json";

// Every registered window and every floating panel of the touch UI.
const QStringList kWindows = {"InitWin", "MainWinTop", "DeviceInfoWin", "MVRWinTop", "ConfigurationWin",
                              "LanguageWinTop", "AboutWinTop"};
// Listed in the order floatingContainer must hold them; the comparison below is exact.
const QStringList kPanels = {"CustomizingComboBoxPanel", "NetAddrPanel", "NumberInputPanel",
                             "ShutdownQueryPanel", "RestoreFactoryShutdownQueryPanel", "ShowPresetPanel",
                             "WebLockPanel", "NotificationPanel", "ProgressBarPanel", "ProcessingPanel",
                             "FiberLinkPanel"};
}

// The whole touch UI, as start-up loads it, against the simulated Middleware
// with the real models, at both panel sizes: booting, opening every window
// and showing every floating panel must leave the QML engine silent.
class TestQmlScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyScreenLoadsSilently_data();
    void everyScreenLoadsSilently();

private:
    ScratchSysroot m_sysroot;
    QTemporaryDir m_workingDirectory;
    SimulatedMiddleware m_middleware;
    std::unique_ptr<PanelContext> m_context;
    std::unique_ptr<QmlWarningGuard> m_guard;
};

void TestQmlScreens::initTestCase()
{
    // Without a simulated Middleware the whole class is skipped rather than failed.
    if (!SimulatedMiddleware::isAvailable())
        QSKIP("this build has no simulated Middleware");
    QVERIFY(m_sysroot.installLoggerConfig());
    QVERIFY(m_sysroot.write(kBrandingFile, R"({"nomarkMode": 0, "langList": [
        {"langName": "zh", "displayName": "中文", "enable": 1},
        {"langName": "en", "displayName": "English", "enable": 1}]})"));
    // Starts the simulator as the kite chassis; on failure its error text becomes the message.
    QVERIFY2(m_middleware.start({"--chassis", "kite"}), qPrintable(m_middleware.errorString()));
    // Set only after the simulator starts, because the endpoint is known only then.
    qputenv("PANEL_MIDDLEWARE", m_middleware.endpoint());
    // Relative paths then resolve inside a temporary directory that is removed with the test
    // object.
    QVERIFY(QDir::setCurrent(m_workingDirectory.path()));

    m_guard = std::make_unique<QmlWarningGuard>();
    m_context = std::make_unique<PanelContext>();
    ModelManager::getInstance()->init();
    // ModelManager must report initStated within 10 s before any screen is loaded.
    QTRY_VERIFY_WITH_TIMEOUT(ModelManager::getInstance()->initStated(), 10000);
}

void TestQmlScreens::everyScreenLoadsSilently_data()
{
    QTest::addColumn<int>("resolution");
    QTest::newRow("1280x800") << 0;
    QTest::newRow("1024x600") << 1;
}

void TestQmlScreens::everyScreenLoadsSilently()
{
    QFETCH(int, resolution);

    QQmlApplicationEngine engine;
    m_context->publish(&engine);
    // The layout follows the screen; this one is chosen before anything is built.
    engine.loadData(QStringLiteral("import QtQml 2.12\nimport \"qrc:/\"\n"
                                   "QtObject { Component.onCompleted: Locator.resolution = %1 }")
                        .arg(resolution)
                        .toUtf8());
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    // Two roots: the QtObject from loadData first and main.qml's window second, hence last().
    QCOMPARE(engine.rootObjects().size(), 2);
    QObject *window = engine.rootObjects().last();

    QStringList scriptErrors;
    // Errors are collected instead of failing at once, so every window and panel is still
    // exercised and all failures are reported together.
    auto evaluate = [window, &scriptErrors](const QString &script) {
        QQmlExpression expression(qmlContext(window), window, script);
        const QVariant result = expression.evaluate();
        if (expression.hasError())
            scriptErrors.append(script + QStringLiteral(": ") + expression.error().toString());
        return result;
    };
    const QString currentName = QStringLiteral("Locator.currentWin !== null ? Locator.currentWin.name : ''");

    // Start-up may still be on the boot screen or already on the main window, and either counts.
    QTRY_VERIFY_WITH_TIMEOUT(QStringList({"MainWinTop", "InitWin"}).contains(evaluate(currentName).toString()),
                             15000);
    QCOMPARE(evaluate("Locator.resolution").toInt(), resolution);

    for (const QString &name : kWindows) {
        evaluate(QStringLiteral("Locator.showWin('%1')").arg(name));
        QCOMPARE(evaluate(currentName).toString(), name);
        // Row 0 is the 1280x800 layout and row 1 the 1024x600 one.
        QCOMPARE(evaluate("Locator.currentWin.width").toInt(), resolution == 0 ? 1280 : 1024);
        // The 50 ms lets the shown window run its bindings before it is hidden.
        QTest::qWait(50);
        evaluate(QStringLiteral("Locator.hideWin()"));
    }

    // Built after the first frame, one of each, stacked in their fixed order.
    QStringList stacked;
    const int panelCount = evaluate("Locator.floatingContainer.children.length").toInt();
    for (int i = 0; i < panelCount; ++i)
        stacked.append(evaluate(QStringLiteral("Locator.floatingContainer.children[%1].name").arg(i)).toString());
    QCOMPARE(stacked, kPanels);

    // Three panels get content so their text, progress and slot bindings run with values when
    // shown; the fiber link model's second interface has no slaveStatus or subsetStatus.
    evaluate("Locator.getFloatingWin('NotificationPanel').title_tips1 = 'line one'");
    evaluate("Locator.getFloatingWin('ProgressBarPanel').progressVal = 40");
    evaluate("Locator.getFloatingWin('FiberLinkPanel').slotJsonModel = ({ slotId: 3, senderInterfaceStatus: "
             "[{ id: 0, type: 1, slaveStatus: 0, subsetStatus: [1, 2, 3] }, { id: 1, type: 0 }] })");
    for (const QString &name : kPanels) {
        evaluate(QStringLiteral("Locator.showFloating('%1')").arg(name));
        QCOMPARE(evaluate(QStringLiteral("Locator.getFloatingWin('%1').state").arg(name)).toString(),
                 QStringLiteral("show"));
        QTest::qWait(50);
        evaluate(QStringLiteral("Locator.hideFloating()"));
    }

    // Let the models' periodic reads reach the bindings of the open windows.
    QTest::qWait(3500);
    QVERIFY2(scriptErrors.isEmpty(), qPrintable(scriptErrors.join(QLatin1Char('\n'))));
    // The guard is checked last, so warnings raised during the periodic reads above are included.
    QVERIFY2(m_guard->isSilent(), qPrintable(m_guard->report()));
}

QTEST_MAIN(TestQmlScreens)
#include "tst_qmlscreens.moc"
