/*
 * Tests how DeviceNoMarkModel reads the branding JSON under a scratch sysroot. It reads the file
 * when built, derives the language list, the mode and the about rows from it, reads it again on
 * change, and uses it to pick logo sources. Each test creates its ScratchSysroot before the model,
 * so the model's file name resolves under that root. Signal spies check that a fresh read
 * announces only real changes, and a rename-based writer checks that the model still follows the
 * path after the file is replaced.
 */
#include "devicenomarkmodel.h"
#include "scratchsysroot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {
// A path inside the sysroot; the model's file name is expected to be this path under the scratch
// root.
const char *const kBrandingFile = "/usr/Tarnis/bin/Middleware/custom/customCfg.json";
}

class TestDeviceNoMarkModel : public QObject
{
    Q_OBJECT
private slots:
    void readsTheBrandingFileAtStart();
    void langListOffersOnlyEnabledEntries_data();
    void langListOffersOnlyEnabledEntries();
    void missingOrInvalidFile();
    void modeAndAboutRows_data();
    void modeAndAboutRows();
    void logoRule_data();
    void logoRule();
    void replacedByRenameAndLaterEdits();

private:
    // Writes a new copy beside the file and renames it over, as an atomic writer does.
    static bool replaceByRename(const ScratchSysroot &sysroot, const QByteArray &content);
};

// Writes all of content to a .new file beside the target, closes it and renames it over the
// target, returning false if any step fails. After the rename the path names a different file,
// which the model must still follow.
bool TestDeviceNoMarkModel::replaceByRename(const ScratchSysroot &sysroot, const QByteArray &content)
{
    const QString target = sysroot.path(kBrandingFile);
    const QString temporary = target + ".new";
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0;
}

void TestDeviceNoMarkModel::readsTheBrandingFileAtStart()
{
    ScratchSysroot sysroot;
    QVERIFY(sysroot.installLoggerConfig());
    // The file exists before the model is built, so the read made on construction is what loads
    // it.
    QVERIFY(sysroot.write(kBrandingFile, R"({"nomarkMode": 2, "logo": "/data/logo.png"})"));

    DeviceNoMarkModel model;
    QCOMPARE(model.getFileName(), sysroot.path(kBrandingFile));
    QCOMPARE(model.json().value("nomarkMode").toInt(), 2);
    QCOMPARE(model.json().value("logo").toString(), QString("/data/logo.png"));
    QFile log(sysroot.logFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The log written through the installed logger config must contain the read's line.
    QVERIFY(log.readAll().contains("getContent json:"));
}

void TestDeviceNoMarkModel::langListOffersOnlyEnabledEntries_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("one of three disabled")
        << QByteArray(R"({"langList": [
               {"langName": "zh", "displayName": "中文", "enable": 1},
               {"langName": "fr", "displayName": "Français", "enable": 0},
               {"langName": "en", "displayName": "English", "enable": 1}]})")
        << QStringList{"zh", "en"};
    // enable must be the number 1: the text "1" is not enough, and an entry with no enable key is
    // not offered either.
    QTest::newRow("enable as text is not offered")
        << QByteArray(R"({"langList": [
               {"langName": "en", "enable": "1"},
               {"langName": "zh", "enable": 1}]})")
        << QStringList{"zh"};
    QTest::newRow("no enable key") << QByteArray(R"({"langList": [{"langName": "en"}]})") << QStringList();
    QTest::newRow("no langList") << QByteArray(R"({"nomarkMode": 0})") << QStringList();
}

void TestDeviceNoMarkModel::langListOffersOnlyEnabledEntries()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, offered);

    ScratchSysroot sysroot;
    QVERIFY(sysroot.write(kBrandingFile, content));
    DeviceNoMarkModel model;
    QStringList names;
    // Only langName is compared; the kept entries stay in the file's order.
    for (const QJsonValue &entry : model.langList())
        names << entry.toObject().value("langName").toString();
    QCOMPARE(names, offered);
}

void TestDeviceNoMarkModel::missingOrInvalidFile()
{
    ScratchSysroot sysroot;
    DeviceNoMarkModel model;
    // With no file, the document is empty from the start.
    QVERIFY(model.json().isEmpty());

    // Invalid JSON is read (and announced) as an empty object.
    QVERIFY(sysroot.write(kBrandingFile, R"({"nomarkMode": 2)"));
    QSignalSpy changed(&model, &DeviceNoMarkModel::jsonChanged);
    QSignalSpy listChanged(&model, &DeviceNoMarkModel::jsonListChanged);
    // One read of the broken file emits jsonChanged and jsonListChanged once each.
    model.getContent();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(listChanged.count(), 1);
    QVERIFY(model.json().isEmpty());

    // A file that disappears clears the content without notifying.
    QVERIFY(sysroot.write(kBrandingFile, R"({"nomarkMode": 1})"));
    model.getContent();
    QCOMPARE(model.json().value("nomarkMode").toInt(), 1);
    QVERIFY(QFile::remove(sysroot.path(kBrandingFile)));
    changed.clear();
    model.getContent();
    QVERIFY(model.json().isEmpty());
    QCOMPARE(changed.count(), 0);
}

// What the about window and the logos read: the mode (standard unless the
// file says otherwise) and the custom rows by their order, at most seven.
void TestDeviceNoMarkModel::modeAndAboutRows_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("rows");

    // Rows sit by order, 0 to 6. Order 3 lands after order 0, and the first entry for an order
    // wins, so Second: is dropped. The empty orders between them produce no row.
    QTest::newRow("custom rows in order, gaps skipped")
        << QByteArray(R"({"nomarkMode": 2, "customList": [
               {"order": 3, "key": "Tel:", "value": "123"},
               {"order": 0, "key": "Maker:", "value": "ACME"},
               {"order": 0, "key": "Second:", "value": "ignored"}]})")
        << int(DeviceNoMarkModel::Custom) << QStringList{"Maker:=ACME", "Tel:=123"};
    // Order 7 would be an eighth row and is dropped, and the text order "1" is dropped. The
    // numeric value 7 still shows as "7".
    QTest::newRow("orders past the seventh row and of another kind")
        << QByteArray(R"({"nomarkMode": 2, "customList": [
               {"order": 7, "key": "Eighth:", "value": "x"},
               {"order": "1", "key": "Text order:", "value": "y"},
               {"order": 6, "key": "Seventh:", "value": 7}]})")
        << int(DeviceNoMarkModel::Custom) << QStringList{"Seventh:=7"};
    // A missing key and value read as empty strings, so the row still appears as "=".
    QTest::newRow("entry without key or value")
        << QByteArray(R"({"nomarkMode": 2, "customList": [{"order": 0}]})") << int(DeviceNoMarkModel::Custom)
        << QStringList{"="};
    QTest::newRow("list not an array") << QByteArray(R"({"nomarkMode": 2, "customList": {"order": 0}})")
                                       << int(DeviceNoMarkModel::Custom) << QStringList();
    QTest::newRow("neutral") << QByteArray(R"({"nomarkMode": 1})") << int(DeviceNoMarkModel::Neutral)
                             << QStringList();
    // Without a numeric nomarkMode, including the text "2", the mode is Standard.
    QTest::newRow("mode missing") << QByteArray(R"({"logo": "/data/logo.png"})") << int(DeviceNoMarkModel::Standard)
                                  << QStringList();
    QTest::newRow("mode as text") << QByteArray(R"({"nomarkMode": "2"})") << int(DeviceNoMarkModel::Standard)
                                  << QStringList();
}

void TestDeviceNoMarkModel::modeAndAboutRows()
{
    QFETCH(QByteArray, content);
    QFETCH(int, mode);
    QFETCH(QStringList, rows);

    ScratchSysroot sysroot;
    QVERIFY(sysroot.write(kBrandingFile, content));
    DeviceNoMarkModel model;
    QCOMPARE(model.nomarkMode(), mode);
    QStringList shown;
    for (const QVariant &row : model.customRows())
        shown << row.toMap().value("key").toString() + "=" + row.toMap().value("value").toString();
    QCOMPARE(shown, rows);

    // Read again unchanged: nothing to announce. Read empty: both change.
    QSignalSpy modeChanged(&model, &DeviceNoMarkModel::nomarkModeChanged);
    QSignalSpy rowsChanged(&model, &DeviceNoMarkModel::customRowsChanged);
    // Same file, same values: neither signal may fire.
    model.getContent();
    QCOMPARE(modeChanged.count(), 0);
    QCOMPARE(rowsChanged.count(), 0);
    QVERIFY(sysroot.write(kBrandingFile, "{}"));
    model.getContent();
    // Reading {} returns the mode to Standard and clears the rows, so modeChanged fires only if
    // the mode was not already Standard, and rowsChanged only if rows were shown.
    QCOMPARE(modeChanged.count(), mode == DeviceNoMarkModel::Standard ? 0 : 1);
    QCOMPARE(rowsChanged.count(), rows.isEmpty() ? 0 : 1);
}

void TestDeviceNoMarkModel::replacedByRenameAndLaterEdits()
{
    ScratchSysroot sysroot;
    QVERIFY(sysroot.write(kBrandingFile, R"({"nomarkMode": 0})"));
    DeviceNoMarkModel model;
    QSignalSpy changed(&model, &DeviceNoMarkModel::jsonChanged);

    // The first replacement must be picked up within five seconds without calling getContent.
    QVERIFY(replaceByRename(sysroot, R"({"nomarkMode": 1})"));
    QTRY_COMPARE_WITH_TIMEOUT(model.json().value("nomarkMode").toInt(), 1, 5000);

    // The new file is watched too: a second replacement and an edit in place are both noticed.
    QVERIFY(replaceByRename(sysroot, R"({"nomarkMode": 2})"));
    QTRY_COMPARE_WITH_TIMEOUT(model.json().value("nomarkMode").toInt(), 2, 5000);
    QVERIFY(sysroot.write(kBrandingFile, R"({"nomarkMode": 1, "icon": "/data/icon.png"})"));
    QTRY_COMPARE_WITH_TIMEOUT(model.json().value("icon").toString(), QString("/data/icon.png"), 5000);
    // At least one jsonChanged for each of the three changes; further emissions are allowed.
    QVERIFY(changed.count() >= 3);
}

void TestDeviceNoMarkModel::logoRule_data()
{
    // Each row gives branding text with @PICTURE@ and @FOLDER@ marks, the key asked for and the
    // expected source.
    QTest::addColumn<QByteArray>("branding");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("source");

    // Passed as the default; standard, missing, unknown and text modes all return it unchanged.
    const QString builtIn = QStringLiteral("qrc:/image/main_page/Kite_LOGO.png");
    QTest::newRow("standard") << QByteArray(R"({"nomarkMode": 0, "icon": "@PICTURE@"})") << "icon" << builtIn;
    QTest::newRow("no mode") << QByteArray(R"({"icon": "@PICTURE@"})") << "icon" << builtIn;
    QTest::newRow("unknown mode") << QByteArray(R"({"nomarkMode": 3, "icon": "@PICTURE@"})") << "icon" << builtIn;
    QTest::newRow("mode as text") << QByteArray(R"({"nomarkMode": "2", "icon": "@PICTURE@"})") << "icon" << builtIn;
    // Neutral mode gives no logo at all, not the built-in one.
    QTest::newRow("neutral") << QByteArray(R"({"nomarkMode": 1, "icon": "@PICTURE@"})") << "icon" << QString();
    QTest::newRow("custom") << QByteArray(R"({"nomarkMode": 2, "logo": "@PICTURE@"})") << "logo"
                            << "file://@PICTURE@";
    QTest::newRow("custom, only the other key") << QByteArray(R"({"nomarkMode": 2, "logo": "@PICTURE@"})")
                                                << "icon" << QString();
    // In custom mode a missing file, an empty path, a number or a folder all give an empty source
    // instead of the built-in logo.
    QTest::newRow("custom, missing picture") << QByteArray(R"({"nomarkMode": 2, "icon": "@PICTURE@.gone"})")
                                             << "icon" << QString();
    QTest::newRow("custom, empty path") << QByteArray(R"({"nomarkMode": 2, "icon": ""})") << "icon" << QString();
    QTest::newRow("custom, not a text") << QByteArray(R"({"nomarkMode": 2, "icon": 7})") << "icon" << QString();
    QTest::newRow("custom, a folder") << QByteArray(R"({"nomarkMode": 2, "icon": "@FOLDER@"})") << "icon"
                                      << QString();
}

void TestDeviceNoMarkModel::logoRule()
{
    QFETCH(QByteArray, branding);
    QFETCH(QString, key);
    QFETCH(QString, source);

    ScratchSysroot sysroot;
    QVERIFY(sysroot.installLoggerConfig());
    QVERIFY(sysroot.write("/data/logo.png", "picture"));
    const QString picture = sysroot.path("/data/logo.png");
    // The marks become real paths in the scratch sysroot before parsing, so the picture exists and
    // @FOLDER@ names a directory.
    branding.replace("@PICTURE@", picture.toUtf8()).replace("@FOLDER@", sysroot.path("/data").toUtf8());
    source.replace("@PICTURE@", picture);
    const QJsonObject document = QJsonDocument::fromJson(branding).object();

    DeviceNoMarkModel model;
    // logoSource is handed the document directly; no branding file is written in this test.
    QCOMPARE(model.logoSource(document, key, QStringLiteral("qrc:/image/main_page/Kite_LOGO.png")), source);
}

QTEST_GUILESS_MAIN(TestDeviceNoMarkModel)
#include "tst_devicenomarkmodel.moc"
