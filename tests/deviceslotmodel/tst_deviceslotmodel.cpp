/*
 * Tests that deviceSlotModel takes its slot number from the controller model id in device detail
 * documents, and asks the registry for a read carrying that slot. They also test that it compares
 * the preview address in slot documents with the stored MvrUrl setting, updating the setting and
 * issuing one killall PlayerServer when the two differ. The models are singletons, so state
 * carries from one test and row to the next. Each test therefore sets what it depends on first.
 * initTestCase must run first, because it starts the registry the later tests query.
 */
#include "configmodel.h"
#include "connectedregistry.h"
#include "devicedetailmodel.h"
#include "deviceinitstatusmodel.h"
#include "deviceslotmodel.h"
#include "recordingcommandrunner.h"

#include <QFile>
#include <QJsonDocument>

#include <QtTest>

namespace {
// Each int is cut to a single char, so only values 0 to 255 keep their meaning.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

// A new device status document reaching the screens.
void deliverControllerModel(const QJsonObject &document)
{
    // The signal is emitted after setJson so that anything connected to dataChanged reacts, as it
    // would to a real update.
    DeviceDetailModel::getInstance()->setJson(document);
    emit DeviceDetailModel::getInstance()->dataChanged();
}
// A slot document read from the Middleware reaching the model.
void deliverSlotDocument(const QJsonObject &document)
{
    deviceSlotModel::getInstance()->setJson(document);
    emit deviceSlotModel::getInstance()->dataChanged();
}

// Builds a slot document with the address nested under encoding; other fills temperature so a row
// can change an unrelated field and deliver again.
QJsonObject withEchoUrl(const QString &url, int other = 0)
{
    return {{"modelId", 0x7B47}, {"temperature", other}, {"encoding", QJsonObject{{"echoUrl", url}}}};
}
} // namespace

class TestDeviceSlotModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void slotFollowsTheController_data();
    void slotFollowsTheController();
    void nextReadAsksForTheSlot();
    void previewAddressTracking_data();
    void previewAddressTracking();
    void changedAddressIsStoredInTheConfiguration();

private:
    // Created in initTestCase and shared by every test; the read and address tests inspect its
    // reads, files and log.
    ConnectedRegistry *m_registry = nullptr;
};

void TestDeviceSlotModel::initTestCase()
{
    m_registry = new ConnectedRegistry;
    // Every later test needs a running registry, so a failed start stops the run here.
    QVERIFY(m_registry->start());
    DeviceInitStatusModel::getInstance()->initComplete();
}

void TestDeviceSlotModel::slotFollowsTheController_data()
{
    QTest::addColumn<int>("controller");
    QTest::addColumn<int>("slot");

    // Each row gives a controller model id and the slot the model should then report.
    QTest::newRow("9U") << 0x750A << 20;
    QTest::newRow("5U") << 0x750B << 13;
    QTest::newRow("15U") << 0x750E << 40;
    QTest::newRow("15U PRO") << 0x7510 << 40;
    QTest::newRow("2U") << 0x750D << 2;
    // Each row starts from the 5U slot, 13.
    QTest::newRow("unknown controller keeps the slot") << 0x7521 << 13;
    // A negative controller makes the test send a document with no modelId key at all.
    QTest::newRow("no model id keeps the slot") << -1 << 13;
}

void TestDeviceSlotModel::slotFollowsTheController()
{
    QFETCH(int, controller);
    QFETCH(int, slot);

    deviceSlotModel *model = deviceSlotModel::getInstance();
    // Every row first delivers the 5U id and checks for 13, so the keep-the-slot rows start from a
    // known value.
    deliverControllerModel({{"modelId", 0x750B}});
    QCOMPARE(model->slotId(), 13);
    deliverControllerModel(controller < 0 ? QJsonObject{{"slotList", QJsonArray()}}
                                          : QJsonObject{{"modelId", controller}});
    QCOMPARE(model->slotId(), slot);
}

void TestDeviceSlotModel::nextReadAsksForTheSlot()
{
    // The 15U PRO id gives slot 40 in the table above, which is why the expected payload carries
    // 40 in its second byte.
    deliverControllerModel({{"modelId", 0x7510}});
    emit deviceSlotModel::getInstance()->requestLoad();
    QVERIFY(m_registry->waitForRead(0x0102, bytes({0, 40, 0, 0})));
}

void TestDeviceSlotModel::previewAddressTracking_data()
{
    // The rows show that a missing or empty echoUrl falls back to this default, so a different
    // stored value is replaced by it.
    const QString standard = deviceSlotModel::kDefaultPreviewUrl;
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<QString>("expectedStored");

    QTest::newRow("no address, default stored") << standard << QJsonObject{{"modelId", 0x7B47}} << standard;
    QTest::newRow("empty address, default stored") << standard << withEchoUrl("") << standard;
    QTest::newRow("no address, other stored") << "ws://10.0.0.5:8082/" << QJsonObject() << standard;
    QTest::newRow("nothing stored yet") << QString() << withEchoUrl("ws://10.0.0.5:8082/")
                                        << "ws://10.0.0.5:8082/";
    QTest::newRow("same address") << "ws://10.0.0.5:8082/" << withEchoUrl("ws://10.0.0.5:8082/")
                                  << "ws://10.0.0.5:8082/";
    QTest::newRow("compared case-sensitively") << "ws://10.0.0.5:8082/" << withEchoUrl("WS://10.0.0.5:8082/")
                                               << "WS://10.0.0.5:8082/";
}

void TestDeviceSlotModel::previewAddressTracking()
{
    QFETCH(QString, stored);
    QFETCH(QJsonObject, document);
    QFETCH(QString, expectedStored);

    ConfigModel *config = ConfigModel::getInstance();
    // A null stored string leaves MvrUrl out of the configuration entirely, which differs from
    // storing an empty string.
    config->setJson(stored.isNull() ? QJsonObject() : QJsonObject{{"MvrUrl", stored}});
    // Created before the deliveries, so the runner's call list holds the commands issued during
    // this row.
    RecordingCommandRunner runner;
    deliverSlotDocument(document);
    // Polled again with the rest of the document changed: still one kill at most.
    document.insert("temperature", 41);
    deliverSlotDocument(document);

    QCOMPARE(config->getValue("MvrUrl").toString(), expectedStored);
    // A kill is expected exactly when the stored value changes; for "nothing stored yet" the null
    // stored value differs from the new address, so one kill is expected.
    const int kills = expectedStored == stored ? 0 : 1;
    QCOMPARE(runner.calls.size(), kills);
    if (kills) {
        QCOMPARE(runner.calls.first().program, QString("killall"));
        QCOMPARE(runner.calls.first().arguments, QStringList{"PlayerServer"});
    }
}

void TestDeviceSlotModel::changedAddressIsStoredInTheConfiguration()
{
    RecordingCommandRunner runner;
    ConfigModel::getInstance()->setJson({{"ScreenBrightness", 100}, {"MvrUrl", "ws://10.0.0.5:8082/"}});
    deliverSlotDocument(withEchoUrl("ws://10.0.0.9:8082/"));
    // Polls the Config.json file in the registry's working directory for up to 30000 ms, because
    // the file may be written only after the delivery returns.
    QVERIFY(QTest::qWaitFor(
        [&] {
            QFile file(m_registry->workingDirectory() + "/Config.json");
            return file.open(QIODevice::ReadOnly)
                   && QJsonDocument::fromJson(file.readAll()).object().value("MvrUrl")
                          == QJsonValue("ws://10.0.0.9:8082/");
        },
        30000));
    // Besides the stored address, the registry's log must also show the player restart command.
    QVERIFY(m_registry->log().contains("killall PlayerServer"));
}

QTEST_GUILESS_MAIN(TestDeviceSlotModel)
#include "tst_deviceslotmodel.moc"
