/*
 * Drives the touch UI end to end against the simulated Middleware. initTestCase builds a scratch
 * system root with a demo USB disk and a branding file, starts the simulator, loads the UI through
 * TouchPanelDriver, and waits until the model registry has read the device. Each case taps through
 * the screens, then checks the simulator's request log for the writes it expects (by base and
 * function code) and the notification panel for what the operator is told. init resets faults, the
 * request log and the mount program before each case. cleanup closes panels, returns home and
 * fails the case if QML printed warnings. Cases that restart or stop the device wait for the
 * registry's next read pass before ending.
 */
#include "deviceinitstatusmodel.h"
#include "deviceipmodel.h"
#include "fakeusbdisks.h"
#include "holdingcommandrunner.h"
#include "modelmanager.h"
#include "protocolv4manager.h"
#include "qmlwarningguard.h"
#include "scratchsysroot.h"
#include "simulatedmiddleware.h"
#include "touchpaneldriver.h"
#include "ziparchivewriter.h"

#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

// The settings, language, about, screen-control and preview screens driven
// through the real touch UI against the simulated Middleware: what the
// operator does on the screen must reach the device (the simulator's request
// log), and every outcome must reach the operator (the notices).
class TestConfigScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ipApply_data();
    void ipApply();
    void ipResetWritesNothingUntilApply();
    void ipAutomaticAppliedWithoutNotice_data();
    void ipAutomaticAppliedWithoutNotice();
    void silentDeviceLeavesThePanelUsable();
    void serialApply();
    void lcdOffChoice();
    void returnHomeSliderAtRightEnd();
    void screenTabFollowsLcdScreenDisplay();
    void languageChoice();
    void aboutRowsFollowBranding_data();
    void aboutRowsFollowBranding();
    void screenStripOrder();
    void screenSwitchReadsTheNewScreen();
    void screenControlsReachTheDevice();
    void presetTourLocksTheSettings();
    void commandPlay();
    void previewFollowsTheMultiviewerCard();
    void maintenanceWithoutUsableDisk_data();
    void maintenanceWithoutUsableDisk();
    void settingsExport_data();
    void settingsExport();
    void disksOfOneLabelAndNamesWithMarkup();
    void upgradeFromDemoDisk_data();
    void upgradeFromDemoDisk();
    void upgradeRefusedAfterPreparing();
    void settingsImport();
    void factoryReset_data();
    void factoryReset();
    void maintenanceWithDeviceAway_data();
    void maintenanceWithDeviceAway();
    void factoryResetWithDeviceAway();

private:
    BaseModel *model(const char *name) const;
    // Reads a model now instead of waiting for its period.
    void reload(const char *name);
    bool reloadUntil(const char *name, const std::function<bool()> &done);
    void openSettings(const char *tab);
    void openAdvancedTab(int index);
    QString noticeLine(int line) const;
    QQuickItem *noticeButton() const;
    QList<SimulatedMiddleware::Request> writes(int base, int func);
    SimulatedMiddleware::Request waitForWrite(int base, int func);
    // The device restarts after some operations; wait for the panel to be back.
    void waitForReconnection();
    // The simulator stops (the Middleware is gone) and the panel has noticed;
    // then it comes back and the panel reconnects without waiting for its retry.
    void takeDeviceAway();
    void bringDeviceBack();
    void useDemoDisks();
    // The package is being prepared (its unzip held): the screen says so, and
    // a tap is answered by the busy panel while nothing beneath reacts. Then
    // the preparation goes on.
    void answerWhilePreparing(HoldingCommandRunner &held, QObject *page);

    // Files the panel reads, such as /bin/mount, the branding file and the disk mount points, are
    // written under this root through its write and path calls.
    ScratchSysroot m_sysroot;
    // Made the current directory in initTestCase, so relative files such as Config.json land here.
    QTemporaryDir m_workingDirectory;
    // Started once; single cases stop, restart or send control commands to it.
    SimulatedMiddleware m_sim;
    // Read passes of the registry (initStateChanged), and how many there had
    // been when the current case began.
    QScopedPointer<QSignalSpy> m_passes;
    // Baseline for waitForReconnection: the number of registry passes seen at the start of the
    // case or at the last wait.
    int m_passesBefore = 0;
    // Created before the UI loads, so warnings from loading on are caught; cleanup requires it to
    // be silent.
    std::unique_ptr<QmlWarningGuard> m_guard;
    std::unique_ptr<TouchPanelDriver> m_panel;
    // The /bin/mount the fixture script produced, written back before each case so every case
    // starts from the demo disks.
    QByteArray m_demoMount;
};

BaseModel *TestConfigScreens::model(const char *name) const
{
    // qobject_cast gives null when the name is unknown or the object is not a BaseModel.
    return qobject_cast<BaseModel *>(ModelManager::getInstance()->getModel(name));
}

void TestConfigScreens::reload(const char *name)
{
    // The spy exists before the request is emitted, so a change that arrives at once is not
    // missed.
    QSignalSpy changed(model(name), &BaseModel::dataChanged);
    emit model(name)->requestLoad();
    // The wait's result is ignored: a read that changes nothing just costs up to a second.
    changed.wait(1000);
}

bool TestConfigScreens::reloadUntil(const char *name, const std::function<bool()> &done)
{
    // done is checked before each reload, so an already true condition costs nothing; at most 20
    // reloads, about 20 s when nothing changes.
    for (int i = 0; i < 20 && !done(); ++i)
        reload(name);
    return done();
}

void TestConfigScreens::initTestCase()
{
    // Skips the whole suite, not a single case, when the simulator is not built.
    if (!SimulatedMiddleware::isAvailable())
        QSKIP("middleware-sim is not part of this build");
    QVERIFY(m_sysroot.installLoggerConfig());
    QVERIFY(QDir::setCurrent(m_workingDirectory.path()));
    // Spy created before ModelManager::init, so the first read pass is counted too.
    m_passes.reset(new QSignalSpy(ModelManager::getInstance(), &ModelManager::initStateChanged));

    QProcess fixture;
    // The script receives the scratch root and the label DEMO_USB; its stderr becomes the failure
    // message.
    fixture.start(PANEL_SOURCE_DIR "/tools/demo-usb/make-usb-fixture", {m_sysroot.root(), "DEMO_USB"});
    QVERIFY(fixture.waitForFinished(60000));
    QVERIFY2(fixture.exitCode() == 0, fixture.readAllStandardError().constData());
    m_demoMount = m_sysroot.read("/bin/mount");

    // Both languages are enabled for languageChoice, and nomarkMode 0 gives the standard About
    // rows that aboutRowsFollowBranding checks first.
    const QJsonObject branding{
        {"nomarkMode", 0},
        {"langList", QJsonArray{QJsonObject{{"langName", "zh"}, {"displayName", "中文"}, {"enable", 1}},
                                QJsonObject{{"langName", "en"}, {"displayName", "English"}, {"enable", 1}}}}};
    QVERIFY(m_sysroot.write("/usr/Tarnis/bin/Middleware/custom/customCfg.json", QJsonDocument(branding).toJson()));

    m_guard.reset(new QmlWarningGuard());
    // An upgrade never ends on the simulator's clock here: the test ends it
    // through the control port, however slowly the machine runs.
    QVERIFY2(m_sim.start({"--chassis", "kite", "--upgrade-ms", "3600000"}), qPrintable(m_sim.errorString()));
    // Points the panel at the simulator; set before the driver and the registry are created and
    // started.
    qputenv("PANEL_MIDDLEWARE", m_sim.endpoint());
    m_panel.reset(new TouchPanelDriver());
    // Layout 1, the 1024x600 one.
    QVERIFY2(m_panel->load(1), qPrintable(m_panel->errorString()));
    ModelManager::getInstance()->init();
    // Three waits in order: the registry's first pass, the main window on top of the view stack,
    // and a device detail read that carries modelId.
    QTRY_VERIFY_WITH_TIMEOUT(ModelManager::getInstance()->initStated(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->currentWin() && m_panel->currentWin()->property("name") == "MainWinTop",
                             15000);
    QTRY_VERIFY_WITH_TIMEOUT(model("DeviceDetailModel")->json().contains("modelId"), 10000);
}

void TestConfigScreens::init()
{
    // A restart the case sets off may be over before the case waits for it:
    // the panel opens the connection again at once.
    m_passesBefore = m_passes ? m_passes->count() : 0;
    useDemoDisks();
    // Cases switch their own faults off at their end, but a failing check returns early and skips
    // that step; this clears whatever was left.
    m_sim.sendControl("faults off");
    // Cleared so that writes() and waitForWrite only see this case's requests.
    m_sim.clearRequestLog();
}

void TestConfigScreens::cleanup()
{
    m_panel->hideFloating();
    m_panel->goHome();
    // Panels fade out and stay visible meanwhile, so the wait lets the fade finish before the next
    // case taps.
    QTRY_VERIFY(!m_panel->anyFloatingVisible());
    QVERIFY2(m_guard->isSilent(), qPrintable(m_guard->report()));
}

void TestConfigScreens::openSettings(const char *tab)
{
    m_panel->showWin("ConfigurationWin");
    // Tapping fails the case when the tab is hidden, as it is while the screen tab's LCD display
    // is off.
    QVERIFY(m_panel->tap(tab));
}

// Tab indexes as the cases use them: 0 LCD and return-home, 1 factory reset, 2 upgrade, 3 export
// and import.
void TestConfigScreens::openAdvancedTab(int index)
{
    openSettings("advanceTab");
    QObject *tabBox = m_panel->find("advanceTabBox");
    QVERIFY(tabBox);
    // Through another tab, as the operator would, so the tab opens on its first page.
    tabBox->setProperty("currentIndex", (index + 1) % 4);
    // For index 3 the box goes to 0 and then to 3; for index 0 it goes to 1 and then to 0.
    tabBox->setProperty("currentIndex", index);
}

QString TestConfigScreens::noticeLine(int line) const
{
    QObject *notice = m_panel->floating("NotificationPanel");
    return notice ? notice->property(line == 1 ? "title_tips1" : "title_tips2").toString() : QString();
}

QQuickItem *TestConfigScreens::noticeButton() const
{
    QObject *notice = m_panel->floating("NotificationPanel");
    // Null when there is no panel; tap(nullptr) returns false, so the caller's QVERIFY fails.
    return notice ? notice->property("button").value<QQuickItem *>() : nullptr;
}

QList<SimulatedMiddleware::Request> TestConfigScreens::writes(int base, int func)
{
    QList<SimulatedMiddleware::Request> result;
    for (const SimulatedMiddleware::Request &request : m_sim.requests()) {
        // Keeps only writes of this base and function code, in the order the simulator logged
        // them.
        if (request.write && request.baseCode == base && request.funcCode == func)
            result << request;
    }
    return result;
}

SimulatedMiddleware::Request TestConfigScreens::waitForWrite(int base, int func)
{
    // For waitForWrite(1, 7) this waits for a log line "write 1/7". A timeout is not checked here:
    // the empty Request returned then fails the caller's comparisons.
    m_sim.waitForRequest(QString("write %1/%2").arg(base).arg(func));
    const QList<SimulatedMiddleware::Request> found = writes(base, func);
    // The newest matching write, so a repeated write is judged by its last body.
    return found.isEmpty() ? SimulatedMiddleware::Request() : found.last();
}

void TestConfigScreens::waitForReconnection()
{
    // Any pass after the baseline counts, including one that happened before this call.
    QTRY_VERIFY_WITH_TIMEOUT(m_passes->count() > m_passesBefore, 15000);
    // Moves the baseline, so a second call needs yet another pass.
    m_passesBefore = m_passes->count();
}

void TestConfigScreens::takeDeviceAway()
{
    m_sim.stop();
    // Waits until the protocol manager itself has seen the link go, not just until the process has
    // stopped.
    QTRY_VERIFY_WITH_TIMEOUT(!ProtocolV4Manager::getInstance()->isConnected(), 10000);
}

void TestConfigScreens::bringDeviceBack()
{
    // The spy is set up before the restart, so a quick reconnection is still counted.
    QSignalSpy reconnected(ModelManager::getInstance(), &ModelManager::initStateChanged);
    QVERIFY2(m_sim.restart(), qPrintable(m_sim.errorString()));
    // Queued, so the connection attempt runs inside the wait below rather than before the spy
    // could see it.
    QMetaObject::invokeMethod(ProtocolV4Manager::getInstance(), "tryConnect", Qt::QueuedConnection);
    QVERIFY(reconnected.wait(15000));
}

void TestConfigScreens::useDemoDisks()
{
    // Restores the fixture's mount program.
    QVERIFY(m_sysroot.write("/bin/mount", m_demoMount));
}

void TestConfigScreens::ipApply_data()
{
    QTest::addColumn<QString>("conflict");
    QTest::addColumn<QString>("notice");
    QTest::newRow("accepted") << QString() << "IP Settings successful";
    QTest::newRow("address in use") << "192.168.0.77" << "IP address conflict, please try again";
}

void TestConfigScreens::ipApply()
{
    QFETCH(QString, conflict);
    QFETCH(QString, notice);
    if (!conflict.isEmpty())
        QVERIFY(m_sim.sendControl("conflict " + conflict).contains("ok"));

    openSettings("netTab");
    // Page 0 of the net tab holds the IP settings and page 1 the serial settings.
    m_panel->find("netTabBox")->setProperty("currentIndex", 0);
    QVERIFY(m_panel->tap("manualRadio"));
    // What the address panel hands to its field on OK.
    m_panel->find("ipField")->setProperty("addr", QVariantList{192, 168, 0, 77});
    m_panel->find("maskField")->setProperty("addr", QVariantList{255, 255, 0, 0});
    m_panel->find("gatewayField")->setProperty("addr", QVariantList{192, 168, 0, 254});
    QVERIFY(m_panel->tap("applyButton"));

    // Each address goes out as an object of four numbered fields, for example ip3 77 for the last
    // part of 192.168.0.77.
    const SimulatedMiddleware::Request sent = waitForWrite(1, 7);
    QCOMPARE(sent.body.value("dhcp").toInt(), 0);
    QCOMPARE(sent.body.value("ip").toObject(),
             (QJsonObject{{"ip0", 192}, {"ip1", 168}, {"ip2", 0}, {"ip3", 77}}));
    QCOMPARE(sent.body.value("subnetMask").toObject(),
             (QJsonObject{{"subnetMask0", 255}, {"subnetMask1", 255}, {"subnetMask2", 0}, {"subnetMask3", 0}}));
    QCOMPARE(sent.body.value("gateway").toObject(),
             (QJsonObject{{"gateway0", 192}, {"gateway1", 168}, {"gateway2", 0}, {"gateway3", 254}}));
    QTRY_VERIFY(m_panel->floatingVisible("NotificationPanel"));
    QCOMPARE(noticeLine(1), notice);
    // Neither outcome has a second line.
    QCOMPARE(noticeLine(2), QString());
    // Turned off here; if a check above fails, init's faults off covers it.
    m_sim.sendControl("conflict off");
}

void TestConfigScreens::ipResetWritesNothingUntilApply()
{
    openSettings("netTab");
    m_panel->find("netTabBox")->setProperty("currentIndex", 0);
    QVERIFY(m_panel->tap("autoRadio"));
    QVERIFY(m_panel->tap("resetButton"));
    QVERIFY(m_panel->item("ipField")->isVisible());
    QCOMPARE(m_panel->find("ipField")->property("addr").toList(), (QVariantList{192, 168, 0, 10}));
    // Nothing may reach the device within 1.5 s of the reset.
    QVERIFY(!m_sim.waitForRequest("write 1/7", 1500));

    QVERIFY(m_panel->tap("applyButton"));
    const SimulatedMiddleware::Request sent = waitForWrite(1, 7);
    QCOMPARE(sent.body.value("ip").toObject().value("ip3").toInt(), 10);
    // The reset gateway ends in 1, so the apply sends the reset values, not the ones shown before.
    QCOMPARE(sent.body.value("gateway").toObject().value("gateway3").toInt(), 1);
    QTRY_COMPARE(noticeLine(1), QString("IP Settings successful"));
}

void TestConfigScreens::ipAutomaticAppliedWithoutNotice_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("notice");
    // status is the reply the simulator gives to the write; 0 means none is set, and the refused
    // row sets 3.
    QTest::newRow("accepted: no notice") << 0 << int(DeviceIpModel::Applied) << QString();
    QTest::newRow("refused: the failure notice") << 3 << int(DeviceIpModel::Refused) << "IP Settings failed";
}

// Automatic addressing goes out as a plain write of the whole object; its
// outcome reaches the pane, which shows a notice only when it failed.
void TestConfigScreens::ipAutomaticAppliedWithoutNotice()
{
    QFETCH(int, status);
    QFETCH(int, outcome);
    QFETCH(QString, notice);
    // Registered so that QSignalSpy can store the Outcome argument of applied.
    qRegisterMetaType<DeviceIpModel::Outcome>();
    // The device holds a manual address, so that choosing automatic addressing changes something.
    QVERIFY(m_sim.sendControl("set 1/7 dhcp 0").contains("ok"));
    QVERIFY(reloadUntil("DeviceIpModel", [&] { return !qobject_cast<DeviceIpModel *>(model("DeviceIpModel"))->dhcp(); }));
    if (status != 0)
        QVERIFY(m_sim.sendControl(QString("status 1/7 %1").arg(status)).contains("ok"));
    QSignalSpy applied(qobject_cast<DeviceIpModel *>(model("DeviceIpModel")), &DeviceIpModel::applied);
    openSettings("netTab");
    m_panel->find("netTabBox")->setProperty("currentIndex", 0);
    QVERIFY(m_panel->tap("autoRadio"));
    QVERIFY(m_panel->tap("applyButton"));

    const SimulatedMiddleware::Request sent = waitForWrite(1, 7);
    // The automatic write carries all four args as zero and the whole object, with the ip object
    // present.
    QCOMPARE(sent.args, (QVector<int>{0, 0, 0, 0}));
    QCOMPARE(sent.body.value("dhcp").toInt(), 1);
    QVERIFY(sent.body.value("ip").isObject());
    QTRY_COMPARE(applied.count(), 1);
    // Reset as soon as the reply is in, before checks that could end the case.
    m_sim.sendControl("status 1/7 off");
    QCOMPARE(int(applied.first().first().value<DeviceIpModel::Outcome>()), outcome);
    // The pane's reaction to applied runs here; visibility is then checked once, because the
    // absence of a notice cannot be waited for.
    QCoreApplication::processEvents();
    QCOMPARE(m_panel->floatingVisible("NotificationPanel"), !notice.isEmpty());
    if (!notice.isEmpty()) {
        QCOMPARE(noticeLine(1), notice);
        QVERIFY(m_panel->tap(noticeButton()));
        QTRY_VERIFY(!m_panel->anyFloatingVisible());
    }
}

void TestConfigScreens::silentDeviceLeavesThePanelUsable()
{
    // The device drops the link and refuses it for a while. Nothing reaches it
    // meanwhile; once it is back the apply has been carried out at most once,
    // the notice says whether the device took the write, and the operator
    // still leaves through Return.
    openSettings("netTab");
    m_panel->find("netTabBox")->setProperty("currentIndex", 0);
    QVERIFY(m_panel->tap("manualRadio"));
    m_panel->find("ipField")->setProperty("addr", QVariantList{192, 168, 0, 78});
    // Sent before the apply, so the link is already down when the button is tapped.
    QVERIFY(m_sim.sendControl("offline 4").contains("ok"));
    // Cleared after the control command, so only requests from the apply on are counted.
    m_sim.clearRequestLog();
    QVERIFY(m_panel->tap("applyButton"));
    // The screen stays on the settings window while nothing goes out.
    QVERIFY(!m_sim.waitForRequest("write 1/7", 1500));
    QCOMPARE(m_panel->currentWin()->property("name").toString(), QString("ConfigurationWin"));

    // A read, after up to 20 s, shows that the link is back.
    QVERIFY(m_sim.waitForRequest("read", 20000));
    // Requests are carried out in order: once this read is back, the apply has been dealt with.
    reload("DeviceIpModel");
    QTRY_VERIFY(m_panel->floatingVisible("NotificationPanel"));
    const QList<SimulatedMiddleware::Request> sent = writes(1, 7);
    // The write may or may not have reached the device, but never twice.
    QVERIFY(sent.size() <= 1);
    if (!sent.isEmpty())
        QCOMPARE(sent.first().body.value("ip").toObject().value("ip3").toInt(), 78);
    QCOMPARE(noticeLine(1), QString(sent.isEmpty() ? "IP Settings failed" : "IP Settings successful"));
    QVERIFY(m_panel->tap(noticeButton()));
    QTRY_VERIFY(!m_panel->anyFloatingVisible());
    QVERIFY(m_panel->tap(m_panel->currentWin()->property("returnButton").value<QQuickItem *>()));
    QCOMPARE(m_panel->currentWin()->property("name").toString(), QString("MainWinTop"));
}

void TestConfigScreens::serialApply()
{
    // 1200 baud is not offered: the drop-down shows nothing and the device
    // keeps its rate.
    QVERIFY(m_sim.sendControl("set 1/8 comIn.baudRate 1200").contains("ok"));
    // 1200 is set on the input port only; the output port keeps its own rate.
    QVERIFY(reloadUntil("DeviceComModel", [&] {
        return model("DeviceComModel")->json().value("comIn").toObject().value("baudRate").toInt() == 1200;
    }));
    // Opened through another tab first, so the net tab is entered again after the model changed.
    openSettings("firmwareTab");
    openSettings("netTab");
    m_panel->find("netTabBox")->setProperty("currentIndex", 1);
    QVERIFY(m_panel->tap("inRadio"));
    // -1 is a combo box with nothing selected.
    QCOMPARE(m_panel->find("baudBox")->property("currentIndex").toInt(), -1);

    QVERIFY(m_panel->tap("outRadio"));
    m_panel->find("parityBox")->setProperty("currentIndex", 1);
    m_panel->find("dataBitsBox")->setProperty("currentIndex", 1);
    m_panel->find("waitTimeField")->setProperty("text", "1500");
    QVERIFY(m_panel->tap("applyButton"));

    const SimulatedMiddleware::Request sent = waitForWrite(1, 8);
    const QJsonObject in = sent.body.value("comIn").toObject();
    const QJsonObject out = sent.body.value("comOut").toObject();
    QCOMPARE(in.value("baudRate").toInt(), 1200);
    // The input port's values pass through unchanged: 1200 baud and a wait time of 100, which the
    // case never touched.
    QCOMPARE(in.value("waitTime").toInt(), 100);
    QCOMPARE(out.value("baudRate").toInt(), 9600);
    QCOMPARE(out.value("parity").toInt(), 1);
    // dataBitsBox index 1 goes out as 7 data bits, while parityBox index 1 goes out as 1.
    QCOMPARE(out.value("dataBits").toInt(), 7);
    QCOMPARE(out.value("waitTime").toInt(), 1500);
}

void TestConfigScreens::lcdOffChoice()
{
    openAdvancedTab(0);
    // One tap writes the LCD settings (1/67), updates ConfigModel and checks the button.
    QVERIFY(m_panel->tap("lcdOff60"));
    const SimulatedMiddleware::Request sent = waitForWrite(1, 67);
    QCOMPARE(sent.body.value("lcdOffTimeOut").toInt(), 60);
    QCOMPARE(model("ConfigModel")->property("lcdOffTimeOut").toInt(), 60);
    QVERIFY(m_panel->find("lcdOff60")->property("check").toBool());

    // A time no button offers marks "Never".
    QVERIFY(m_sim.sendControl("set 1/67 lcdOffTimeOut 45").contains("ok"));
    // Re-read until the Never button, lcdOff0, is checked; the model keeps 45 as it is.
    QVERIFY(reloadUntil("LcdConfigModel", [&] { return m_panel->find("lcdOff0")->property("check").toBool(); }));
    QVERIFY(!m_panel->find("lcdOff60")->property("check").toBool());
    QCOMPARE(model("ConfigModel")->property("lcdOffTimeOut").toInt(), 45);
}

void TestConfigScreens::returnHomeSliderAtRightEnd()
{
    openAdvancedTab(0);
    QQuickItem *slider = m_panel->item("returnSlider");
    QVERIFY(TouchPanelDriver::shown(slider));
    // Assumes 15 px of padding at each end of the groove: for a width of 330 and visualPosition
    // 0.5, the handle is at 15 + 0.5 * 300 = 165.
    const QPoint handle = slider->mapToScene(QPointF(15 + slider->property("visualPosition").toReal()
                                                                * (slider->width() - 30),
                                                      slider->height() / 2)).toPoint();
    const QPoint end = slider->mapToScene(QPointF(slider->width() - 2, slider->height() / 2)).toPoint();
    QTest::mousePress(m_panel->window(), Qt::LeftButton, Qt::NoModifier, handle);
    // Ten moves between press and release, so the slider sees a drag and not a jump.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(m_panel->window(), handle + (end - handle) * step / 10);
    QTest::mouseRelease(m_panel->window(), Qt::LeftButton, Qt::NoModifier, end);

    // The right end sets this value, which the screen shows as Never.
    QTRY_COMPARE(model("ConfigModel")->json().value("ScreenSaverTimeout").toInt(), 1728000);
    QCOMPARE(model("ConfigModel")->property("savedScreemTimeout").toInt(), 1728000);
    QCOMPARE(m_panel->find("returnValue")->property("text").toString(), QString("Never"));
    // The file is written on the registry's worker thread, after the model changed.
    const auto storedTimeout = [] {
        // -1 while the file does not exist yet; the QTRY below polls until the worker has written
        // it.
        QFile config("Config.json");
        if (!config.open(QIODevice::ReadOnly))
            return -1;
        return QJsonDocument::fromJson(config.readAll()).object().value("ScreenSaverTimeout").toInt();
    };
    QTRY_COMPARE(storedTimeout(), 1728000);
}

void TestConfigScreens::screenTabFollowsLcdScreenDisplay()
{
    openSettings("screenTab");
    QObject *win = m_panel->currentWin();
    // State 3 with the screen tab open, and 0 once it is gone, when the net pane is shown instead.
    QCOMPARE(win->property("currentState").toInt(), 3);

    QVERIFY(m_sim.sendControl("set 1/67 lcdScreenDisplay 0").contains("ok"));
    QVERIFY(reloadUntil("LcdConfigModel", [&] { return !m_panel->item("screenTab")->isVisible(); }));
    QCOMPARE(win->property("currentState").toInt(), 0);
    QVERIFY(TouchPanelDriver::shown(m_panel->item("netPane")));
    QVERIFY(!m_panel->item("screenPane")->isVisible());
    // The settings pane hands every LCD configuration it reads back to the device.
    QVERIFY(m_sim.waitForRequest("write 1/67"));

    // Set back to 1 so later cases find the screen tab.
    QVERIFY(m_sim.sendControl("set 1/67 lcdScreenDisplay 1").contains("ok"));
    QVERIFY(reloadUntil("LcdConfigModel", [&] { return m_panel->item("screenTab")->isVisible(); }));
}

void TestConfigScreens::languageChoice()
{
    m_panel->showWin("LanguageWinTop");
    // English is the starting language; tapping Chinese writes it (1/21) and returns to the main
    // window.
    QVERIFY(m_panel->find("language_en")->property("checked").toBool());
    QVERIFY(m_panel->tap("language_zh"));
    QCOMPARE(waitForWrite(1, 21).body.value("lang").toString(), QString("zh"));
    QCOMPARE(m_panel->currentWin()->property("name").toString(), QString("MainWinTop"));

    m_panel->showWin("LanguageWinTop");
    QTRY_VERIFY(m_panel->find("language_zh")->property("checked").toBool());
    // Without clearing, waitForRequest would match the earlier zh write at once.
    m_sim.clearRequestLog();
    QVERIFY(m_panel->tap("language_en"));
    QCOMPARE(waitForWrite(1, 21).body.value("lang").toString(), QString("en"));
    // The texts follow once the device has taken the language.
    QTRY_COMPARE(QCoreApplication::translate("ConfigurationWin", "主界面"), QString("Main"));
}

void TestConfigScreens::aboutRowsFollowBranding_data()
{
    QTest::addColumn<QJsonObject>("branding");
    QTest::addColumn<QStringList>("keys");
    // nomarkMode 0 gives the three standard rows, 1 gives none, and 2 gives customList rows
    // ascending by order, where the row with order 9 is not expected.
    QTest::newRow("standard") << QJsonObject{{"nomarkMode", 0}}
                              << QStringList{"Version:", "Website:", "Email:"};
    QTest::newRow("neutral") << QJsonObject{{"nomarkMode", 1}} << QStringList();
    QTest::newRow("custom, by order")
        << QJsonObject{{"nomarkMode", 2},
                       {"customList", QJsonArray{QJsonObject{{"order", 3}, {"key", "Hotline"}, {"value", "110"}},
                                                 QJsonObject{{"order", 0}, {"key", "Maker"}, {"value", "Acme"}},
                                                 QJsonObject{{"order", 9}, {"key", "Hidden"}, {"value", "x"}}}}}
        << QStringList{"Maker", "Hotline"};
}

void TestConfigScreens::aboutRowsFollowBranding()
{
    QFETCH(QJsonObject, branding);
    QFETCH(QStringList, keys);
    // Written before the About window opens, so the window is built from this row's branding.
    QVERIFY(m_sysroot.write("/usr/Tarnis/bin/Middleware/custom/customCfg.json", QJsonDocument(branding).toJson()));
    m_panel->showWin("AboutWinTop");
    QObject *rows = m_panel->find("aboutRows");
    QVERIFY(rows);
    // The repeater's count must match first, or itemAt below would read rows that are not there.
    QTRY_COMPARE(rows->property("count").toInt(), keys.size());
    QStringList shown;
    for (int i = 0; i < keys.size(); ++i) {
        QQuickItem *row = nullptr;
        // Each row's first child holds the key text.
        QMetaObject::invokeMethod(rows, "itemAt", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, i));
        QVERIFY(row);
        shown << row->childItems().at(0)->property("text").toString();
    }
    QCOMPARE(shown, keys);
}

void TestConfigScreens::screenStripOrder()
{
    openSettings("screenTab");
    QObject *strip = m_panel->find("screenStrip");
    // Three screens from the simulator's start state.
    QTRY_COMPARE(strip->property("count").toInt(), 3);
    auto order = [&] {
        QStringList names;
        const QVariantList screens = strip->property("model").toList();
        for (const QVariant &screen : screens)
            names << screen.toMap().value("name").toString();
        return names;
    };
    QCOMPARE(order(), (QStringList{"Main LED", "Side LED", "Stage"}));

    // createTime comes both as a string and as a number; the expected order is A (5), C (10), D
    // ("10"), E ("20"), with C before D at the shared time.
    QVERIFY(m_sim.sendControl(R"(put 4/0 {"deviceId":0,"screens":[)"
                              R"({"screenId":5,"name":"E","createTime":"20"},)"
                              R"({"screenId":3,"name":"C","createTime":10},)"
                              R"({"screenId":4,"name":"D","createTime":"10"},)"
                              R"({"screenId":1,"name":"A","createTime":5}]})")
                .contains("ok"));
    QVERIFY(reloadUntil("ScreenListModel", [&] { return order().size() == 4; }));
    QCOMPARE(order(), (QStringList{"A", "C", "D", "E"}));
    // Restarted, and the panel's return awaited, before the next case.
    m_sim.restart();
    waitForReconnection();
}

void TestConfigScreens::screenSwitchReadsTheNewScreen()
{
    openSettings("screenTab");
    QTRY_VERIFY(m_panel->item("screen_1"));
    m_sim.clearRequestLog();
    QVERIFY(m_panel->tap("screen_1"));
    // Waits until at least five logged requests name screen 1 in their second arg.
    QTRY_VERIFY(m_sim.requestLog().filter("args 0,1,0,0").size() >= 5);
    QStringList reads;
    for (const QString &line : m_sim.requestLog()) {
        // section keeps the first four words, for example "read 4/1 args 0,1,0,0".
        if (line.startsWith("read 4/") || line.startsWith("read 6/0"))
            reads << line.section(' ', 0, 3);
    }
    // The first five screen reads after switching, in this order; switching writes nothing to 4/1.
    QCOMPARE(reads.mid(0, 5), (QStringList{"read 4/1 args 0,1,0,0", "read 6/0 args 0,1,0,0",
                                           "read 4/12 args 0,1,0,0", "read 4/21 args 0,1,0,0",
                                           "read 4/16 args 0,1,0,0"}));
    QVERIFY(writes(4, 1).isEmpty());
    // A screen that is not of type 0 offers no 3D and brightness.
    QVERIFY(reloadUntil("ScreenDetailModel", [&] {
        return model("ScreenDetailModel")->json().value("screenId").toInt() == 1;
    }));
    // The detail reaches the pane through the queued revert of its load.
    QTRY_VERIFY(!m_panel->item("leftEyeRadio")->isVisible() || !TouchPanelDriver::shown(m_panel->item("leftEyeRadio")));
    // The presets come from their own read, which may land after the detail.
    QVERIFY(reloadUntil("PresetListModel", [&] { return TouchPanelDriver::shown(m_panel->item("noPresets")); }));
    QVERIFY(!TouchPanelDriver::shown(m_panel->item("presetSwitch")));
}

void TestConfigScreens::screenControlsReachTheDevice()
{
    openSettings("screenTab");
    QTRY_VERIFY(m_panel->item("screen_0"));
    QVERIFY(m_panel->tap("screen_0"));
    QVERIFY(reloadUntil("ScreenDetailModel", [&] {
        return model("ScreenDetailModel")->json().value("screenId").toInt() == 0;
    }));
    QTRY_VERIFY(TouchPanelDriver::shown(m_panel->item("preset_2")));

    QVERIFY(m_panel->tap("preset_2"));
    QVERIFY(m_panel->tap("presetSwitch"));
    // The third preset (index 2) goes out in the third arg.
    QCOMPARE(waitForWrite(6, 5).args, (QVector<int>{0, 0, 2, 0}));
    QVERIFY(m_panel->floatingVisible("ShowPresetPanel"));
    // A second press within the 3 s keeps it up for 3 s from then.
    QObject *timer = m_panel->find("presetPanelTimer");
    QVERIFY(m_panel->tap("presetSwitch"));
    QVERIFY(timer->property("running").toBool());
    // Fires the timer at once instead of waiting out its 3 s.
    QMetaObject::invokeMethod(timer, "triggered");
    QTRY_VERIFY(!m_panel->floatingVisible("ShowPresetPanel"));

    // The text OSD write goes to 4/12 with enable and type both 0.
    QVERIFY(m_panel->tap("textOsdSwitch"));
    const SimulatedMiddleware::Request osd = waitForWrite(4, 12);
    QCOMPARE(osd.args, (QVector<int>{0, 0, 0, 0}));
    QCOMPARE(osd.body.value("enable").toInt(), 0);
    QCOMPARE(osd.body.value("type").toInt(), 0);

    // Left eye first is stored: choosing it again sends nothing.
    QVERIFY(m_panel->tap("leftEyeRadio"));
    QVERIFY(m_panel->tap("rightEyeRadio"));
    const SimulatedMiddleware::Request stereo = waitForWrite(4, 21);
    QCOMPARE(writes(4, 21).size(), 1);
    QCOMPARE(stereo.body.value("LeftFirstThenRight").toInt(), 0);
    QCOMPARE(stereo.body.value("enable").toInt(), 1);

    QObject *brightness = m_panel->find("screenBrightnessSlider");
    // A drag is stood in for by setting value and emitting moved, as the slider does on a real
    // move.
    brightness->setProperty("value", 33);
    QMetaObject::invokeMethod(brightness, "moved");
    const SimulatedMiddleware::Request bright = waitForWrite(4, 16);
    QCOMPARE(bright.body.value("brightness").toInt(), 33);
    // The second arg is the screen's id, 0 here.
    QCOMPARE(bright.args.at(1), 0);
}

void TestConfigScreens::presetTourLocksTheSettings()
{
    openSettings("screenTab");
    QTRY_VERIFY(m_panel->item("screen_2"));
    QVERIFY(m_panel->tap("screen_2"));
    QVERIFY(reloadUntil("ScreenDetailModel", [&] {
        return model("ScreenDetailModel")->json().value("screenId").toInt() == 2;
    }));
    // Screen 2 shows the tour lock, with no preset switch.
    QTRY_VERIFY(TouchPanelDriver::shown(m_panel->item("tourLockedText")));
    QVERIFY(!TouchPanelDriver::shown(m_panel->item("presetSwitch")));
    // Cleared so that the OSD taps alone are judged.
    m_sim.clearRequestLog();
    QVERIFY(m_panel->tap("textOsdSwitch"));
    QVERIFY(m_panel->tap("imageOsdSwitch"));
    QObject *brightness = m_panel->find("screenBrightnessSlider");
    QVERIFY(!brightness->property("enabled").toBool());
    // Neither switch may send a write within 1 s.
    QVERIFY(!m_sim.waitForRequest("write 4/12", 1000));
}

void TestConfigScreens::commandPlay()
{
    openSettings("screenTab");
    // Page 1 of the screen tab holds the commands.
    m_panel->find("screenTabBox")->setProperty("currentIndex", 1);
    QTRY_VERIFY(TouchPanelDriver::shown(m_panel->item("command_2")));
    QVERIFY(m_panel->tap("command_2"));
    QCOMPARE(waitForWrite(1, 66).body.value("id").toInt(), 2);
    // Back to page 0, so later cases open the screen tab on its screen list.
    m_panel->find("screenTabBox")->setProperty("currentIndex", 0);
}

void TestConfigScreens::previewFollowsTheMultiviewerCard()
{
    m_panel->showWin("MVRWinTop");
    QVERIFY(reloadUntil("deviceSlotModel", [&] { return m_panel->item("previewVideo")->isVisible(); }));
    QVERIFY(!m_panel->item("offlineText")->isVisible());

    // A modelId of 0 in the card's slot makes the panel report the card offline.
    QVERIFY(m_sim.sendControl("set 1/2:20 modelId 0").contains("ok"));
    QVERIFY(reloadUntil("deviceSlotModel", [&] { return m_panel->item("offlineText")->isVisible(); }));
    QVERIFY(!m_panel->item("previewVideo")->isVisible());
    QCOMPARE(m_panel->find("offlineText")->property("text").toString(), QString("MVR Card is offline"));
    // The slot gets back the modelId it is restored to for the following cases.
    QVERIFY(m_sim.sendControl("set 1/2:20 modelId 31559").contains("ok"));
}

void TestConfigScreens::maintenanceWithoutUsableDisk_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("notice");
    // held tells whether ScreenSaverTimeout reads 2592000 while the notice is up; once the notice
    // is closed it must not.
    QTest::addColumn<bool>("held");
    QTest::newRow("update, no disk") << "" << "updateButton" << "Please insert a USB flash drive" << false;
    QTest::newRow("export, no disk") << "" << "exportButton" << "Please insert a USB flash drive" << false;
    QTest::newRow("import, no disk") << "" << "importButton" << "Please insert a USB flash drive" << true;
    QTest::newRow("update, empty disk") << "empty" << "updateButton" << "No firmware update package detected"
                                        << true;
    QTest::newRow("import, empty disk") << "empty" << "importButton" << "No configuration file detected" << true;
    QTest::newRow("update, package refused") << "broken" << "updateButton" << "Failed to firmware update"
                                             << true;
    QTest::newRow("import, archive refused") << "broken" << "importButton" << "Failed to import" << false;
}

void TestConfigScreens::maintenanceWithoutUsableDisk()
{
    QFETCH(QString, disk);
    QFETCH(QString, button);
    QFETCH(QString, notice);
    QFETCH(bool, held);

    FakeUsbDisks disks(m_sysroot);
    if (!disk.isEmpty()) {
        // The extra disk's mount point is emptied and recreated, so it exists and holds nothing
        // unless the broken file is added.
        const QString mountPoint = disks.addDisk("usb3", "SPARE");
        QDir(mountPoint).removeRecursively();
        QDir().mkpath(mountPoint);
        if (disk == "broken") {
            QFile file(mountPoint + "/broken.zip");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not an archive");
        }
    }
    const int saved = model("ConfigModel")->property("savedScreemTimeout").toInt();
    // Tab 2 for an update, tab 3 for export and import.
    openAdvancedTab(button == "updateButton" ? 2 : 3);
    QVERIFY(m_panel->tap(button));
    // A broken file is still offered as a choice; confirming it leads to the refusal notice.
    if (disk == "broken") {
        QObject *page = m_panel->find(button == "updateButton" ? "upgradePage" : "usbPage");
        QTRY_VERIFY(TouchPanelDriver::shown(m_panel->item("choiceOk", page)));
        QVERIFY(m_panel->tap("choiceOk", page));
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->floatingVisible("NotificationPanel"), 10000);
    QCOMPARE(noticeLine(1), notice);
    QCOMPARE(model("ConfigModel")->json().value("ScreenSaverTimeout").toInt() == 2592000, held);

    // The processing panel lies above the notice while it fades out.
    QTRY_VERIFY(!m_panel->floatingVisible("ProcessingPanel"));
    QVERIFY(m_panel->tap(noticeButton()));
    QTRY_VERIFY(!m_panel->floatingVisible("NotificationPanel"));
    QCOMPARE(model("ConfigModel")->json().value("ScreenSaverTimeout").toInt() == 2592000, false);
    if (held)
        QCOMPARE(model("ConfigModel")->json().value("ScreenSaverTimeout").toInt(), saved);
    // No upgrade write (1/13) in any row.
    QVERIFY(writes(1, 13).isEmpty());
}

void TestConfigScreens::settingsExport_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("reason");
    QTest::newRow("written") << false << "Exported successfully" << "";
    QTest::newRow("disk full") << true << "Failed to export" << "Reason for failure: insufficient space";
}

void TestConfigScreens::settingsExport()
{
    QFETCH(bool, diskFull);
    QFETCH(QString, notice);
    QFETCH(QString, reason);
    if (diskFull)
        QVERIFY(m_sim.sendControl("disk-full on").contains("ok"));

    openAdvancedTab(3);
    QVERIFY(m_panel->tap("exportButton"));
    // The second disk, the unlabelled one, is the target.
    QObject *page = m_panel->find("usbPage");
    QTRY_VERIFY(TouchPanelDriver::shown(m_panel->item("choice1", page)));
    QVERIFY(m_panel->tap("choice1", page));
    QVERIFY(m_panel->tap("choiceOk", page));
    // Checked at once, before the device answers.
    QVERIFY(m_panel->floatingVisible("ProcessingPanel"));
    const SimulatedMiddleware::Request sent = waitForWrite(1, 49);
    QCOMPARE(sent.body.value("type").toInt(), 1);
    // Export goes out with type 1 and a file path below the chosen disk, /mnt/usb2.
    QVERIFY(sent.body.value("filePath").toString().startsWith(m_sysroot.path("/mnt/usb2/device_settings_")));
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->floatingVisible("NotificationPanel"), 10000);
    QCOMPARE(noticeLine(1), notice);
    QCOMPARE(noticeLine(2), reason);
    QTRY_VERIFY(!m_panel->floatingVisible("ProcessingPanel"));
    // Turned off here; init's faults off covers an early end.
    m_sim.sendControl("disk-full off");
}

// Labels and file names are the disk's own text: two disks with one label
// are told apart and the export goes to the one chosen; a name that looks
// like markup is drawn as it is.
void TestConfigScreens::disksOfOneLabelAndNamesWithMarkup()
{
    FakeUsbDisks disks(m_sysroot);
    QStringList mountPoints;
    // Each folder is emptied first, then added as a disk labelled SAME.
    for (const char *folder : {"usb3", "usb4"}) {
        QDir(m_sysroot.path(QString("/mnt/") + folder)).removeRecursively();
        mountPoints << disks.addDisk(folder, "SAME");
    }
    // An empty file on the second disk whose name starts with a markup tag.
    QFile file(mountPoints.at(1) + "/<b>fw.zip");
    QVERIFY(file.open(QIODevice::WriteOnly));

    openAdvancedTab(3);
    QVERIFY(m_panel->tap("exportButton"));
    QObject *page = m_panel->find("usbPage");
    QTRY_VERIFY(TouchPanelDriver::shown(m_panel->item("choice1", page)));
    // Disks of one label are told apart by their folder name in brackets.
    QCOMPARE(m_panel->find("choice0", page)->property("text").toString(), QString("SAME (usb3)"));
    QCOMPARE(m_panel->find("choice1", page)->property("text").toString(), QString("SAME (usb4)"));
    // Confirmed without choosing, so the first choice, usb3, takes the export.
    QVERIFY(m_panel->tap("choiceOk", page));
    QVERIFY(waitForWrite(1, 49).body.value("filePath").toString().startsWith(mountPoints.at(0) + "/device_settings_"));
    QTRY_VERIFY_WITH_TIMEOUT(m_panel->floatingVisible("NotificationPanel"), 10000);
    QTRY_VERIFY(!m_panel->floatingVisible("ProcessingPanel"));
    QVERIFY(m_panel->tap(noticeButton()));
    QTRY_VERIFY(!m_panel->anyFloatingVisible());

    // The import list is built anew after the export and now holds two files.
    QVERIFY(m_panel->tap("importButton"));
    // The export's archive on the first disk, then the second disk's file.
    QTRY_VERIFY(TouchPanelDriver::shown(m_panel->item("choice1", page)));
    // The import choice shows the disk's label, folder and file name joined with a slash.
    const QString shown = "SAME (usb4)/<b>fw.zip";
    QCOMPARE(m_panel->find("choice1", page)->property("text").toString(), shown);
    // Drawn as rich text, the tag would vanish and the rest turn bold.
    const QList<QQuickItem *> labels = m_panel->item("choice1", page)->findChildren<QQuickItem *>();
    QQuickItem *label = nullptr;
    for (QQuickItem *item : labels) {
        if (item->property("text").toString() == shown)
            label = item;
    }
    QVERIFY(label);
    const QFontMetricsF metrics(label->property("font").value<QFont>());
    // The label's drawn width must match the plain text's width within 2 px; rich text would drop
    // "<b>" and so come out narrower.
    QVERIFY2(qAbs(label->property("contentWidth").toReal() - metrics.horizontalAdvance(shown)) < 2,
             qPrintable(QString::number(label->property("contentWidth").toReal())));
    // Cancelled, so nothing is imported.
    QVERIFY(m_panel->tap("choiceCancel", page));
}

void TestConfigScreens::upgradeFromDemoDisk_data()
{
    QTest::addColumn<QString>("failSection");
    QTest::newRow("every image flashed") << QString();
    QTest::newRow("an image fails") << "FPGA";
}

void TestConfigScreens::upgradeFromDemoDisk()
{
    QFETCH(QString, failSection);
    // With a section named, the simulator fails that image and the upgrade ends in failure.
    if (!failSection.isEmpty())
        QVERIFY(m_sim.sendControl("fail-section " + failSection).contains("ok"));

    openAdvancedTab(2);
    QVERIFY(m_panel->tap("updateButton"));
    QObject *page = m_panel->find("upgradePage");
    QTRY_VERIFY(TouchPanelDriver::shown(m_panel->item("choice0", page)));
    QCOMPARE(m_panel->find("choice0", page)->property("text").toString(),
             QString("DEMO_USB/Tarnis_Firmware_Demo.zip"));
    // Created before the confirm, so the unzip it starts is held until answerWhilePreparing
    // releases it.
    HoldingCommandRunner held("unzip");
    QVERIFY(m_panel->tap("choiceOk", page));
    answerWhilePreparing(held, page);
    // The upgrade write names the zip on the demo disk, /mnt/usb1, and goes out exactly once.
    const SimulatedMiddleware::Request request = waitForWrite(1, 13);
    QCOMPARE(request.body.value("upgradeFile").toString(), m_sysroot.path("/mnt/usb1/Tarnis_Firmware_Demo.zip"));
    QVERIFY(m_panel->floatingVisible("ProgressBarPanel"));
    QCOMPARE(writes(1, 13).size(), 1);

    // Ends the upgrade through the control port, since the simulator's own clock is set to an
    // hour.
    QCOMPARE(m_sim.sendControl("finish-upgrade"), QString("ok"));
    // The notice comes after the upgrade status is re-read.
    QVERIFY(reloadUntil("DeviceUpgradeSta", [&] { return m_panel->floatingVisible("NotificationPanel"); }));
    QTRY_VERIFY(!m_panel->floatingVisible("ProgressBarPanel"));
    // Cleared so the restart write (1/10) is only seen if it goes out after the notice.
    m_sim.clearRequestLog();
    if (failSection.isEmpty()) {
        QCOMPARE(noticeLine(1), QString("Firmware update successfully"));
        QCOMPARE(noticeLine(2), QString("The device will automatically restart after 10s"));
        QObject *countdown = m_panel->find("restartCountdown");
        QVERIFY(countdown->property("running").toBool());
        // The notice starts at 10 s, and each tick lowers the number by one: after the first tick
        // it reads 9 s, after the ninth 1 s.
        for (int second = 9; second >= 1; --second) {
            QMetaObject::invokeMethod(countdown, "triggered");
            QCOMPARE(noticeLine(2), QString("The device will automatically restart after %1s").arg(second));
        }
        // No restart while the countdown runs.
        QVERIFY(writes(1, 10).isEmpty());
        // The tenth tick stops the timer and sends the restart.
        QMetaObject::invokeMethod(countdown, "triggered");
        QVERIFY(!countdown->property("running").toBool());
    } else {
        QCOMPARE(noticeLine(1), QString("Failed to firmware update"));
        QCOMPARE(noticeLine(2), QString("Please restart"));
        // On failure, the notice button sends the restart.
        QVERIFY(m_panel->tap(noticeButton()));
    }
    QCOMPARE(waitForWrite(1, 10).body.value("type").toInt(), 0);
    // The notice stays until the device restarts.
    QVERIFY(m_panel->floatingVisible("NotificationPanel"));
    // After an upgrade the timeout is back to its saved value.
    QCOMPARE(model("ConfigModel")->json().value("ScreenSaverTimeout").toInt(),
             model("ConfigModel")->property("savedScreemTimeout").toInt());
    waitForReconnection();
    m_sim.sendControl("fail-section off");
}

void TestConfigScreens::answerWhilePreparing(HoldingCommandRunner &held, QObject *page)
{
    QVERIFY(held.waitUntilHeld(5000));
    QVERIFY(m_panel->floatingVisible("ProcessingPanel"));
    QObject *processing = m_panel->floating("ProcessingPanel");
    QCOMPARE(processing->property("message").toString(), QString("Preparing the update package…"));
    QQuickItem *touchArea = nullptr;
    // Types defined in QML have class names that only begin with the C++ name, hence the prefix
    // match.
    for (QQuickItem *child : qobject_cast<QQuickItem *>(processing)->childItems()) {
        if (QByteArray(child->metaObject()->className()).startsWith("QQuickMouseArea"))
            touchArea = child;
    }
    QVERIFY(touchArea);
    // A press on the busy panel's touch area changes pressedChanged; only a tap that lands there
    // fills the spy.
    QSignalSpy answered(touchArea, SIGNAL(pressedChanged()));
    // The confirm button again: the panel above it takes the tap.
    QVERIFY(m_panel->tap("choiceOk", page));
    QVERIFY(!answered.isEmpty());
    // A timeout of 0 only checks that the unzip is still held, so the tap did not let the
    // preparation go on.
    QVERIFY(held.waitUntilHeld(0));
    QVERIFY(!m_panel->floatingVisible("NotificationPanel"));
    held.release();
}

void TestConfigScreens::upgradeRefusedAfterPreparing()
{
    FakeUsbDisks disks(m_sysroot);
    const QString mountPoint = disks.addDisk("usb3", "SPARE");
    QDir(mountPoint).removeRecursively();
    // The package holds a second entry whose name has a line break between "." and "./evil"; after
    // unzipping, the panel must refuse it with the failure notice and no upgrade write.
    ZipArchiveWriter package;
    package.addFile("PKG/T_Ctrl/CtrlCardExec.sh", "script");
    package.addFile("PKG/T_Ctrl/.\n./evil", "evil");
    QVERIFY(package.save(mountPoint + "/fw.zip"));

    // Held before the update button is tapped, so answerWhilePreparing finds the unzip waiting.
    HoldingCommandRunner held("unzip");
    openAdvancedTab(2);
    QVERIFY(m_panel->tap("updateButton"));
    QObject *page = m_panel->find("upgradePage");
    QTRY_VERIFY(TouchPanelDriver::shown(m_panel->item("choice0", page)));
    QVERIFY(m_panel->tap("choiceOk", page));
    answerWhilePreparing(held, page);

    QTRY_VERIFY_WITH_TIMEOUT(m_panel->floatingVisible("NotificationPanel"), 10000);
    QCOMPARE(noticeLine(1), QString("Failed to firmware update"));
    QTRY_VERIFY(!m_panel->floatingVisible("ProcessingPanel"));
    QVERIFY(m_panel->tap(noticeButton()));
    QTRY_VERIFY(!m_panel->floatingVisible("NotificationPanel"));
    // The refusal comes before the upgrade request, which never goes out.
    QVERIFY(writes(1, 13).isEmpty());
}

void TestConfigScreens::settingsImport()
{
    openAdvancedTab(3);
    QVERIFY(m_panel->tap("importButton"));
    QObject *page = m_panel->find("usbPage");
    QTRY_VERIFY(TouchPanelDriver::shown(m_panel->item("choice1", page)));
    QVERIFY(m_panel->tap("choice1", page));
    QVERIFY(m_panel->tap("choiceOk", page));
    const SimulatedMiddleware::Request sent = waitForWrite(1, 49);
    // Import goes out with type 0 and the path of the archive on the demo disk, which is choice 1.
    QCOMPARE(sent.body.value("type").toInt(), 0);
    QCOMPARE(sent.body.value("filePath").toString(),
             m_sysroot.path("/mnt/usb1/device_settings_20240131154500.zip"));
    // The device restarts before the operator confirms.
    QCOMPARE(waitForWrite(1, 10).body.value("type").toInt(), 0);
    QTRY_VERIFY(m_panel->floatingVisible("NotificationPanel"));
    QCOMPARE(noticeLine(1), QString("Imported successfully"));
    waitForReconnection();
}

void TestConfigScreens::factoryReset_data()
{
    QTest::addColumn<bool>("keepUserData");
    QTest::addColumn<int>("type");
    // Reset all goes out as type 0 and keeping user data as type 1.
    QTest::newRow("reset all") << false << 0;
    QTest::newRow("keep user data") << true << 1;
}

void TestConfigScreens::factoryReset()
{
    QFETCH(bool, keepUserData);
    QFETCH(int, type);
    openAdvancedTab(1);
    QVERIFY(m_panel->tap(keepUserData ? "keepUserDataRadio" : "resetAllRadio"));
    QVERIFY(m_panel->tap("factoryApply"));
    QObject *query = m_panel->floating("RestoreFactoryShutdownQueryPanel");
    QVERIFY(m_panel->floatingVisible("RestoreFactoryShutdownQueryPanel"));
    // The first tap only asks the question; nothing is written until the right button is tapped.
    QVERIFY(writes(1, 11).isEmpty());
    QVERIFY(m_panel->tap(query->property("rightButton").value<QQuickItem *>()));

    // The reset (1/11) is followed by a restart (1/10) of type 0.
    QCOMPARE(waitForWrite(1, 11).body.value("type").toInt(), type);
    QCOMPARE(waitForWrite(1, 10).body.value("type").toInt(), 0);
    QVERIFY(m_panel->floatingVisible("RestoreFactoryShutdownQueryPanel"));
    // Frozen, the question stays up without usable buttons while the device restarts.
    QVERIFY(query->property("freeze").toBool());
    waitForReconnection();
    // Cleared after the device is back, so cleanup can close the question.
    query->setProperty("freeze", false);
}

void TestConfigScreens::maintenanceWithDeviceAway_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("notice");
    QTest::newRow("export") << 3 << "exportButton" << "choice1" << "Failed to export";
    QTest::newRow("import") << 3 << "importButton" << "choice1" << "Failed to import";
    QTest::newRow("upgrade") << 2 << "updateButton" << "choice0" << "Failed to firmware update";
}

void TestConfigScreens::maintenanceWithDeviceAway()
{
    // The operator chooses, the device goes away, the operator confirms: the
    // request cannot go out, and the panel must say so instead of showing its
    // work-in-progress panel (which has no button) for good.
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(QString, choice);
    QFETCH(QString, notice);
    // Saved before the case so the timeout can be checked after the failure notice.
    const int saved = model("ConfigModel")->property("savedScreemTimeout").toInt();
    openAdvancedTab(tab);
    QVERIFY(m_panel->tap(button));
    QObject *page = m_panel->find(tab == 2 ? "upgradePage" : "usbPage");
    QTRY_VERIFY(TouchPanelDriver::shown(m_panel->item(choice, page)));
    QVERIFY(m_panel->tap(choice, page));
    // Taken away after the choice and before the confirm, so the request is attempted on a dead
    // link.
    takeDeviceAway();
    QVERIFY(m_panel->tap("choiceOk", page));

    QTRY_VERIFY_WITH_TIMEOUT(m_panel->floatingVisible("NotificationPanel"), 10000);
    QCOMPARE(noticeLine(1), notice);
    // Neither the processing nor the progress panel may stay up over the notice.
    QTRY_VERIFY(!m_panel->floatingVisible("ProcessingPanel") && !m_panel->floatingVisible("ProgressBarPanel"));
    QVERIFY(TouchPanelDriver::shown(noticeButton()));
    QVERIFY(m_panel->tap(noticeButton()));
    QTRY_VERIFY(!m_panel->anyFloatingVisible());
    // The screen saver timeout is back to its saved value after the failure.
    QCOMPARE(model("ConfigModel")->json().value("ScreenSaverTimeout").toInt(), saved);
    QVERIFY(m_panel->tap(m_panel->currentWin()->property("returnButton").value<QQuickItem *>()));
    QCOMPARE(m_panel->currentWin()->property("name").toString(), QString("MainWinTop"));
    bringDeviceBack();
    // After an upgrade attempt, the device detail's monitor timer must be running again once the
    // device is back.
    if (button == "updateButton")
        QVERIFY(model("DeviceDetailModel")->monitorTimer().isActive());
}

void TestConfigScreens::factoryResetWithDeviceAway()
{
    openAdvancedTab(1);
    QVERIFY(m_panel->tap("factoryApply"));
    QObject *query = m_panel->floating("RestoreFactoryShutdownQueryPanel");
    QVERIFY(m_panel->floatingVisible("RestoreFactoryShutdownQueryPanel"));
    takeDeviceAway();
    // The right button is tapped with no link: no reset can reach the device.
    QVERIFY(m_panel->tap(query->property("rightButton").value<QQuickItem *>()));

    // Nothing will restart the device: the question keeps its buttons.
    QTRY_VERIFY(!query->property("freeze").toBool());
    QVERIFY(m_panel->floatingVisible("RestoreFactoryShutdownQueryPanel"));
    // The left button closes the question, and every panel fades out.
    QVERIFY(m_panel->tap(query->property("leftButton").value<QQuickItem *>()));
    QTRY_VERIFY(!m_panel->anyFloatingVisible());
    bringDeviceBack();
}

QTEST_MAIN(TestConfigScreens)
#include "tst_configscreens.moc"
