/*
 * Checks every model of the program against a table of the parameters it is expected to be built
 * with. All tests share one ConnectedRegistry, which is started in initTestCase. Each catalogue
 * entry pairs a model singleton with several expected values: the command word it reads (or
 * FileBacked), its monitor period, whether it is read before initialisation completes, its class
 * name, the members the screens use, and the signals that follow dataChanged. The early-read test
 * runs first in slot order. It checks the requests made so far and only then calls initComplete,
 * so the reads that parameters later waits for happen after initialisation. defaultFiles checks
 * the JSON files that appear in the registry's working directory.
 */
#include "cmdlistmodel.h"
#include "cmdplaymodel.h"
#include "configmodel.h"
#include "connectedregistry.h"
#include "devicedetailmodel.h"
#include "deviceinitstatusmodel.h"
#include "deviceipmodel.h"
#include "devicerestorefactorymodel.h"
#include "languagemodel.h"
#include "lcdconfigmodel.h"
#include "modelmanager.h"
#include "presetlistmodel.h"
#include "screen3dmodel.h"
#include "screenbrightnessmodel.h"
#include "screendetailmodel.h"
#include "screenlistmodel.h"
#include "screenosdmodel.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Negative, so it cannot match any command word in the catalogue, all of which are positive.
const int FileBacked = -1;

// One expected row per model, as read by the three tests below.
struct Entry {
    BaseModel *model;
    int commandWord; // FileBacked for a model kept in a file
    // Expected monitorInterval(); zero means the monitor timer must be inactive, as for
    // DeviceRestoreFactoryModel.
    int period;
    // True only where the command word is requested before ModelManager reports initStated, which
    // is LanguageModel alone here.
    bool early;
    // Compared with className(); several models answer "Undefined" rather than their own name.
    const char *messageName;
    // Names containing '(' are method signatures and must be written in normalized form (no
    // spaces, "setscreenData(int,int)") for the lookup in hasMember to succeed.
    QStringList api;     // properties, signals and invokables the screens use
    QStringList relays;  // signals that follow dataChanged
};

// The models of this program with the parameters their constructors set.
QHash<QString, Entry> catalogue()
{
    // Rebuilt on every call, but getInstance() yields the same singletons each time; QHash
    // iteration order is unspecified, so no test may rely on row order.
    return {
        {"DeviceDetailModel",
         {DeviceDetailModel::getInstance(), 0x0100, 3000, false, "DeviceDetailModel",
          {"limitedStatus", "DeviceType", "modelId", "deviceNetInfo", "deviceTypeChanged()", "ipAddrChanged()",
           "deviceNetInfoChanged()", "sigAck()", "shutDown(int)"},
          {}}},
        {"DeviceIpModel",
         {DeviceIpModel::getInstance(), 0x0107, 3000, false, "Undefined",
          {"mac", "ack", "sigAck()", "sigIpModelSuccess()", "sigIpModelFailure()", "ipAddressChanged()",
           "ipgetack(QJsonObject)", "testIp(QString)", "toU32(QString)", "checkMask(uint)", "loaded", "dhcp",
           "address", "mask", "gateway", "setDhcp(bool)", "setAddress(QString)", "setMask(QString)",
           "setGateway(QString)", "apply()", "applied(DeviceIpModel::Outcome)", "linkStatus"},
          {}}},
        {"DeviceRestoreFactoryModel",
         {DeviceRestoreFactoryModel::getInstance(), FileBacked, 0, false, "Undefined",
          {"restoreTypeChanged()", "restoreFactory(int)"},
          {}}},
        {"ConfigModel",
         {ConfigModel::getInstance(), FileBacked, 3000, false, "Undefined",
          {"savedScreemTimeout", "lcdBrightness", "lcdReturnTimeOut", "lcdOffTimeOut", "lcdLightEffectEnable",
           "lcdLightEffectRun", "lcdLockEnable", "allScreenBrightness", "setLcdOffEnable(int)",
           "screenSaverTimeout", "screenBrightness", "setScreenSaverTimeout(int)", "setScreenBrightness(int)",
           "holdScreenSaver()", "restoreScreenSaver(bool)"},
          {}}},
        {"LcdConfigModel",
         {LcdConfigModel::getInstance(), 0x0143, 3000, false, "Undefined",
          {"weblock", "lcdoff", "setlcdData(QJsonObject)", "webLocked", "lcdOffSeconds", "screenPaneShown",
           "setLcdOffSeconds(int)", "webLockEnable", "resend()"},
          {"webLockChanged()", "lcdoffChanged()"}}},
        {"LanguageModel",
         {LanguageModel::getInstance(), 0x0115, 3000, true, "LanguageModel",
          {"lang", "storedLang", "languageChosen", "setLang(QString)"}, {"langChanged()"}}},
        {"ScreenDetailModel",
         {ScreenDetailModel::getInstance(), 0x0401, 3000, false, "ScreenDetailModel",
          {"screenData", "screenId", "setscreenData(QJsonObject)", "tourRunning", "textOsdOn", "imageOsdOn",
           "screenType", "stereoOn", "eyeOrder"},
          {"screenDataChanged()"}}},
        {"ScreenListModel",
         {ScreenListModel::getInstance(), 0x0400, 3000, false, "ScreenListModel", {"screenList"},
          {"screenListChanged()"}}},
        {"PresetListModel",
         {PresetListModel::getInstance(), 0x0600, 3000, false, "PresetListModel",
          {"screenId", "presetId", "presetList", "play()"},
          {"presetListChanged()"}}},
        {"ScreenOsdModel",
         {ScreenOsdModel::getInstance(), 0x040C, 3000, false, "ScreenOsdModel",
          {"screenData", "screenId", "setscreenData(int,int)"},
          {"screenDataChanged()"}}},
        {"Screen3DModel",
         {Screen3DModel::getInstance(), 0x0415, 3000, false, "Screen3DModel",
          {"screenData", "screenId", "setscreenData(QJsonObject)", "setEyeOrder(bool)"},
          {"screenDataChanged()"}}},
        {"CmdListModel",
         {CmdListModel::getInstance(), 0x013D, 3000, false, "CmdListModel", {"cmdList"}, {"cmdListChanged()"}}},
        {"CmdPlayModel", {CmdPlayModel::getInstance(), 0x0142, 3000, false, "CmdPlayModel", {"play(int)"}, {}}},
        {"ScreenBrightnessModel",
         {ScreenBrightnessModel::getInstance(), 0x0410, 3000, false, "Undefined",
          {"allScreenBrightness", "screenId", "brightness", "setBrightness(int)"},
          {}}},
    };
}

// A name such as "setLang(QString)" is looked up with indexOfMethod, which finds signals, slots
// and invokables. A bare name such as "lang" is looked up with indexOfProperty.
bool hasMember(const QMetaObject *meta, const QString &member)
{
    const QByteArray name = member.toLatin1();
    if (name.contains('('))
        return meta->indexOfMethod(name.constData()) >= 0;
    return meta->indexOfProperty(name.constData()) >= 0;
}

} // namespace

class TestModelCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void onlyEarlyModelsAreReadBeforeInitialisationCompletes();
    void parameters_data();
    void parameters();
    void defaultFiles_data();
    void defaultFiles();

private:
    // Shared by every test: it supplies the simulated middleware's request log and the working
    // directory holding the default files.
    ConnectedRegistry m_registry;
};

void TestModelCatalogue::initTestCase()
{
    QVERIFY(m_registry.start());
}

void TestModelCatalogue::onlyEarlyModelsAreReadBeforeInitialisationCompletes()
{
    // Polls until ModelManager reports initStated, so the request log below reflects the whole
    // early phase.
    QTRY_VERIFY(ModelManager::getInstance()->initStated());
    const QHash<QString, Entry> entries = catalogue();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        // File-backed models issue no middleware reads, so there is nothing to compare for them.
        if (it->commandWord == FileBacked)
            continue;
        // A model counts as read if any request for its command word reached the middleware.
        const bool read = !m_registry.middleware().requestsFor(it->commandWord).isEmpty();
        QVERIFY2(read == it->early, qPrintable(it.key()));
    }
    // Called only after the checks, since the reads it permits would otherwise make non-early
    // models appear read.
    DeviceInitStatusModel::getInstance()->initComplete();
}

void TestModelCatalogue::parameters_data()
{
    QTest::addColumn<QString>("name");
    const QHash<QString, Entry> entries = catalogue();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void TestModelCatalogue::parameters()
{
    QFETCH(QString, name);
    // The name always comes from parameters_data, so value() never returns a default Entry here.
    const Entry entry = catalogue().value(name);

    QCOMPARE(ModelManager::getInstance()->getModel(name), static_cast<QObject *>(entry.model));
    QCOMPARE(entry.model->className(), QString::fromLatin1(entry.messageName));
    QCOMPARE(entry.model->monitorInterval(), entry.period);
    // A period of 3000 expects a running timer; a period of 0 expects a stopped one.
    QCOMPARE(entry.model->monitorTimer().isActive(), entry.period != 0);
    for (const QString &member : entry.api)
        QVERIFY2(hasMember(entry.model->metaObject(), member), qPrintable(member));

    for (const QString &relay : entry.relays) {
        // QSignalSpy's string form needs the "2" prefix that Qt's SIGNAL() macro adds, e.g.
        // "2langChanged()".
        QSignalSpy relayed(entry.model, ("2" + relay.toLatin1()).constData());
        QVERIFY2(relayed.isValid(), qPrintable(relay));
        // A single dataChanged must yield exactly one emission of the relay, neither none nor a
        // duplicate.
        emit entry.model->dataChanged();
        QVERIFY2(relayed.count() == 1, qPrintable(relay));
    }

    QCOMPARE(entry.model->isFromFile(), entry.commandWord == FileBacked);
    QCOMPARE(entry.model->isFromMiddleWare(), entry.commandWord != FileBacked);
    if (entry.commandWord != FileBacked) {
        // Clears reads from startup or the monitor timer so the wait below can only succeed
        // through this requestLoad.
        m_registry.middleware().clearRequests();
        emit entry.model->requestLoad();
        QVERIFY(m_registry.waitForRead(entry.commandWord, QByteArray(4, '\0')));
    }
}

void TestModelCatalogue::defaultFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QJsonObject>("content");
    // Expected defaults; the whole object is compared, so an extra or missing key fails the row.
    QTest::newRow("panel settings") << "Config.json"
                                    << QJsonObject{{"ScreenSaverTimeout", 90},
                                                   {"ScreenBrightness", 100},
                                                   {"allScreenBrightness", 100}};
    QTest::newRow("factory reset") << "DeviceRestoreFactory.json" << QJsonObject{{"restoreType", 0}};
}

void TestModelCatalogue::defaultFiles()
{
    QFETCH(QString, file);
    QFETCH(QJsonObject, content);

    QFile copy(QDir(m_registry.workingDirectory()).filePath(file));
    // Retried because the file may appear only after startup has run.
    QTRY_VERIFY(copy.exists());
    // The copy must be writable by its owner, not merely present.
    QVERIFY(copy.permissions() & QFileDevice::WriteOwner);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(copy.readAll()).object(), content);
}

QTEST_GUILESS_MAIN(TestModelCatalogue)
#include "tst_modelcatalogue.moc"
