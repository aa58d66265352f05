/*
 * Drives the panel's maintenance models against a SimulatedMiddleware process, using USB disks
 * that the demo-usb script builds inside a scratch sysroot. initTestCase builds that fixture,
 * starts the simulator, points PANEL_MIDDLEWARE at its endpoint and waits until the models have
 * loaded device data. init then resets the simulator's fault switches, the upgrade user and the
 * request log before each case. Each case calls the panel singletons and checks their signals and
 * results against what the simulator received or logged. The singletons and the simulator live for
 * the whole run, which is why per-case state is reset in init.
 */
#include "deviceguidedata.h"
#include "deviceinitstatusmodel.h"
#include "devicefirwareversionmodel.h"
#include "deviceudiskmodel.h"
#include "deviceupgrade.h"
#include "deviceupgradesta.h"
#include "modelmanager.h"
#include "scratchsysroot.h"
#include "simulatedmiddleware.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// The maintenance screens' roads against the simulated Middleware, on the USB
// disks the demo uses: upgrade from a package (here and remote), progress to
// the end, and settings import and export.
class TestMaintenanceFlow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void disksOfTheDemoFixture();
    void upgradeFromThisPanel_data();
    void upgradeFromThisPanel();
    void remoteUpgrade();
    void settingsImport();
    void settingsExport_data();
    void settingsExport();

private:
    // Reads the progress document until done() holds; each read is one real
    // exchange with the simulator, which advances in real time.
    bool pollProgressUntil(const std::function<bool()> &done, int timeoutMs = 10000);
    BaseModel *model(const char *name) const;

    ScratchSysroot m_sysroot;
    QTemporaryDir m_workingDirectory;
    SimulatedMiddleware m_sim;
    const QString m_label = "DEMO_USB";
};

// qobject_cast yields null when the name is unknown or the object is not a BaseModel, which
// initTestCase checks before reading its JSON.
BaseModel *TestMaintenanceFlow::model(const char *name) const
{
    return qobject_cast<BaseModel *>(ModelManager::getInstance()->getModel(name));
}

void TestMaintenanceFlow::initTestCase()
{
    if (!SimulatedMiddleware::isAvailable())
        QSKIP("middleware-sim is not part of this build");
    QVERIFY(m_sysroot.installLoggerConfig());
    // Model files (Config.json ...) are created in the working directory.
    QVERIFY(QDir::setCurrent(m_workingDirectory.path()));

    QProcess fixture;
    // The script gets the sysroot root and the disk label. As disksOfTheDemoFixture expects, it
    // leaves two disks: one named by the label, whose files appear under /mnt/usb1, and one shown
    // by its /mnt/usb2 path.
    fixture.start(PANEL_SOURCE_DIR "/tools/demo-usb/make-usb-fixture", {m_sysroot.root(), m_label});
    QVERIFY(fixture.waitForFinished(60000));
    QVERIFY2(fixture.exitCode() == 0, fixture.readAllStandardError().constData());

    // An upgrade never ends on the simulator's clock here: the test ends it
    // through the control port, however slowly the machine runs.
    QVERIFY2(m_sim.start({"--chassis", "kite", "--upgrade-ms", "3600000"}), qPrintable(m_sim.errorString()));
    qputenv("PANEL_MIDDLEWARE", m_sim.endpoint());
    DeviceInitStatusModel::getInstance()->initComplete();
    ModelManager::getInstance()->init();
    // Each wait allows 10 s. The upgrade request later copies modelId 0x750A from
    // DeviceDetailModel and takes its output-card count from the firmware version JSON, so both
    // must be loaded first.
    QTRY_VERIFY_WITH_TIMEOUT(ModelManager::getInstance()->initStated(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceFirwareVersionModel::getInstance()->json().isEmpty(), 10000);
    QVERIFY(model("DeviceDetailModel"));
    QTRY_VERIFY_WITH_TIMEOUT(model("DeviceDetailModel")->json().contains("modelId"), 10000);
}

// A fault set by one data row would otherwise leak into the next case. The user is reset to 0 so
// that the value 1 checked after an upgrade comes from that upgrade. Clearing the log limits
// requests() to this case.
void TestMaintenanceFlow::init()
{
    m_sim.sendControl("fail-section off");
    m_sim.sendControl("disk-full off");
    DeviceUpgrade::getInstance()->setUser(0);
    m_sim.clearRequestLog();
}

// Each round emits requestLoad, waits up to 200 ms for dataChanged, and then tests done() whether
// or not the signal came. The result is false only once timeoutMs has passed with done() never
// holding.
bool TestMaintenanceFlow::pollProgressUntil(const std::function<bool()> &done, int timeoutMs)
{
    DeviceUpgradeSta *progress = DeviceUpgradeSta::getInstance();
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < timeoutMs) {
        QSignalSpy changed(progress, &BaseModel::dataChanged);
        emit progress->requestLoad();
        changed.wait(200);
        if (done())
            return true;
    }
    return false;
}

void TestMaintenanceFlow::disksOfTheDemoFixture()
{
    DeviceUDiskModel *disks = DeviceUDiskModel::getInstance();
    // Both searches are expected to report 2 here. The file names carry the label of the disk they
    // are on.
    QCOMPARE(disks->uDiskSearch(), 2);
    QCOMPARE(disks->uDiskList().at(0).toObject().value("name").toString(), m_label);
    QCOMPARE(disks->uDiskList().at(1).toObject().value("name").toString(), m_sysroot.path("/mnt/usb2"));
    QCOMPARE(disks->deviceSearchFile(), 2);
    QStringList names;
    for (const QJsonValue &file : disks->zipFileList())
        names << file.toObject().value("name").toString();
    QCOMPARE(names, (QStringList{m_label + "/Tarnis_Firmware_Demo.zip",
                                 m_label + "/device_settings_20240131154500.zip"}));
}

void TestMaintenanceFlow::upgradeFromThisPanel_data()
{
    // failSection is a section the simulator is told to fail. result is the outcome expected from
    // DeviceUpgradeSta: 0 when every image is flashed, 1 when one fails.
    QTest::addColumn<QString>("failSection");
    QTest::addColumn<int>("result");
    QTest::newRow("every image flashed") << QString() << 0;
    QTest::newRow("an output card image fails") << "outputCard/FPGA" << 1;
}

void TestMaintenanceFlow::upgradeFromThisPanel()
{
    QFETCH(QString, failSection);
    QFETCH(int, result);
    if (!failSection.isEmpty())
        QVERIFY(m_sim.sendControl("fail-section " + failSection).contains("ok"));

    // The disk and file lists are refreshed first, so that the upgrade can map "DEMO_USB/..." to
    // the /mnt/usb1 path checked below.
    DeviceUDiskModel::getInstance()->uDiskSearch();
    DeviceUDiskModel::getInstance()->deviceSearchFile();
    DeviceUpgradeSta *progress = DeviceUpgradeSta::getInstance();
    QList<int> rates;
    QMetaObject::Connection onRate =
        connect(progress, &DeviceUpgradeSta::sigRate, this, [&] { rates << progress->rate(); });

    QCOMPARE(DeviceUpgrade::getInstance()->upgrade(m_label + "/Tarnis_Firmware_Demo.zip"), 0);
    // Finds the write 1/13 request among those the simulator logged, so that the body upgrade()
    // built can be inspected.
    QVERIFY(m_sim.waitForRequest("write 1/13"));
    const QList<SimulatedMiddleware::Request> requests = m_sim.requests();
    const auto sent = std::find_if(requests.cbegin(), requests.cend(), [](const SimulatedMiddleware::Request &r) {
        return r.write && r.baseCode == 1 && r.funcCode == 13;
    });
    QVERIFY(sent != requests.cend());
    const QJsonObject request = sent->body;
    QCOMPARE(request.value("upgradeFile").toString(), m_sysroot.path("/mnt/usb1/Tarnis_Firmware_Demo.zip"));
    const QJsonObject control = request.value("mainControl").toObject();
    QCOMPARE(control.value("modelId").toInt(), 0x750A);
    QCOMPARE(control.value("sections").toArray().at(0).toObject().value("name").toString(), "CtrlCardExec.sh");
    const QJsonArray outputs = request.value("outputCard").toArray();
    QCOMPARE(outputs.size(), DeviceFirwareVersionModel::getInstance()->json().value("outputCard").toArray().size());
    const QJsonArray dviSections = outputs.at(0).toObject().value("sections").toArray();
    QCOMPARE(dviSections.at(0).toObject().value("filePath").toString(),
             m_sysroot.path("/usr/Tarnis/bin/upgrade/Tarnis_Firmware_Demo/T_4xDVI_O/MCU_1.dat"));
    QTRY_VERIFY(m_sim.log().contains("REP 1/13 status 0"));

    // A first rate shows progress has started while the hour-long upgrade still runs. Only then
    // does finish-upgrade end it, and polling continues until 100 arrives.
    QVERIFY(pollProgressUntil([&] { return !rates.isEmpty(); }));
    QCOMPARE(m_sim.sendControl("finish-upgrade"), QString("ok"));
    QVERIFY(pollProgressUntil([&] { return !rates.isEmpty() && rates.last() == 100; }));
    disconnect(onRate);
    // Reported rates never go back.
    QVERIFY(std::is_sorted(rates.cbegin(), rates.cend()));
    QCOMPARE(progress->json().value("processStatus").toInt(), 1);
    QCOMPARE(progress->result(), result);
    QCOMPARE(DeviceUpgrade::getInstance()->user(), 1);

    // The device restarts after an upgrade; the panel reconnects on its own.
    QSignalSpy reconnected(ModelManager::getInstance(), &ModelManager::initStateChanged);
    // The device restarts after an upgrade, and ModelManager must signal a new init state within
    // 15 s.
    QVERIFY(m_sim.sendControl("reboot").contains("ok"));
    QVERIFY(reconnected.wait(15000));
}

void TestMaintenanceFlow::remoteUpgrade()
{
    DeviceUpgradeSta *progress = DeviceUpgradeSta::getInstance();
    QStringList emitted;
    connect(progress, &DeviceUpgradeSta::sigRate, this, [&] { emitted << "rate"; });
    connect(progress, &DeviceUpgradeSta::sigRemoteRate, this, [&] { emitted << "remoteRate"; });
    connect(progress, &DeviceUpgradeSta::sigUpgradeEnd, this, [&] { emitted << "end"; });

    // This upgrade is started by the simulator, not by the panel, so only remoteRate may arrive,
    // never rate.
    QVERIFY(m_sim.sendControl("remote-upgrade").contains("ok"));
    QVERIFY(pollProgressUntil([&] { return emitted.contains("remoteRate"); }));
    QCOMPARE(m_sim.sendControl("finish-upgrade"), QString("ok"));
    QVERIFY(pollProgressUntil([&] { return emitted.endsWith("end"); }));
    QVERIFY(!emitted.contains("rate"));
    QCOMPARE(progress->ack(), 12);
    // After the last remoteRate, exactly two end signals are expected.
    QCOMPARE(emitted.mid(emitted.lastIndexOf("remoteRate") + 1), (QStringList{"end", "end"}));
    // The lambdas capture locals by reference, so their connections must not outlive this
    // function.
    disconnect(progress, nullptr, this, nullptr);
}

void TestMaintenanceFlow::settingsImport()
{
    DeviceUDiskModel::getInstance()->uDiskSearch();
    DeviceUDiskModel::getInstance()->deviceSearchFile();
    DeviceGuideData *transfer = DeviceGuideData::getInstance();
    int succeeded = 0;
    connect(transfer, &DeviceGuideData::sigDeviceImportSuccess, this, [&] { ++succeeded; });

    QCOMPARE(transfer->deviceImportData(m_label + "/device_settings_20240131154500.zip"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(succeeded, 1, 10000);
    // The simulator logs the import with the disk path resolved to /mnt/usb1.
    QVERIFY(m_sim.log().contains("imported 1 topics from " + m_sysroot.path("/mnt/usb1/device_settings_20240131154500.zip")));
    disconnect(transfer, nullptr, this, nullptr);
}

void TestMaintenanceFlow::settingsExport_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("success") << false;
    QTest::newRow("disk full") << true;
}

void TestMaintenanceFlow::settingsExport()
{
    QFETCH(bool, diskFull);
    if (diskFull)
        QVERIFY(m_sim.sendControl("disk-full on").contains("ok"));

    // The disk is emptied so that the listing below sees only what this row exported.
    const QString disk = m_sysroot.path("/mnt/usb2");
    QDir(disk).removeRecursively();
    QDir().mkpath(disk);
    DeviceUDiskModel::getInstance()->uDiskSearch();
    DeviceGuideData *transfer = DeviceGuideData::getInstance();
    int succeeded = 0;
    int failed = 0;
    connect(transfer, &DeviceGuideData::sigDeviceExportSuccess, this, [&] { ++succeeded; });
    connect(transfer, &DeviceGuideData::sigDeviceExportFailure, this, [&] { ++failed; });

    QCOMPARE(transfer->deviceExportData(disk), 0);
    // Either signal ends the wait, and only one of them may arrive in total.
    QTRY_COMPARE_WITH_TIMEOUT(succeeded + failed, 1, 10000);
    const QStringList written = QDir(disk).entryList({"device_settings_*.zip"}, QDir::Files);
    if (diskFull) {
        QCOMPARE(failed, 1);
        // A full disk gives ack 20 and leaves no archive behind.
        QCOMPARE(transfer->ack(), 20);
        QCOMPARE(written, QStringList());
    } else {
        QCOMPARE(succeeded, 1);
        QCOMPARE(written.size(), 1);
        // A successful export is named device_settings_ followed by 14 digits.
        QVERIFY(QRegularExpression("^device_settings_\\d{14}\\.zip$").match(written.first()).hasMatch());
    }
    disconnect(transfer, nullptr, this, nullptr);
}

QTEST_GUILESS_MAIN(TestMaintenanceFlow)
#include "tst_maintenanceflow.moc"
