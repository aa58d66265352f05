/*
 * Exercises the device models against a fake middleware started by ConnectedRegistry. Each test
 * drives a model singleton, then checks either the request the fake recorded (code, corvoCode,
 * argument bytes and JSON) or the model's properties after a scripted reply. The registry and its
 * fake are shared by every test, so a reply set by one test stays until changed, and several tests
 * restore a plain reply at their end. The network-port tests read a routing table written into the
 * registry's sysroot. The last one reruns this same program inside a fresh network namespace
 * through the --print-panel-network argument and compares the JSON it prints.
 */
#include "connectedregistry.h"
#include "devicecommodel.h"
#include "devicedetailmodel.h"
#include "deviceinitstatusmodel.h"
#include "deviceipmodel.h"
#include "devicerestorefactorymodel.h"
#include "panelnetwork.h"
#include "protocolv4manager.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QHostAddress>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

namespace {

// Run inside a network namespace of its own, the test program prints what the
// panel reports about its network port instead of running the tests.
const char *const PrintPanelNetworkArgument = "--print-panel-network";

// Runs in the child started by networkInfoOfThePanelPort: it prints one compact JSON line with the
// detail model's net info and the address model's MAC, which the parent parses from standard
// output; the exit code 0 is what lets the parent go on instead of skipping.
int printPanelNetwork()
{
    const QJsonObject report{
        {"netinfo", DeviceDetailModel::getInstance()->getDeviceNetInfo()},
        {"mac", DeviceIpModel::getInstance()->mac()},
    };
    QTextStream(stdout) << QJsonDocument(report).toJson(QJsonDocument::Compact) << Qt::endl;
    return 0;
}

// Builds the expected argument bytes from small integers; each value is cut to one char, so only 0
// to 255 give the intended byte.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

// A routing-table line as the kernel prints it: addresses are the 32-bit
// image of the network-order bytes, in hexadecimal.
QByteArray routeLine(const char *interfaceName, const char *destination, const char *gateway, int flags, int metric,
                     const char *mask)
{
    auto image = [](const char *dotted) {
        uchar networkOrder[4];
        qToBigEndian(QHostAddress(QString::fromLatin1(dotted)).toIPv4Address(), networkOrder);
        return QByteArray::number(qFromUnaligned<quint32>(networkOrder), 16).toUpper().rightJustified(8, '0');
    };
    // Fields follow the header. They are interface, destination, gateway, flags as four hex digits
    // (0x3 gives "0003"), reference count and use as 0, metric in decimal, mask, then MTU, window
    // and IRTT as 0.
    return QByteArray(interfaceName) + '\t' + image(destination) + '\t' + image(gateway) + '\t'
        + QByteArray::number(flags, 16).rightJustified(4, '0') + "\t0\t0\t" + QByteArray::number(metric) + '\t'
        + image(mask) + "\t0\t0\t0\n";
}

// The header line the parser has to pass over, spaced like the kernel's, with a space after
// Gateway and two tabs after Mask.
const QByteArray RouteHeader = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

} // namespace

class TestDeviceModels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void shutDownSendsTypeInSecondArgumentByte_data();
    void shutDownSendsTypeInSecondArgumentByte();
    void limitedStatusIsTheReadStatus();
    void deviceTypeIsTheStartUpDesignation();
    void documentKeysReadOnTheirOwn_data();
    void documentKeysReadOnTheirOwn();
    void factoryResetType_data();
    void factoryResetType();
    void factoryResetDeletesOnlyModelFiles();

    void testIp_data();
    void testIp();
    void toU32_data();
    void toU32();
    void checkMask_data();
    void checkMask();
    void addressWriteOutcome_data();
    void addressWriteOutcome();
    void addressSettingsApply_data();
    void addressSettingsApply();
    void addressSettersRefuseMalformedText();
    void serialPortSettingsEditedInPlace();

    void defaultGatewayFromRoutingTable_data();
    void defaultGatewayFromRoutingTable();
    void networkInfoOfThePanelPort_data();
    void networkInfoOfThePanelPort();

private:
    // Lives for the whole run and is shared by all tests, so a reply or behaviour set on the fake
    // in one test still holds in the next until it is replaced.
    ConnectedRegistry m_registry;
};

// Fails the whole run if the registry cannot start; initComplete is called once here, before any
// test drives a model.
void TestDeviceModels::initTestCase()
{
    QVERIFY(m_registry.start());
    DeviceInitStatusModel::getInstance()->initComplete();
}

void TestDeviceModels::shutDownSendsTypeInSecondArgumentByte_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("shut down") << 1;
    QTest::newRow("restart") << 0;
}

void TestDeviceModels::shutDownSendsTypeInSecondArgumentByte()
{
    QFETCH(int, type);
    // Drops earlier recordings so the write waited for below belongs to this row.
    m_registry.middleware().clearRequests();

    DeviceDetailModel::getInstance()->shutDown(type);

    const FakeMiddleware::Request request = m_registry.waitForWrite(0x010A);
    QCOMPARE(request.corvoCode, 2);
    // The type sits in the second of the four argument bytes, so restart gives 0,0,0,0 and shut
    // down 0,1,0,0, and it is repeated in the JSON with the device id.
    QCOMPARE(request.argumentBytes, bytes({0, type, 0, 0}));
    QCOMPARE(request.json, (QJsonObject{{"deviceId", 0}, {"type", type}}));
}

void TestDeviceModels::limitedStatusIsTheReadStatus()
{
    DeviceDetailModel *model = DeviceDetailModel::getInstance();
    // The third setReply argument is the reply status; limitedStatus must take that status, 10
    // here, whatever the reply JSON holds.
    m_registry.middleware().setReply(0x0100, QJsonObject{{"status", 1}}, 10);
    emit model->requestLoad();
    QTRY_COMPARE(model->property("limitedStatus").toInt(), 10);

    // A status of 0 must bring limitedStatus back to 0, and this reply's JSON becomes the model's
    // document, with modelId read from it.
    m_registry.middleware().setReply(0x0100, QJsonObject{{"modelId", 0x750A}}, 0);
    emit model->requestLoad();
    QTRY_COMPARE(model->property("limitedStatus").toInt(), 0);
    QTRY_COMPARE(model->json().value("modelId").toInt(), 0x750A);
    QCOMPARE(model->property("modelId").toInt(), 0x750A);
    // A modelId given as text is not converted: the property falls back to -1.
    model->setJson(QJsonObject{{"modelId", "0x750A"}});
    QCOMPARE(model->property("modelId").toInt(), -1);
}

void TestDeviceModels::documentKeysReadOnTheirOwn_data()
{
    // Each row expects deviceVariant and slotWithId(4) to be read independently, each with its own
    // fallback: -1 for a missing or non-numeric deviceType, an empty object when no slot matches.
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QJsonObject>("slotFour");

    const QJsonObject four{{"slotId", 4}, {"status", 3}};
    QTest::newRow("empty document") << QJsonObject() << -1 << QJsonObject();
    QTest::newRow("variant and slot")
        << QJsonObject{{"deviceType", 3}, {"slotList", QJsonArray{QJsonObject{{"slotId", 0}}, four}}} << 3 << four;
    // Entries at places 1 and 2 both carry slotId 4, and the one at place 1, with its status, is
    // returned: the first entry with that number wins, and place 4 in the list plays no part.
    QTest::newRow("the slot's own number decides, not its place")
        << QJsonObject{{"slotList", QJsonArray{QJsonObject{{"slotId", 2}}, four, QJsonObject{{"slotId", 4}}}}} << -1
        << four;
    // A slotId given as "4" does not match 4, a bare number in the list is skipped, and a text
    // deviceType gives -1.
    QTest::newRow("values of the wrong kind")
        << QJsonObject{{"deviceType", "3"}, {"slotList", QJsonArray{QJsonObject{{"slotId", "4"}}, 4}}} << -1
        << QJsonObject();
    // A slotList that is an object yields no slot but does not stop deviceVariant from being read.
    QTest::newRow("slot list not an array") << QJsonObject{{"deviceType", 4}, {"slotList", four}} << 4 << QJsonObject();
}

void TestDeviceModels::documentKeysReadOnTheirOwn()
{
    QFETCH(QJsonObject, document);
    QFETCH(int, variant);
    QFETCH(QJsonObject, slotFour);

    // A fresh model rather than the singleton, so no document loaded by another test takes part.
    DeviceDetailModel model;
    model.setJson(document);
    QCOMPARE(model.property("deviceVariant").toInt(), variant);
    QCOMPARE(model.slotWithId(4), slotFour);
}

void TestDeviceModels::deviceTypeIsTheStartUpDesignation()
{
    DeviceDetailModel *model = DeviceDetailModel::getInstance();
    // The DeviceType property reads the static deviceType string; clearing it before and after
    // keeps the value out of other tests.
    DeviceDetailModel::deviceType.clear();
    QCOMPARE(model->property("DeviceType").toString(), QString());
    DeviceDetailModel::deviceType = QStringLiteral("Ibis");
    QCOMPARE(model->property("DeviceType").toString(), QStringLiteral("Ibis"));
    DeviceDetailModel::deviceType.clear();
}

void TestDeviceModels::factoryResetType_data()
{
    QTest::addColumn<int>("restoreType");
    QTest::addColumn<int>("sentType");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    // Only restore type 2 is changed, to 3 in the JSON; unlike shutDown the argument bytes stay
    // all zero.
    QTest::newRow("2 is sent as 3") << 2 << 3;
}

void TestDeviceModels::factoryResetType()
{
    QFETCH(int, restoreType);
    QFETCH(int, sentType);
    m_registry.middleware().clearRequests();

    DeviceRestoreFactoryModel::getInstance()->restoreFactory(restoreType);

    const FakeMiddleware::Request request = m_registry.waitForWrite(0x010B);
    QCOMPARE(request.argumentBytes, bytes({0, 0, 0, 0}));
    QCOMPARE(request.json, (QJsonObject{{"deviceId", 0}, {"type", sentType}}));
}

void TestDeviceModels::factoryResetDeletesOnlyModelFiles()
{
    // Files are made in the registry's working directory, the one restoreFactory is seen clearing
    // below.
    const QDir workingDirectory(m_registry.workingDirectory());
    // Kept are a hidden name, a non-JSON name and an uppercase extension; removed are the plain
    // names ending in lowercase .json. The folder.json directory must survive too, so only files
    // are deleted.
    const QStringList kept{".hidden.json", "notes.txt", "UPPER.JSON"};
    for (const QString &name : kept + QStringList{"Config.json", "Other.json"}) {
        QFile file(workingDirectory.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{}");
    }
    QVERIFY(workingDirectory.mkdir("folder.json"));

    DeviceRestoreFactoryModel::getInstance()->restoreFactory(1);

    QVERIFY(!workingDirectory.exists("Config.json"));
    QVERIFY(!workingDirectory.exists("Other.json"));
    for (const QString &name : kept)
        QVERIFY2(workingDirectory.exists(name), qPrintable(name));
    QVERIFY(workingDirectory.exists("folder.json"));
    // Deleting the files does not replace the reset request: its write must still arrive.
    m_registry.waitForWrite(0x010B);
}

void TestDeviceModels::testIp_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("lowest multicast") << "224.0.0.0" << false;
    QTest::newRow("highest multicast") << "239.255.255.255" << false;
    QTest::newRow("above multicast") << "240.0.0.1" << true;
    QTest::newRow("below multicast") << "223.255.255.255" << true;
    QTest::newRow("private") << "192.168.0.10" << true;
}

void TestDeviceModels::testIp()
{
    QFETCH(QString, ip);
    QFETCH(bool, accepted);
    QCOMPARE(DeviceIpModel::getInstance()->testIp(ip), accepted);
}

void TestDeviceModels::toU32_data()
{
    // toU32 takes up to four dot-separated parts as bytes, most significant first; a part that is
    // empty, missing or not a number counts 0, and a fifth part is dropped.
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("value");
    QTest::newRow("mask") << "255.255.255.0" << 0xFFFFFF00u;
    QTest::newRow("address") << "192.168.0.10" << 0xC0A8000Au;
    QTest::newRow("not a number counts 0") << "10.x.0.1" << 0x0A000001u;
    QTest::newRow("empty parts count 0") << "10..0.1" << 0x0A000001u;
    QTest::newRow("fifth part ignored") << "1.2.3.4.5" << 0x01020304u;
    QTest::newRow("missing parts count 0") << "1.2" << 0x01020000u;
    QTest::newRow("empty text") << "" << 0u;
    // Parts are added, not masked: 1 in the third part gives 0x100 and 256 in the last adds
    // another 0x100, so the result is 0x200 rather than 0x100.
    QTest::newRow("parts above 255 wrap") << "0.0.1.256" << 0x00000200u;
}

void TestDeviceModels::toU32()
{
    QFETCH(QString, text);
    QFETCH(uint, value);
    QCOMPARE(DeviceIpModel::getInstance()->toU32(text), value);
}

void TestDeviceModels::checkMask_data()
{
    // Accepted masks are a run of at least three ones followed only by zeros. 0xDFFFFFFF is 1101
    // and then all ones, a hole after two ones. 0xFFFFFFFD has a single zero in its second-lowest
    // bit with a one after it.
    QTest::addColumn<uint>("mask");
    QTest::addColumn<bool>("valid");
    QTest::newRow("/24") << 0xFFFFFF00u << true;
    QTest::newRow("/32") << 0xFFFFFFFFu << true;
    QTest::newRow("/3, the smallest accepted") << 0xE0000000u << true;
    QTest::newRow("/2") << 0xC0000000u << false;
    QTest::newRow("just below /3") << 0xDFFFFFFFu << false;
    QTest::newRow("hole") << 0xFFFF00FFu << false;
    QTest::newRow("last bit set after a zero") << 0xFFFFFFFDu << false;
    QTest::newRow("zero") << 0u << false;
}

void TestDeviceModels::checkMask()
{
    QFETCH(uint, mask);
    QFETCH(bool, valid);
    QCOMPARE(DeviceIpModel::getInstance()->checkMask(mask), valid);
}

void TestDeviceModels::addressWriteOutcome_data()
{
    // ack is read from the model after a failure: the reply status when the fake answered, -1 when
    // the connection dropped with no reply.
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("ack");
    QTest::newRow("accepted") << true << 0 << true << 0;
    QTest::newRow("address conflict") << true << 22 << false << 22;
    QTest::newRow("other refusal") << true << 3 << false << 3;
    // Last: the dropped connection must come back before later tests.
    QTest::newRow("no reply") << false << 0 << false << -1;
}

void TestDeviceModels::addressWriteOutcome()
{
    QFETCH(bool, answered);
    QFETCH(int, status);
    QFETCH(bool, success);
    QFETCH(int, ack);

    DeviceIpModel *model = DeviceIpModel::getInstance();
    if (answered)
        m_registry.middleware().setReply(0x0107, QJsonObject(), status);
    else
        m_registry.middleware().setBehaviour(0x0107, FakeMiddleware::Behaviour::CloseConnection);
    m_registry.middleware().clearRequests();
    QSignalSpy succeeded(model, &DeviceIpModel::sigIpModelSuccess);
    QSignalSpy failed(model, &DeviceIpModel::sigIpModelFailure);
    const QJsonObject settings{{"deviceId", 0}, {"dhcp", 0}, {"ip", QJsonObject{{"ip0", 192}, {"ip1", 168}}}};

    // ipgetack returns 0 at once; the outcome arrives later as exactly one of the two signals,
    // which QTRY_COMPARE waits for.
    QCOMPARE(model->ipgetack(settings), 0);

    QTRY_COMPARE(succeeded.count() + failed.count(), 1);
    QCOMPARE(succeeded.count(), success ? 1 : 0);
    const FakeMiddleware::Request request = m_registry.waitForWrite(0x0107);
    QCOMPARE(request.argumentBytes, bytes({0, 0, 0, 0}));
    // The settings go out unchanged as the JSON, with all four argument bytes zero.
    QCOMPARE(request.json, settings);
    if (!success)
        QCOMPARE(model->property("ack").toInt(), ack);

    // Restores a plain answer for later tests; after a dropped connection the test waits up to 15
    // seconds for the manager to report itself connected again.
    m_registry.middleware().setReply(0x0107, QJsonObject());
    if (!answered) {
        QTRY_VERIFY_WITH_TIMEOUT(ProtocolV4Manager::getInstance()->isConnected(), 15000);
    }
}

namespace {

QJsonObject addressSettings(int dhcp, std::initializer_list<int> ip)
{
    QJsonObject bytes;
    int i = 0;
    for (int value : ip)
        bytes.insert("ip" + QString::number(i++), value);
    return QJsonObject{
        {"deviceId", 0},
        {"dhcp", dhcp},
        {"ip", bytes},
        {"subnetMask", QJsonObject{{"subnetMask0", 255}, {"subnetMask1", 255}, {"subnetMask2", 255},
                                   {"subnetMask3", 0}}},
        {"gateway", QJsonObject{{"gateway0", 192}, {"gateway1", 168}, {"gateway2", 0}, {"gateway3", 1}}},
    };
}

} // namespace

// apply() writes the working copy as the screen edited it: a manual address
// through the reported write, automatic addressing through a plain flush,
// which sends nothing when the device already holds it. Each apply reports
// one outcome.
void TestDeviceModels::addressSettingsApply_data()
{
    // storedDhcp is what the device holds before the edit and dhcp what the screen picks. status
    // is the reply to the write, written whether a write must be recorded, and outcome the value
    // applied carries.
    QTest::addColumn<int>("storedDhcp");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("outcome");
    QTest::newRow("manual, accepted") << 1 << false << 0 << true << int(DeviceIpModel::Applied);
    QTest::newRow("manual, address in use") << 1 << false << 22 << true << int(DeviceIpModel::AddressConflict);
    QTest::newRow("manual, refused") << 0 << false << 3 << true << int(DeviceIpModel::Refused);
    QTest::newRow("automatic, was manual") << 0 << true << 0 << true << int(DeviceIpModel::Applied);
    // The only row with no write: automatic addressing chosen while the device already has it.
    QTest::newRow("automatic, already") << 1 << true << 0 << false << int(DeviceIpModel::Applied);
    QTest::newRow("automatic, refused") << 0 << true << 3 << true << int(DeviceIpModel::Refused);
    // Automatic addressing reports a conflict on status 22 just as a manual address does.
    QTest::newRow("automatic, address in use") << 0 << true << 22 << true << int(DeviceIpModel::AddressConflict);
}

void TestDeviceModels::addressSettingsApply()
{
    QFETCH(int, storedDhcp);
    QFETCH(bool, dhcp);
    QFETCH(int, status);
    QFETCH(bool, written);
    QFETCH(int, outcome);

    DeviceIpModel *model = DeviceIpModel::getInstance();
    // The stored settings are also the read reply, so a load makes them the model's document.
    const QJsonObject stored = addressSettings(storedDhcp, {192, 168, 0, 10});
    m_registry.middleware().setReply(0x0107, stored);
    // A load that changes the store state queues a revert to this thread,
    // which must land before the edit below or it would take the edit back
    // before the flush sees it.
    model->revert();
    // Taken before loading: if the model already holds the stored settings, the load changes
    // nothing and no revertSignal is awaited.
    const bool storeChanges = model->json() != stored;
    QSignalSpy storeChanged(model, &BaseModel::revertSignal);
    emit model->requestLoad();
    // Reverts on every poll, so the working copy follows the store as soon as the loaded reply has
    // landed.
    QTRY_VERIFY((model->revert(), model->json() == stored));
    if (storeChanges)
        QTRY_VERIFY(!storeChanged.isEmpty());
    // Lets a revert queued by the load run now, before the edit below.
    QCoreApplication::processEvents();
    QCOMPARE(model->dhcp(), storedDhcp != 0);
    QCOMPARE(model->address(), QString("192.168.0.10"));
    QCOMPARE(model->mask(), QString("255.255.255.0"));
    // Later reads keep answering with the stored settings.
    m_registry.middleware().setReply(0x0107, stored, status);
    m_registry.middleware().clearRequests();
    QSignalSpy applied(model, &DeviceIpModel::applied);

    model->setDhcp(dhcp);
    if (!dhcp)
        QVERIFY(model->setAddress("10.1.2.3"));
    model->apply();

    QTRY_COMPARE(applied.count(), 1);
    QCOMPARE(int(applied.first().first().value<DeviceIpModel::Outcome>()), outcome);
    if (written) {
        const FakeMiddleware::Request request = m_registry.waitForWrite(0x0107);
        QCOMPARE(request.argumentBytes, bytes({0, 0, 0, 0}));
        QCOMPARE(request.json, addressSettings(dhcp ? 1 : 0, dhcp ? std::initializer_list<int>{192, 168, 0, 10}
                                                                  : std::initializer_list<int>{10, 1, 2, 3}));
    } else {
        // With nothing to write, every request recorded for this code must still carry corvoCode
        // 1.
        for (const FakeMiddleware::Request &request : m_registry.middleware().requestsFor(0x0107))
            QCOMPARE(request.corvoCode, 1);
    }
    // Runs the event loop once more to show that no second applied signal follows the first.
    QTest::qWait(0);
    QCOMPARE(applied.count(), 1);
    // Puts back an empty reply with the default status for the tests that follow.
    m_registry.middleware().setReply(0x0107, QJsonObject());
}

void TestDeviceModels::addressSettersRefuseMalformedText()
{
    DeviceIpModel *model = DeviceIpModel::getInstance();
    // From a known document, every malformed address or gateway must be refused and leave the
    // document exactly as it was.
    model->setJson(addressSettings(0, {192, 168, 0, 10}));
    // The refused texts are three parts, a part above 255, a negative part, a letter, five parts
    // and an empty string.
    for (const char *text : {"192.168.0", "192.168.0.256", "192.168.0.-1", "192.168.a.1", "1.2.3.4.5", ""}) {
        QVERIFY2(!model->setAddress(text), text);
        QVERIFY2(!model->setGateway(text), text);
    }
    QCOMPARE(model->json(), addressSettings(0, {192, 168, 0, 10}));
    // A new mask emits dataChanged once; setting the same mask again still returns true but emits
    // nothing.
    QSignalSpy changed(model, &BaseModel::dataChanged);
    QVERIFY(model->setMask("255.255.0.0"));
    QCOMPARE(model->mask(), QString("255.255.0.0"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(model->setMask("255.255.0.0"));
    QCOMPARE(changed.count(), 1);
}

// A port's edit keeps the keys the screen does not show, and a value the
// screen has no choice for (negative) leaves the device's own; apply() writes
// the whole object.
void TestDeviceModels::serialPortSettingsEditedInPlace()
{
    DeviceComModel *model = DeviceComModel::getInstance();
    const QJsonObject in{{"id", 0}, {"baudRate", 1200}, {"dataBits", 8}, {"stopBits", 1}, {"parity", 2},
                         {"waitTime", 200}};
    // comOut holds a baud rate as text, so the out port reads as an empty map instead of partial
    // values.
    model->setJson(QJsonObject{{"deviceId", 0}, {"comIn", in}, {"comOut", QJsonObject{{"baudRate", "fast"}}}});
    QVERIFY(model->loaded());
    QCOMPARE(model->port(DeviceComModel::OutPort), QVariantMap());
    // The stored parity 2 is expected to be EvenParity.
    QCOMPARE(model->port(DeviceComModel::InPort).value("parity").toInt(), int(DeviceComModel::EvenParity));

    // Negative baud rate, stop bits and parity keep the device's 1200, 1 and 2, so only data bits
    // and wait time change, and the id key the screen never shows stays in the object.
    model->setPort(DeviceComModel::InPort, -1, 7, -1, -1, 500);
    // The out port gets all five values: the text baud rate is replaced, and no id key appears
    // because none was there.
    model->setPort(DeviceComModel::OutPort, 9600, 8, 1, DeviceComModel::NoParity, 200);
    m_registry.middleware().clearRequests();
    model->apply();

    const FakeMiddleware::Request request = m_registry.waitForWrite(0x0108);
    QCOMPARE(request.argumentBytes, bytes({0, 0, 0, 0}));
    QCOMPARE(request.json.value("comIn").toObject(),
             (QJsonObject{{"id", 0}, {"baudRate", 1200}, {"dataBits", 7}, {"stopBits", 1}, {"parity", 2},
                          {"waitTime", 500}}));
    QCOMPARE(request.json.value("comOut").toObject(),
             (QJsonObject{{"baudRate", 9600}, {"dataBits", 8}, {"stopBits", 1}, {"parity", 0}, {"waitTime", 200}}));
}

void TestDeviceModels::defaultGatewayFromRoutingTable_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("gateway");

    const QByteArray eth1Default = routeLine("eth1", "0.0.0.0", "192.168.7.1", 0x3, 0, "0.0.0.0");
    const QByteArray eth1Subnet = routeLine("eth1", "192.168.7.0", "0.0.0.0", 0x1, 0, "255.255.255.0");
    QTest::newRow("no table") << QByteArray() << QString();
    QTest::newRow("default route") << RouteHeader + eth1Subnet + eth1Default << "192.168.7.1";
    // Only routes on the interface asked for count: a default route via eth0 gives eth1 no
    // gateway.
    QTest::newRow("only another port has one")
        << RouteHeader + routeLine("eth0", "0.0.0.0", "10.0.0.1", 0x3, 0, "0.0.0.0") + eth1Subnet << QString();
    // With two default routes on eth1, metric 5 beats 100 even though it comes second.
    QTest::newRow("lowest metric wins")
        << RouteHeader + routeLine("eth1", "0.0.0.0", "192.168.7.254", 0x3, 100, "0.0.0.0")
            + routeLine("eth1", "0.0.0.0", "192.168.7.2", 0x3, 5, "0.0.0.0")
        << "192.168.7.2";
    // Flags 0x2 lack the up bit, so the route is passed over and no gateway is found.
    QTest::newRow("route that is down")
        << RouteHeader + routeLine("eth1", "0.0.0.0", "192.168.7.1", 0x2, 0, "0.0.0.0") << QString();
    // A short line, an empty line and a 600-character line are skipped, and the default route
    // after them is still found.
    QTest::newRow("garbage lines") << RouteHeader + "eth1\tzz\n\n" + QByteArray(600, 'x') + "\n" + eth1Default
                                   << "192.168.7.1";
}

void TestDeviceModels::defaultGatewayFromRoutingTable()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, gateway);

    // Removes any earlier table, so the no-table row sees no file at all rather than an empty one.
    QFile::remove(m_registry.sysroot().path("/proc/net/route"));
    if (!table.isEmpty())
        QVERIFY(m_registry.sysroot().write("/proc/net/route", table));
    QCOMPARE(PanelNetwork::defaultGatewayOf(QStringLiteral("eth1")), gateway);
}

void TestDeviceModels::networkInfoOfThePanelPort_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("routes");
    QTest::addColumn<QJsonObject>("netinfo");
    QTest::addColumn<bool>("hasMac");

    // A veth pair makes eth1 exist inside the namespace with a /24 address; the expected values
    // carry the IP:, NetMask: and Gateway: prefixes as the report prints them.
    QTest::newRow("configured port")
        << "ip link add eth1 type veth peer name eth9 && ip addr add 192.168.7.5/24 dev eth1"
        << RouteHeader + routeLine("eth1", "0.0.0.0", "192.168.7.1", 0x3, 0, "0.0.0.0")
        << QJsonObject{{"ipaddr", "IP:192.168.7.5"},
                       {"netmask", "NetMask:255.255.255.0"},
                       {"gateway", "Gateway:192.168.7.1"}}
        << true;
    // A port with no address reports zeros everywhere but still has a MAC.
    QTest::newRow("port without address")
        << "ip link add eth1 type veth peer name eth9" << RouteHeader
        << QJsonObject{{"ipaddr", "IP:0.0.0.0"}, {"netmask", "NetMask:0.0.0.0"}, {"gateway", "Gateway:0.0.0.0"}}
        << true;
    // "true" does no setup, so the namespace holds no eth1: every value is zero and the MAC is
    // empty.
    QTest::newRow("no port") << "true" << QByteArray()
                             << QJsonObject{{"ipaddr", "IP:0.0.0.0"},
                                            {"netmask", "NetMask:0.0.0.0"},
                                            {"gateway", "Gateway:0.0.0.0"}}
                             << false;
}

void TestDeviceModels::networkInfoOfThePanelPort()
{
    QFETCH(QString, setup);
    QFETCH(QByteArray, routes);
    QFETCH(QJsonObject, netinfo);
    QFETCH(bool, hasMac);

    // Both tools must be on the host; without them the row is skipped rather than failed.
    if (QStandardPaths::findExecutable("unshare").isEmpty() || QStandardPaths::findExecutable("ip").isEmpty())
        QSKIP("unshare or ip is missing: cannot create a network namespace");
    // The routing table is placed in the sysroot before the child starts.
    QFile::remove(m_registry.sysroot().path("/proc/net/route"));
    if (!routes.isEmpty())
        QVERIFY(m_registry.sysroot().write("/proc/net/route", routes));

    // A namespace of our own, so that the host's interfaces play no part.
    QProcess probe;
    // In a cross build the kernel cannot run this program itself: PANEL_EMULATOR names the emulator.
    probe.start("unshare", {"-rn", "sh", "-c",
                            setup + " && exec " PANEL_EMULATOR " \"$0\" " + PrintPanelNetworkArgument,
                            QCoreApplication::applicationFilePath()});
    // sh -c takes the program path as $0, so exec reruns this binary with the print argument
    // inside the namespace; the setup and that run get ten seconds in all.
    QVERIFY(probe.waitForFinished(10000));
    // A non-zero exit skips the row and shows the child's error output.
    if (probe.exitCode() != 0)
        QSKIP(qPrintable("cannot set up a network namespace: " + probe.readAllStandardError()));

    // Parses the single JSON line printed by printPanelNetwork.
    const QJsonObject report = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    QCOMPARE(report.value("netinfo").toObject(), netinfo);
    const QString mac = report.value("mac").toString();
    // When eth1 exists the MAC must be six uppercase hex pairs separated by colons; otherwise it
    // must be empty.
    if (hasMac)
        QVERIFY2(QRegularExpression("^([0-9A-F]{2}:){5}[0-9A-F]{2}$").match(mac).hasMatch(), qPrintable(mac));
    else
        QCOMPARE(mac, QString());
}

int main(int argc, char **argv)
{
    // The child run takes the print path and never reaches QTest. Both paths build the application
    // object before any model singleton is used.
    if (argc > 1 && qstrcmp(argv[1], PrintPanelNetworkArgument) == 0) {
        QCoreApplication app(argc, argv);
        return printPanelNetwork();
    }
    QCoreApplication app(argc, argv);
    TestDeviceModels test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_devicemodels.moc"
