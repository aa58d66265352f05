/*
 * Tests DeviceGuideData's import and export of device settings on USB disks faked inside a scratch
 * sysroot. Each call is caught by a spy on sigWriteJsonToMiddleWareCallBack. takeTransfer unpacks
 * its six codes, the JSON request and the success and failure functions, which the test then calls
 * directly to play the middleware's answer. The outcome tests check which signals follow and which
 * Outcome is emitted. Refused transfers (an unknown disk, something already at the target, a
 * linked archive) send nothing and leave ScreenSaverTimeout at the 90 set in init(), whereas sent
 * transfers change it. initTestCase must run first: it installs the logger config, switches to a
 * temporary working directory and creates both disks.
 */
#include "callbackfunctions.h"
#include "configmodel.h"
#include "deviceguidedata.h"
#include "deviceudiskmodel.h"
#include "fakeusbdisks.h"
#include "scratchsysroot.h"

#include <QDateTime>
#include <QJSEngine>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The transfer request a call sent, with its completion functions. The
// registry still gets the request (queued) and deletes the functions' object.
struct SentTransfer {
    // The first six arguments of the signal, compared against kTransferCodes.
    QList<QVariant> codes;
    QJsonObject request;
    // The functions are copied out of the CallBackFunctions object, so the test can call them on
    // its own; they stay null if no such object came with the signal.
    CallBackFunctions::Function success = nullptr;
    CallBackFunctions::Function failure = nullptr;
};

SentTransfer takeTransfer(QSignalSpy &spy)
{
    SentTransfer sent;
    // A spy with no emission gives an empty SentTransfer, whose empty codes fail the comparison
    // with kTransferCodes.
    if (spy.isEmpty())
        return sent;
    // takeFirst removes the emission, so a second call would read the next one.
    const QList<QVariant> arguments = spy.takeFirst();
    sent.codes = arguments.mid(0, 6);
    sent.request = arguments.at(6).toJsonObject();
    // The eighth argument travels as a QObject*; any object other than a CallBackFunctions leaves
    // both functions null.
    if (auto *callbacks = qobject_cast<CallBackFunctions *>(arguments.at(7).value<QObject *>())) {
        sent.success = callbacks->success();
        sent.failure = callbacks->failure();
    }
    return sent;
}

// Every transfer request is expected to carry these six codes, for import and export alike.
const QList<QVariant> kTransferCodes{1, 49, 0, 0, 0, 0};

// Whether one of the spied outcome signals carried `outcome`: writes of
// earlier cases that the test left unanswered end meanwhile as NoAnswer.
bool carried(const QSignalSpy &spy, DeviceGuideData::Outcome outcome)
{
    for (const QList<QVariant> &arguments : spy) {
        // Checks the first argument of every recorded emission, not just the last one.
        if (arguments.at(0).value<DeviceGuideData::Outcome>() == outcome)
            return true;
    }
    return false;
}

} // namespace

class TestSettingsTransfer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void importPaths_data();
    void importPaths();
    void importOutcome_data();
    void importOutcome();
    void exportPaths_data();
    void exportPaths();
    void exportToUnknownDiskSendsNothing();
    void exportRefusesWhatIsAlreadyThere_data();
    void exportRefusesWhatIsAlreadyThere();
    void importOfALinkSendsNothing();
    void exportOutcome_data();
    void exportOutcome();
    void screensPassASecondExportArgument();

private:
    ScratchSysroot m_sysroot;
    QTemporaryDir m_workingDirectory;
    // The absolute mount directories that addDisk returned for the labelled and the unlabelled
    // disk.
    QString m_labelled;
    QString m_unlabelled;
};

void TestSettingsTransfer::initTestCase()
{
    QVERIFY(m_sysroot.installLoggerConfig());
    // ConfigModel writes Config.json into the working directory.
    QVERIFY(QDir::setCurrent(m_workingDirectory.path()));
    // Creates two disks: usb1 with the label LABEL, and usb2 without a label.
    FakeUsbDisks disks(m_sysroot);
    m_labelled = disks.addDisk("usb1", "LABEL");
    m_unlabelled = disks.addDisk("usb2");
    // An empty cfg.zip on the labelled disk is the archive that the import tests name.
    QFile archive(m_labelled + "/cfg.zip");
    QVERIFY(archive.open(QIODevice::WriteOnly));
    // The model must find both fake disks.
    QCOMPARE(DeviceUDiskModel::getInstance()->uDiskSearch(), 2);
}

void TestSettingsTransfer::init()
{
    // Resets the value before each test, so each test can tell whether its own call changed it.
    ConfigModel::getInstance()->setValue("ScreenSaverTimeout", 90);
}

void TestSettingsTransfer::importPaths_data()
{
    QTest::addColumn<bool>("filesListed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filePath");

    // Names are a disk label or mount point followed by the file; filePath is where the request
    // must point under /mnt inside the sysroot.
    QTest::newRow("label/file") << true << "LABEL/cfg.zip" << "usb1/cfg.zip";
    QTest::newRow("label/file before the files are listed") << false << "LABEL/cfg.zip" << "usb1/cfg.zip";
    QTest::newRow("absolute name of an unlabelled disk") << true << "MP2/cfg.zip" << "usb2/cfg.zip";
}

void TestSettingsTransfer::importPaths()
{
    QFETCH(bool, filesListed);
    QFETCH(QString, name);
    QFETCH(QString, filePath);

    // The disks are searched again for each row; the second row skips listing the files, to show
    // that import works without that step.
    DeviceUDiskModel::getInstance()->uDiskSearch();
    if (filesListed)
        DeviceUDiskModel::getInstance()->deviceSearchFile();
    // The unlabelled disk is named by its absolute mount path, which is known only at run time.
    name.replace("MP2", m_unlabelled);

    DeviceGuideData *model = DeviceGuideData::getInstance();
    QSignalSpy spy(model, &BaseModel::sigWriteJsonToMiddleWareCallBack);
    QCOMPARE(model->deviceImportData(name), 0);
    const SentTransfer sent = takeTransfer(spy);
    QCOMPARE(sent.codes, kTransferCodes);
    QCOMPARE(sent.request, (QJsonObject{{"deviceId", 0}, {"type", 0}, {"filePath", m_sysroot.path("/mnt/" + filePath)}}));
    // Sending an import changes ScreenSaverTimeout from init()'s 90 to 1728000.
    QCOMPARE(ConfigModel::getInstance()->getValue("ScreenSaverTimeout").toInt(), 1728000);
}

void TestSettingsTransfer::importOutcome_data()
{
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<bool>("replied");
    QTest::addColumn<DeviceGuideData::Outcome>("outcome");
    QTest::newRow("success") << true << true << DeviceGuideData::Applied;
    QTest::newRow("failure status") << false << true << DeviceGuideData::Refused;
    QTest::newRow("no reply") << false << false << DeviceGuideData::NoAnswer;
}

void TestSettingsTransfer::importOutcome()
{
    QFETCH(bool, succeeds);
    QFETCH(bool, replied);
    QFETCH(DeviceGuideData::Outcome, outcome);

    DeviceGuideData *model = DeviceGuideData::getInstance();
    QSignalSpy spy(model, &BaseModel::sigWriteJsonToMiddleWareCallBack);
    QSignalSpy success(model, &DeviceGuideData::sigDeviceImportSuccess);
    QSignalSpy failure(model, &DeviceGuideData::sigDeviceImportFailure);
    QSignalSpy imported(model, &DeviceGuideData::imported);
    model->deviceImportData("LABEL/cfg.zip");
    const SentTransfer sent = takeTransfer(spy);
    // The failure function receives the address of status only when a reply is being played;
    // nullptr stands for no reply.
    int status = 5;
    if (succeeds)
        sent.success(nullptr);
    else
        sent.failure(replied ? &status : nullptr);
    // Exactly one of the two signals fires, and imported fires once either way with the row's
    // outcome.
    QCOMPARE(success.size(), succeeds ? 1 : 0);
    QCOMPARE(failure.size(), succeeds ? 0 : 1);
    QCOMPARE(imported.size(), 1);
    QCOMPARE(imported.at(0).at(0).value<DeviceGuideData::Outcome>(), outcome);
}

void TestSettingsTransfer::exportPaths_data()
{
    QTest::addColumn<QString>("diskName");
    QTest::addColumn<QString>("mountPoint");
    QTest::newRow("labelled disk") << "LABEL" << "usb1";
    QTest::newRow("unlabelled disk: the name is the mount point") << "MP2" << "usb2";
}

void TestSettingsTransfer::exportPaths()
{
    QFETCH(QString, diskName);
    QFETCH(QString, mountPoint);
    diskName.replace("MP2", m_unlabelled);

    DeviceGuideData *model = DeviceGuideData::getInstance();
    QSignalSpy spy(model, &BaseModel::sigWriteJsonToMiddleWareCallBack);
    // The archive name holds the time to the second, taken during the call, so it must equal one
    // of the two times that bracket the call.
    const QDateTime before = QDateTime::currentDateTime();
    QCOMPARE(model->deviceExportData(diskName), 0);
    const QDateTime after = QDateTime::currentDateTime();

    const SentTransfer sent = takeTransfer(spy);
    QCOMPARE(sent.codes, kTransferCodes);
    QCOMPARE(sent.request.value("deviceId").toInt(), 0);
    QCOMPARE(sent.request.value("type").toInt(), 1);
    const QString prefix = m_sysroot.path("/mnt/" + mountPoint) + "/device_settings_";
    const QString filePath = sent.request.value("filePath").toString();
    // If the check fails, the actual path is printed.
    QVERIFY2(filePath == prefix + before.toString("yyyyMMddhhmmss") + ".zip"
                 || filePath == prefix + after.toString("yyyyMMddhhmmss") + ".zip",
             qPrintable(filePath));
    // The 14 digits are the yyyyMMddhhmmss stamp.
    QVERIFY(QRegularExpression("device_settings_\\d{14}\\.zip$").match(filePath).hasMatch());
    QCOMPARE(ConfigModel::getInstance()->getValue("ScreenSaverTimeout").toInt(), 1728000);
}

void TestSettingsTransfer::exportToUnknownDiskSendsNothing()
{
    DeviceGuideData *model = DeviceGuideData::getInstance();
    QSignalSpy spy(model, &BaseModel::sigWriteJsonToMiddleWareCallBack);
    QSignalSpy failure(model, &DeviceGuideData::sigDeviceExportFailure);
    QSignalSpy exported(model, &DeviceGuideData::exported);
    // An unknown disk makes the call return -1 without sending anything.
    QCOMPARE(model->deviceExportData("GONE"), -1);
    QCOMPARE(spy.size(), 0);
    // The failure signal may arrive after the call returns, so the test waits for it.
    QVERIFY(failure.wait(1000));
    QTRY_VERIFY_WITH_TIMEOUT(carried(exported, DeviceGuideData::Refused), 1000);
    // Nothing was sent, so the screen saver time is still the 90 from init().
    QCOMPARE(ConfigModel::getInstance()->getValue("ScreenSaverTimeout").toInt(), 90);
}

void TestSettingsTransfer::exportRefusesWhatIsAlreadyThere_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("a file") << "file";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a link to a file elsewhere") << "link";
    QTest::newRow("a link leading nowhere") << "dangling link";
}

void TestSettingsTransfer::exportRefusesWhatIsAlreadyThere()
{
    // Whatever stands under the archive's name, the Middleware would write
    // through it or over it. The name holds the second, so the next few
    // seconds' names are planted.
    QFETCH(QString, planted);
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("board-file");
    QFile outsideFile(outside);
    QVERIFY(outsideFile.open(QIODevice::WriteOnly));
    QStringList plantedPaths;
    const QDateTime now = QDateTime::currentDateTime();
    // Plants a name for each of the next five seconds, so the export hits one of them even if the
    // clock ticks in between. For example, if now is 12:00:00, the names run from ...120000 to
    // ...120004.
    for (int second = 0; second < 5; ++second) {
        const QString path =
            m_labelled + "/device_settings_" + now.addSecs(second).toString("yyyyMMddhhmmss") + ".zip";
        plantedPaths << path;
        if (planted == "file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (planted == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else {
            // "link" points to a real file outside the disk; "dangling link" points to a path that
            // does not exist.
            QVERIFY(QFile::link(planted == "link" ? outside : elsewhere.filePath("missing"), path));
        }
    }

    DeviceGuideData *model = DeviceGuideData::getInstance();
    QSignalSpy spy(model, &BaseModel::sigWriteJsonToMiddleWareCallBack);
    QSignalSpy refused(model, &DeviceGuideData::sigDeviceExportTargetExists);
    QSignalSpy failure(model, &DeviceGuideData::sigDeviceExportFailure);
    QSignalSpy exported(model, &DeviceGuideData::exported);
    QCOMPARE(model->deviceExportData("LABEL"), -1);
    QVERIFY(refused.wait(1000));
    QCOMPARE(spy.size(), 0);
    QCOMPARE(failure.size(), 0);
    // A target that already exists gives its own signal and the TargetExists outcome rather than
    // the failure signal.
    QVERIFY(carried(exported, DeviceGuideData::TargetExists));
    QCOMPARE(ConfigModel::getInstance()->getValue("ScreenSaverTimeout").toInt(), 90);
    // remove() deletes files and links; folders fall through to removeRecursively. The cleanup
    // keeps the planted names from blocking the later export tests.
    for (const QString &path : plantedPaths) {
        if (!QFile::remove(path))
            QDir(path).removeRecursively();
    }
}

void TestSettingsTransfer::importOfALinkSendsNothing()
{
    QTemporaryDir elsewhere;
    QFile outside(elsewhere.filePath("settings.zip"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    // The archive on the disk is a link to a file outside it.
    QVERIFY(QFile::link(outside.fileName(), m_labelled + "/linked.zip"));

    DeviceGuideData *model = DeviceGuideData::getInstance();
    QSignalSpy spy(model, &BaseModel::sigWriteJsonToMiddleWareCallBack);
    QSignalSpy failure(model, &DeviceGuideData::sigDeviceImportFailure);
    QSignalSpy imported(model, &DeviceGuideData::imported);
    QCOMPARE(model->deviceImportData("LABEL/linked.zip"), -1);
    QVERIFY(failure.wait(1000));
    QCOMPARE(spy.size(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(carried(imported, DeviceGuideData::Refused), 1000);
    QVERIFY(QFile::remove(m_labelled + "/linked.zip"));
}

void TestSettingsTransfer::exportOutcome_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("ack");
    QTest::addColumn<DeviceGuideData::Outcome>("outcome");
    // Status 0 plays success; 20 and 3 are failure statuses handed back through the pointer; -1
    // means failure with no reply.
    QTest::newRow("success") << 0 << 0 << DeviceGuideData::Applied;
    QTest::newRow("disk full") << 20 << 20 << DeviceGuideData::NoSpace;
    QTest::newRow("other failure") << 3 << 3 << DeviceGuideData::Refused;
    // The outcome is this request's, whatever an earlier one left in ack.
    QTest::newRow("no reply keeps the last code") << -1 << 20 << DeviceGuideData::NoAnswer;
}

void TestSettingsTransfer::exportOutcome()
{
    QFETCH(int, status);
    QFETCH(int, ack);
    QFETCH(DeviceGuideData::Outcome, outcome);

    DeviceGuideData *model = DeviceGuideData::getInstance();
    QSignalSpy spy(model, &BaseModel::sigWriteJsonToMiddleWareCallBack);
    QSignalSpy success(model, &DeviceGuideData::sigDeviceExportSuccess);
    QSignalSpy failure(model, &DeviceGuideData::sigDeviceExportFailure);
    QSignalSpy exported(model, &DeviceGuideData::exported);
    // A static failure call with 20 leaves 20 in ack before the request is made. The spies are
    // then cleared so that they count only this request's signals.
    if (status == -1) {
        int full = 20;
        DeviceGuideData::deviceEXportFailure(&full);
        failure.clear();
        exported.clear();
    }
    model->deviceExportData("LABEL");
    const SentTransfer sent = takeTransfer(spy);
    if (status == 0)
        sent.success(nullptr);
    else
        sent.failure(status > 0 ? &status : nullptr);
    QCOMPARE(success.size(), status == 0 ? 1 : 0);
    QCOMPARE(failure.size(), status == 0 ? 0 : 1);
    if (status != 0)
        QCOMPARE(model->ack(), ack);
    QCOMPARE(exported.size(), 1);
    QCOMPARE(exported.at(0).at(0).value<DeviceGuideData::Outcome>(), outcome);
}

void TestSettingsTransfer::screensPassASecondExportArgument()
{
    QJSEngine engine;
    // Exposes the model to a script engine, which calls it the way the screens' scripts do.
    engine.globalObject().setProperty("model", engine.newQObject(DeviceGuideData::getInstance()));
    QSignalSpy spy(DeviceGuideData::getInstance(), &BaseModel::sigWriteJsonToMiddleWareCallBack);
    // The call with an extra second argument must still return 0 and send exactly one request.
    QCOMPARE(engine.evaluate("model.deviceExportData('LABEL', 1)").toInt(), 0);
    QCOMPARE(spy.size(), 1);
    takeTransfer(spy);
}

QTEST_GUILESS_MAIN(TestSettingsTransfer)
#include "tst_settingstransfer.moc"
