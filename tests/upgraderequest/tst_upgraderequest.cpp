/*
 * Checks how UpgradeRequestBuilder turns an unpacked file index and the reported card versions
 * into the JSON request. It also checks how DeviceUpgrade::upgrade unpacks a package from a fake
 * USB disk and then either sends that request or refuses. Builder tests pass an index made by
 * indexOf, with every path under kTop, and compare either the whole request or the
 * one-line-per-section summary from sectionSummary. The end-to-end tests use the singletons in
 * order: DeviceUDiskModel finds the zip, DeviceFirwareVersionModel and DeviceDetailModel supply
 * the card versions and the controller model id, and then upgrade() runs and signals start or
 * refusal. Each test gets its own ScratchSysroot with the logger configuration installed first.
 */
#include "devicedetailmodel.h"
#include "devicefirwareversionmodel.h"
#include "deviceudiskmodel.h"
#include "deviceupgrade.h"
#include "fakeusbdisks.h"
#include "scratchsysroot.h"
#include "upgraderequestbuilder.h"
#include "ziparchivewriter.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Every indexed file sits below this folder. In the end-to-end tests the same path appears inside
// the scratch root.
const QString kTop = "/usr/Tarnis/bin/upgrade/PKG";
const QString kPackage = "/mnt/usb1/fw.zip";
// Passed to build() as the control card's model id, and returned unchanged as mainControl's
// modelId.
const int kKiteController = 0x750A;

// An index as the unpacker makes it: folder -> (file -> path below kTop).
UpgradeFileIndex indexOf(const QMap<QString, QStringList> &folders)
{
    // Example: {"T_Ctrl": {"CtrlCardExec.sh"}} gives index["T_Ctrl"]["CtrlCardExec.sh"] = kTop +
    // "/T_Ctrl/CtrlCardExec.sh".
    UpgradeFileIndex index;
    for (auto folder = folders.constBegin(); folder != folders.constEnd(); ++folder) {
        for (const QString &file : folder.value())
            index[folder.key()].insert(file, kTop + "/" + folder.key() + "/" + file);
    }
    return index;
}

QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// "name file code" for every section, in order.
QStringList sectionSummary(const QJsonArray &sections, const QString &folder)
{
    QStringList summary;
    for (const QJsonValue &value : sections) {
        const QJsonObject section = value.toObject();
        const QString prefix = kTop + "/" + folder + "/";
        // The folder prefix is stripped, so a section named MCU with code 2 and filePath
        // kTop/T_4xDVI_O/MCU_1.dat reads "MCU MCU_1.dat 2".
        const QString file = section.value("filePath").toString().remove(prefix);
        summary << QString("%1 %2 %3").arg(section.value("name").toString(), file).arg(section.value("code").toInt());
        if (section.value("xmlPath").toString() != prefix + "Config.xml" || section.value("version") != "1.0.0.0")
            summary << "bad section " + QJsonDocument(section).toJson(QJsonDocument::Compact);
    }
    return summary;
}

} // namespace

class TestUpgradeRequest : public QObject
{
    Q_OBJECT
private slots:
    void controlSectionOnly();
    void safeMode_data();
    void safeMode();
    void cardSections_data();
    void cardSections();
    void everyReportedCardHasAnEntry();

    void upgradeSendsTheRequest_data();
    void upgradeSendsTheRequest();
    void upgradeFailsWithoutSending_data();
    void upgradeFailsWithoutSending();
};

// With only the control folder indexed, build() returns the section count of 1. The request still
// lists every part: the aux card, backboard and multiviewer as empty entries, the output cards as
// an empty array, and the reported input card with its slot and model but no sections.
void TestUpgradeRequest::controlSectionOnly()
{
    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();
    const UpgradeRequestBuilder builder(indexOf({{"T_Ctrl", {"CtrlCardExec.sh"}}}), kPackage);
    QJsonObject request;
    const QJsonObject versions = json(R"({"inputCard": [{"slotId": 2, "modelId": 31488, "hardver": "3.0",
                                                       "FPGA": {}}]})");
    QCOMPARE(builder.build(versions, kKiteController, &request), 1);

    // Only the empty multiviewer entry carries a slotId, set to 0. The control section has no
    // xmlPath key, unlike the card sections checked by sectionSummary.
    const QJsonObject emptyCard{{"modelId", 0}, {"version", "1.0.0.0"}, {"sections", QJsonArray()}};
    QJsonObject emptyMvr = emptyCard;
    emptyMvr.insert("slotId", 0);
    // 0x7B00 is 31488, so the reported input card's model id is carried over unchanged. Its
    // hardver and FPGA keys are not copied into the request.
    const QJsonObject expected{
        {"deviceId", 0},
        {"version", "1.0.0.0"},
        {"upgradeFile", kPackage},
        {"mainControl",
         QJsonObject{{"modelId", kKiteController},
                     {"version", "1.0.0.0"},
                     {"sections", QJsonArray{QJsonObject{{"name", "CtrlCardExec.sh"},
                                                         {"code", 1},
                                                         {"version", "1.0.0.0"},
                                                         {"filePath", kTop + "/T_Ctrl/CtrlCardExec.sh"}}}}}},
        {"auxCard", emptyCard},
        {"inputCard", QJsonArray{QJsonObject{
                          {"slotId", 2}, {"modelId", 0x7B00}, {"version", "1.0.0.0"}, {"sections", QJsonArray()}}}},
        {"outputCard", QJsonArray()},
        {"mvrCard", emptyMvr},
        {"backboard", emptyCard},
    };
    QCOMPARE(request, expected);
}

// When safe.conf has a nonzero isSafe, the control section is dropped unless T_Ctrl also holds
// safe_valid_conf. With no file, an isSafe of 0 or no isSafe key, the section is kept. With the
// marker present the count is still 1, so the marker itself never becomes a section.
void TestUpgradeRequest::safeMode_data()
{
    QTest::addColumn<QByteArray>("safeConf");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<int>("sections");

    QTest::newRow("no safe.conf") << QByteArray() << false << 1;
    QTest::newRow("isSafe 0") << QByteArray(R"({"isSafe": 0})") << false << 1;
    QTest::newRow("isSafe absent") << QByteArray(R"({"other": 1})") << false << 1;
    QTest::newRow("isSafe 1 without marker") << QByteArray(R"({"isSafe": 1})") << false << 0;
    QTest::newRow("isSafe 1 with marker") << QByteArray(R"({"isSafe": 1})") << true << 1;
    QTest::newRow("isSafe 2 without marker") << QByteArray(R"({"isSafe": 2})") << false << 0;
}

void TestUpgradeRequest::safeMode()
{
    QFETCH(QByteArray, safeConf);
    QFETCH(bool, marker);
    QFETCH(int, sections);

    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();
    // An empty cell means no safe.conf is written at all, which differs from a file that lacks
    // isSafe.
    if (!safeConf.isEmpty())
        QVERIFY(sysroot.write("/usr/Tarnis/bin/Middleware/safe.conf", safeConf));
    QStringList control{"CtrlCardExec.sh"};
    if (marker)
        control << "safe_valid_conf";
    const UpgradeRequestBuilder builder(indexOf({{"T_Ctrl", control}}), kPackage);
    QJsonObject request;
    QCOMPARE(builder.build(QJsonObject(), kKiteController, &request), sections);
    QCOMPARE(request.value("mainControl").toObject().value("sections").toArray().size(), sections);
}

// The rows fix the image choice. An output card at hardver 4.0 takes the _1 images with codes 2
// and 23, while at 3.0 it takes the plain images with codes 1 and 7. Multiviewer and input cards
// choose by MCU chipBrief: RK3566 takes the _RK images and HI3531 the plain ones. A folder without
// Config.xml yields no sections, and a missing image drops only its own section. MCU comes first
// for the cards and the aux card, while the backboard follows key order, so FPGA_A comes before
// MCU. The FPGA_A code is 12 for the aux card and 8 for the backboard.
void TestUpgradeRequest::cardSections_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QJsonObject>("card");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("sections");

    const QStringList dviFiles{"Config.xml", "MCU_1.dat", "FPGA_1.dat", "MCU.dat", "FPGA.dat"};
    QTest::newRow("output card at 4.0: MCU first, renamed images")
        << "outputCard" << json(R"({"slotId": 3, "modelId": 31552, "hardver": "4.0", "FPGA": {}, "MCU": {}})")
        << "T_4xDVI_O" << dviFiles << QStringList{"MCU MCU_1.dat 2", "FPGA FPGA_1.dat 23"};
    QTest::newRow("output card at 3.0 keeps the reported names")
        << "outputCard" << json(R"({"slotId": 3, "modelId": 31552, "hardver": "3.0", "FPGA": {}, "MCU": {}})")
        << "T_4xDVI_O" << dviFiles << QStringList{"MCU MCU.dat 1", "FPGA FPGA.dat 7"};
    QTest::newRow("card folder without Config.xml offers nothing")
        << "outputCard" << json(R"({"slotId": 3, "modelId": 31552, "hardver": "4.0", "FPGA": {}, "MCU": {}})")
        << "T_4xDVI_O" << QStringList{"MCU_1.dat", "FPGA_1.dat"} << QStringList();
    QTest::newRow("missing image is skipped")
        << "outputCard" << json(R"({"slotId": 3, "modelId": 31552, "hardver": "4.0", "FPGA": {}, "MCU": {}})")
        << "T_4xDVI_O" << QStringList{"Config.xml", "FPGA_1.dat"} << QStringList{"FPGA FPGA_1.dat 23"};
    QTest::newRow("multiviewer by chip, whatever its hardware version")
        << "mvrCard"
        << json(R"({"slotId": 9, "modelId": 31559, "hardver": "4.0", "FPGA": {}, "MCU": {"chipBrief": "RK3566"}})")
        << "T_MVR" << QStringList{"Config.xml", "FPGA.dat", "MCU.dat", "FPGA_RK.dat", "MCU_RK.dat"}
        << QStringList{"MCU MCU_RK.dat 2", "FPGA FPGA_RK.dat 7"};
    QTest::newRow("input card by chip")
        << "inputCard"
        << json(R"({"slotId": 0, "modelId": 31493, "hardver": "1.0", "FPGA": {}, "MCU": {"chipBrief": "HI3531"}})")
        << "T_2xRJ45_USB_I" << QStringList{"Config.xml", "FPGA.dat", "FPGA_RK.dat", "MCU.dat", "MCU_RK.dat"}
        << QStringList{"MCU MCU.dat 1", "FPGA FPGA.dat 7"};
    QTest::newRow("aux card: MCU first, code of the image")
        << "auxcard" << json(R"({"modelId": 31616, "hardver": "2.0", "FPGA_A": {}, "MCU": {}})") << "T_AUX_9U"
        << QStringList{"Config.xml", "FPGA_A_1.dat", "MCU.dat"}
        << QStringList{"MCU MCU.dat 1", "FPGA_A FPGA_A_1.dat 12"};
    QTest::newRow("backboard: key order, code of the reported name")
        << "backboard" << json(R"({"modelId": 31616, "hardver": "2.0", "FPGA_A": {}, "MCU": {}})") << "T_AUX_9U"
        << QStringList{"Config.xml", "FPGA_A_1.dat", "MCU.dat"}
        << QStringList{"FPGA_A FPGA_A_1.dat 8", "MCU MCU.dat 1"};
}

void TestUpgradeRequest::cardSections()
{
    QFETCH(QString, kind);
    QFETCH(QJsonObject, card);
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    QFETCH(QStringList, sections);

    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();
    const UpgradeRequestBuilder builder(indexOf({{folder, files}}), kPackage);
    // Input and output cards are reported as arrays and the other kinds as single objects, so the
    // one card is wrapped to match.
    const bool isArray = kind == "inputCard" || kind == "outputCard";
    const QJsonObject versions{{kind, isArray ? QJsonValue(QJsonArray{card}) : QJsonValue(card)}};
    QJsonObject request;
    // build() returns the number of sections it produced, which equals the number of expected
    // summary lines.
    QCOMPARE(builder.build(versions, kKiteController, &request), sections.size());

    // The versions document spells the aux card "auxcard", while the request uses "auxCard"; every
    // other kind keeps the same key.
    const QString requestKey = kind == "auxcard" ? "auxCard" : kind;
    const QJsonObject entry =
        isArray ? request.value(requestKey).toArray().at(0).toObject() : request.value(requestKey).toObject();
    QCOMPARE(sectionSummary(entry.value("sections").toArray(), folder), sections);
    QCOMPARE(entry.value("modelId"), card.value("modelId"));
    // The entry has a slotId exactly when the reported card had one; the aux card and backboard
    // rows have none.
    QCOMPARE(entry.contains("slotId"), card.contains("slotId"));
}

// Only slot 5, of model 31553 at hardver 4.0, gets a section from the one indexed folder. Slot 4,
// of another model, and slot 6, at hardver 2.0, get none. Even so, every reported card keeps an
// entry, in the reported order.
void TestUpgradeRequest::everyReportedCardHasAnEntry()
{
    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();
    const UpgradeRequestBuilder builder(indexOf({{"T_4xHDMI_O", {"Config.xml", "FPGA_1.dat"}}}), kPackage);
    const QJsonObject versions = json(R"({"outputCard": [
        {"slotId": 4, "modelId": 31552, "hardver": "4.0", "FPGA": {}},
        {"slotId": 5, "modelId": 31553, "hardver": "4.0", "FPGA": {}},
        {"slotId": 6, "modelId": 31553, "hardver": "2.0", "FPGA": {}}]})");
    QJsonObject request;
    QCOMPARE(builder.build(versions, kKiteController, &request), 1);

    const QJsonArray outputs = request.value("outputCard").toArray();
    QCOMPARE(outputs.size(), 3);
    QCOMPARE(outputs.at(0).toObject().value("sections").toArray().size(), 0);
    QCOMPARE(outputs.at(1).toObject().value("slotId").toInt(), 5);
    QCOMPARE(outputs.at(1).toObject().value("sections").toArray().size(), 1);
    QCOMPARE(outputs.at(2).toObject().value("sections").toArray().size(), 0);
}

namespace {

// One output card at hardver 4.0, which cardSections shows drawing on T_4xDVI_O, the folder the
// packages below provide.
const char kOutputCardVersions[] =
    R"({"outputCard": [{"slotId": 3, "modelId": 31552, "hardver": "4.0", "FPGA": {}, "MCU": {}}]})";

// Every entry gets the same content, "image". QVERIFY in a void helper returns only from the
// helper, so a failed save is logged while the calling test carries on.
void writePackage(const QString &path, const QList<QByteArray> &files)
{
    ZipArchiveWriter writer;
    for (const QByteArray &file : files)
        writer.addFile(file, "image");
    QVERIFY(writer.save(path));
}

} // namespace

void TestUpgradeRequest::upgradeSendsTheRequest_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::newRow("labelled disk") << QByteArray("FW");
    // Without a label, the name zipFileList reports is an absolute path, and upgrade() must accept
    // that form as well.
    QTest::newRow("unlabelled disk: the name is an absolute path") << QByteArray();
}

void TestUpgradeRequest::upgradeSendsTheRequest()
{
    QFETCH(QByteArray, label);

    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();
    // The disk lives inside the scratch root. The zip holds the DVI output folder and the control
    // script below PKG.
    FakeUsbDisks disks(sysroot);
    const QString disk = disks.addDisk("usb1", label);
    writePackage(disk + "/fw.zip", {"PKG/T_4xDVI_O/Config.xml", "PKG/T_4xDVI_O/MCU_1.dat", "PKG/T_4xDVI_O/FPGA_1.dat",
                                    "PKG/T_Ctrl/CtrlCardExec.sh"});
    // The disk search and the file search must run before upgrade(); exactly one zip is expected,
    // and its name is taken as the list reports it.
    DeviceUDiskModel::getInstance()->uDiskSearch();
    QCOMPARE(DeviceUDiskModel::getInstance()->deviceSearchFile(), 1);
    const QString name = DeviceUDiskModel::getInstance()->zipFileList().at(0).toObject().value("name").toString();

    // Both models are singletons, so the request is built from the values set here.
    DeviceFirwareVersionModel::getInstance()->setJson(json(kOutputCardVersions));
    DeviceDetailModel::getInstance()->setJson(QJsonObject{{"modelId", kKiteController}});
    DeviceUpgrade *model = DeviceUpgrade::getInstance();
    // The user starts at 0. upgrade() leaves it at 1 without emitting userChanged, which both
    // spies confirm at the end.
    model->setUser(0);
    QSignalSpy sent(model, &BaseModel::sigWriteJsonToMiddleWare);
    QSignalSpy userChanged(model, &DeviceUpgrade::userChanged);
    QSignalSpy started(model, &DeviceUpgrade::sigUpgradeStarted);
    QSignalSpy notStarted(model, &DeviceUpgrade::sigUpgradeNotStarted);

    // The first call returns 0 at once and completes later. A second call while the first is
    // pending is refused with -1, and only one write reaches the middleware.
    QCOMPARE(model->upgrade(name), 0);
    QCOMPARE(model->upgrade(name), -1);
    QVERIFY(started.wait(10000));
    QCOMPARE(notStarted.size(), 0);
    QCOMPARE(sent.size(), 1);
    const QList<QVariant> arguments = sent.takeFirst();
    // The first six arguments are fixed values, and the seventh carries the request.
    QCOMPARE(arguments.mid(0, 6), (QList<QVariant>{1, 13, 0, 0, 0, 0}));
    const QJsonObject request = arguments.at(6).toJsonObject();
    QCOMPARE(request.value("upgradeFile").toString(), disk + "/fw.zip");
    const QJsonObject control = request.value("mainControl").toObject();
    QCOMPARE(control.value("modelId").toInt(), kKiteController);
    // File paths now point into the scratch root where the package was unpacked, and the first
    // image really exists there.
    QCOMPARE(control.value("sections").toArray().at(0).toObject().value("filePath").toString(),
             sysroot.path("/usr/Tarnis/bin/upgrade/PKG/T_Ctrl/CtrlCardExec.sh"));
    const QJsonArray sections =
        request.value("outputCard").toArray().at(0).toObject().value("sections").toArray();
    // The 4.0 output card gets two sections, with MCU_1.dat first.
    QCOMPARE(sections.size(), 2);
    QCOMPARE(sections.at(0).toObject().value("filePath").toString(),
             sysroot.path("/usr/Tarnis/bin/upgrade/PKG/T_4xDVI_O/MCU_1.dat"));
    QVERIFY(QFile::exists(sections.at(0).toObject().value("filePath").toString()));
    QCOMPARE(model->user(), 1);
    QCOMPARE(userChanged.size(), 0);
}

// refusedAtOnce marks the one row where upgrade() returns -1 directly. Every other row returns 0
// and later emits sigUpgradeNotStarted.
void TestUpgradeRequest::upgradeFailsWithoutSending_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QByteArray>>("files");
    QTest::addColumn<bool>("refusedAtOnce");

    const QList<QByteArray> fitting{"PKG/T_4xDVI_O/Config.xml", "PKG/T_4xDVI_O/MCU_1.dat"};
    QTest::newRow("empty name") << "" << fitting << true;
    QTest::newRow("no such package") << "FW/other.zip" << fitting << false;
    // Only multiviewer files are present, while the reported chassis has a single output card, so
    // no section fits.
    QTest::newRow("nothing fits the chassis")
        << "FW/fw.zip" << QList<QByteArray>{"PKG/T_MVR/Config.xml", "PKG/T_MVR/FPGA.dat"} << false;
    QTest::newRow("card folder without Config.xml")
        << "FW/fw.zip" << QList<QByteArray>{"PKG/T_4xDVI_O/MCU_1.dat"} << false;
    // This entry points above PKG; the test checks that nothing from it is written into
    // /usr/Tarnis/bin.
    QTest::newRow("package leaving its folder")
        << "FW/fw.zip" << QList<QByteArray>{"PKG/T_4xDVI_O/Config.xml", "PKG/T_4xDVI_O/MCU_1.dat", "../escape.dat"}
        << false;
}

void TestUpgradeRequest::upgradeFailsWithoutSending()
{
    QFETCH(QString, name);
    QFETCH(QList<QByteArray>, files);
    QFETCH(bool, refusedAtOnce);

    ScratchSysroot sysroot;
    sysroot.installLoggerConfig();
    FakeUsbDisks disks(sysroot);
    writePackage(disks.addDisk("usb1", "FW") + "/fw.zip", files);
    DeviceUDiskModel::getInstance()->uDiskSearch();
    DeviceUDiskModel::getInstance()->deviceSearchFile();

    DeviceFirwareVersionModel::getInstance()->setJson(json(kOutputCardVersions));
    DeviceUpgrade *model = DeviceUpgrade::getInstance();
    model->setUser(0);
    QSignalSpy sent(model, &BaseModel::sigWriteJsonToMiddleWare);
    QSignalSpy started(model, &DeviceUpgrade::sigUpgradeStarted);
    QSignalSpy notStarted(model, &DeviceUpgrade::sigUpgradeNotStarted);
    // Whether the call is refused at once or later, nothing is sent, no start signal comes and the
    // user stays 0.
    QCOMPARE(model->upgrade(name), refusedAtOnce ? -1 : 0);
    if (!refusedAtOnce)
        QVERIFY(notStarted.wait(10000));
    QCOMPARE(started.size(), 0);
    QCOMPARE(sent.size(), 0);
    QCOMPARE(model->user(), 0);
    QVERIFY(!QFile::exists(sysroot.path("/usr/Tarnis/bin/escape.dat")));
    // Nothing of a package that starts no upgrade stays on the board.
    QCOMPARE(QDir(sysroot.path("/usr/Tarnis/bin/upgrade")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_GUILESS_MAIN(TestUpgradeRequest)
#include "tst_upgraderequest.moc"
