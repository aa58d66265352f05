/*
 * Tests the typed properties that device models derive from their JSON documents, and
 * DocumentValue::flooredNumber. Each data row names a model class, which a factory creates fresh
 * and heap-owned, so no row sees another row's state. A document is fed in the same way the
 * program delivers one: setJson followed by dataChanged. The property is then read by name through
 * Qt's meta-object system. One test checks values and defaults for good, missing and wrong-kind
 * input. Another checks that each property's own notify signal fires only when its value actually
 * changes.
 */
#include "deviceinitstatusmodel.h"
#include "devicefirwareversionmodel.h"
#include "documentvalue.h"
#include "deviceipmodel.h"
#include "deviceslotmodel.h"
#include "languagemodel.h"
#include "lcdconfigmodel.h"
#include "screendetailmodel.h"

#include <QJsonArray>
#include <QMetaProperty>
#include <QtTest>

#include <functional>
#include <memory>

// The typed reads the screens bind to instead of the models' documents.
// Documents arrive late and partial, and a value may come as another kind
// than expected: each read must then give its safe default, and announce
// itself only when what it reads has changed.
namespace {

using Factory = std::function<BaseModel *()>;

// Maps class names to factories and is built once on first use. A row that names an unknown model
// gets an empty std::function, and calling it throws std::bad_function_call, so names must match
// these keys exactly, including the lower-case "deviceSlotModel".
const QMap<QString, Factory> &factories()
{
    static const QMap<QString, Factory> all{
        {"LanguageModel", [] { return new LanguageModel; }},
        {"LcdConfigModel", [] { return new LcdConfigModel; }},
        {"DeviceInitStatusModel", [] { return new DeviceInitStatusModel; }},
        {"deviceSlotModel", [] { return new deviceSlotModel; }},
        {"DeviceIpModel", [] { return new DeviceIpModel; }},
        {"DeviceFirwareVersionModel", [] { return new DeviceFirwareVersionModel; }},
        {"ScreenDetailModel", [] { return new ScreenDetailModel; }},
    };
    return all;
}

// The working copy taking a new document, as a read brings it.
void take(BaseModel *model, const QJsonObject &document)
{
    // Set the document, then signal, in the same two steps the program uses. The derived
    // properties are expected to update on the signal.
    model->setJson(document);
    emit model->dataChanged();
}

QVariantMap card(int slotId, const QString &version)
{
    // The map each inputCards entry is expected to equal: a slot number and a version text.
    return QVariantMap{{"slotId", slotId}, {"version", version}};
}

} // namespace

class TestTypedReads : public QObject
{
    Q_OBJECT
private slots:
    void readsOfDocuments_data();
    void readsOfDocuments();
    void announcedOnlyWhenChanged_data();
    void announcedOnlyWhenChanged();
    void flooredNumbers_data();
    void flooredNumbers();
};

void TestTypedReads::readsOfDocuments_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<QVariant>("expected");

    // Saves repeating the column order in each row.
    auto row = [](const char *tag, const QString &model, const QByteArray &property, const QJsonObject &document,
                  const QVariant &expected) {
        QTest::newRow(tag) << model << property << document << expected;
    };

    // Only "null" asks for the first-run choice; a device that has not
    // answered yet must not send the operator there.
    row("language: first run", "LanguageModel", "languageChosen", {{"lang", "null"}}, false);
    row("language: chosen", "LanguageModel", "languageChosen", {{"lang", "en"}}, true);
    // An empty document and a non-text "lang" both count as chosen, because only the text "null"
    // means no choice yet.
    row("language: not answered", "LanguageModel", "languageChosen", {}, true);
    row("language: not a text", "LanguageModel", "languageChosen", {{"lang", 0}}, true);

    // Some Middleware versions send the lock as text.
    row("lock: number", "LcdConfigModel", "webLockEnable", {{"webLockEnable", 1}}, 1);
    row("lock: text", "LcdConfigModel", "webLockEnable", {{"webLockEnable", "0"}}, 0);
    // The lock reads -1 when it is missing, an empty text or a bool. Numbers and numeric text are
    // both accepted.
    row("lock: missing", "LcdConfigModel", "webLockEnable", {{"lcdOffTimeOut", 60}}, -1);
    row("lock: empty text", "LcdConfigModel", "webLockEnable", {{"webLockEnable", ""}}, -1);
    row("lock: wrong kind", "LcdConfigModel", "webLockEnable", {{"webLockEnable", true}}, -1);

    row("rate: number", "DeviceInitStatusModel", "rate", {{"rate", 42}}, 42);
    row("rate: text", "DeviceInitStatusModel", "rate", {{"rate", "100"}}, 100);
    row("rate: missing", "DeviceInitStatusModel", "rate", {}, -1);
    row("rate: not a number", "DeviceInitStatusModel", "rate", {{"rate", "ready"}}, -1);
    // The rate accepts numeric text such as "100", but a fraction like 99.5 is rejected as -1
    // rather than cut down to 99.
    row("rate: fraction", "DeviceInitStatusModel", "rate", {{"rate", 99.5}}, -1);

    row("slot card: present", "deviceSlotModel", "modelId", {{"modelId", 0x7B47}}, 0x7B47);
    row("slot card: missing", "deviceSlotModel", "modelId", {{"slotId", 3}}, -1);
    // Unlike the rate and the lock, modelId is not accepted as text: the text row gives -1.
    row("slot card: text", "deviceSlotModel", "modelId", {{"modelId", "31559"}}, -1);

    row("link: true", "DeviceIpModel", "linkStatus", {{"linkStatus", true}}, true);
    // Both the bool true and the number 1 read as a link, 0 reads as none, and the text "true"
    // also reads as none.
    row("link: 1", "DeviceIpModel", "linkStatus", {{"linkStatus", 1}}, true);
    row("link: 0", "DeviceIpModel", "linkStatus", {{"linkStatus", 0}}, false);
    row("link: missing", "DeviceIpModel", "linkStatus", {{"dhcp", 1}}, false);
    row("link: text", "DeviceIpModel", "linkStatus", {{"linkStatus", "true"}}, false);

    // One document covers several cases at once. The serial number and the multiviewer version
    // arrive as numbers but must read as text ("20231234", "2.5"). The second input card has no
    // version. outputCard is an object rather than a list.
    const QJsonObject firmware{
        {"mainControl", QJsonObject{{"version", "1.2.3"}, {"sn", 20231234}}},
        {"mvrCard", QJsonObject{{"version", 2.5}}},
        {"inputCard", QJsonArray{QJsonObject{{"slotId", 0}, {"version", "1.0"}}, QJsonObject{{"slotId", 4}}}},
        {"outputCard", QJsonObject{{"slotId", 1}}}};
    row("firmware: control card", "DeviceFirwareVersionModel", "hasMainControl", firmware, true);
    row("firmware: version", "DeviceFirwareVersionModel", "mainControlVersion", firmware, "1.2.3");
    row("firmware: serial number sent as a number", "DeviceFirwareVersionModel", "serialNumber", firmware,
        "20231234");
    row("firmware: multiviewer version sent as a number", "DeviceFirwareVersionModel", "mvrCardVersion", firmware,
        "2.5");
    row("firmware: input cards, one without a version", "DeviceFirwareVersionModel", "inputCards", firmware,
        QVariantList{card(0, "1.0"), card(4, "")});
    // Because outputCard is not an array, the read gives an empty list instead of one card.
    row("firmware: output cards not a list", "DeviceFirwareVersionModel", "outputCards", firmware, QVariantList());
    row("firmware: no control card", "DeviceFirwareVersionModel", "hasMainControl", {{"mainControl", "V1"}}, false);
    row("firmware: no version", "DeviceFirwareVersionModel", "mainControlVersion", {{"mainControl", QJsonObject()}},
        "");
    row("firmware: no serial number", "DeviceFirwareVersionModel", "serialNumber", {}, "");
    // A card object without slotId reads slot -1. A list item that is not an object (7) still
    // produces a card, with slot -1 and an empty version.
    row("firmware: card without a slot", "DeviceFirwareVersionModel", "inputCards",
        {{"inputCard", QJsonArray{QJsonObject{{"version", "3"}}, 7}}}, QVariantList{card(-1, "3"), card(-1, "")});

    const QJsonObject screen{{"presetPoll", QJsonObject{{"enable", 1}}},
                             {"Osd", QJsonObject{{"enable", 1}}},
                             {"OsdImage", QJsonObject{{"enable", 0}}},
                             {"screenType", 0},
                             {"screen3D", QJsonObject{{"enable", 1}, {"LeftFirstThenRight", 0}}}};
    row("screen: tour running", "ScreenDetailModel", "tourRunning", screen, true);
    row("screen: text OSD on", "ScreenDetailModel", "textOsdOn", screen, true);
    row("screen: picture OSD off", "ScreenDetailModel", "imageOsdOn", screen, false);
    row("screen: type", "ScreenDetailModel", "screenType", screen, 0);
    row("screen: 3D on", "ScreenDetailModel", "stereoOn", screen, true);
    // LeftFirstThenRight 0 with 3D enabled maps to RightEyeFirst, and 1 maps to LeftEyeFirst.
    row("screen: right eye first", "ScreenDetailModel", "eyeOrder", screen, int(ScreenDetailModel::RightEyeFirst));
    row("screen: left eye first", "ScreenDetailModel", "eyeOrder",
        {{"screen3D", QJsonObject{{"enable", 1}, {"LeftFirstThenRight", 1}}}}, int(ScreenDetailModel::LeftEyeFirst));
    // The order is NoEyeOrder whenever 3D is off, the order key is missing, or it is text.
    row("screen: 3D off keeps no order", "ScreenDetailModel", "eyeOrder",
        {{"screen3D", QJsonObject{{"enable", 0}, {"LeftFirstThenRight", 1}}}}, int(ScreenDetailModel::NoEyeOrder));
    row("screen: 3D on, order missing", "ScreenDetailModel", "eyeOrder", {{"screen3D", QJsonObject{{"enable", 1}}}},
        int(ScreenDetailModel::NoEyeOrder));
    row("screen: order of another kind", "ScreenDetailModel", "eyeOrder",
        {{"screen3D", QJsonObject{{"enable", 1}, {"LeftFirstThenRight", "1"}}}}, int(ScreenDetailModel::NoEyeOrder));
    row("screen: nothing known, no tour", "ScreenDetailModel", "tourRunning", {}, false);
    row("screen: nothing known, no type", "ScreenDetailModel", "screenType", {}, -1);
    row("screen: settings not objects", "ScreenDetailModel", "textOsdOn", {{"Osd", 1}}, false);
    // enable must be a number. The text "1" reads as off.
    row("screen: enable as text", "ScreenDetailModel", "tourRunning", {{"presetPoll", QJsonObject{{"enable", "1"}}}},
        false);
}

void TestTypedReads::readsOfDocuments()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, property);
    QFETCH(QJsonObject, document);
    QFETCH(QVariant, expected);

    // The unique_ptr owns the new model and deletes it at the end of the row.
    std::unique_ptr<BaseModel> instance(factories().value(model)());
    take(instance.get(), document);
    const QVariant value = instance->property(property.constData());
    // property() gives an invalid QVariant for an unknown name, so a misspelt property fails here
    // and is never compared.
    QVERIFY2(value.isValid(), "no such property");
    // A property whose type is not int, for example an enum-typed eyeOrder, is compared through
    // toInt when the row expects an int. Every other case compares the QVariants directly.
    if (expected.type() == QVariant::Int && value.userType() != QMetaType::Int)
        QCOMPARE(value.toInt(), expected.toInt());
    else
        QCOMPARE(value, expected);
}

// The document changes in a key the property does not read, then in the one
// it reads, then comes again unchanged.
void TestTypedReads::announcedOnlyWhenChanged_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QJsonObject>("unrelated");
    QTest::addColumn<QJsonObject>("changed");

    QTest::newRow("language chosen") << "LanguageModel" << QByteArray("languageChosen")
                                     << QJsonObject{{"lang", "zh"}} << QJsonObject{{"lang", "null"}};
    QTest::newRow("web lock") << "LcdConfigModel" << QByteArray("webLockEnable")
                              << QJsonObject{{"lcdOffTimeOut", 30}} << QJsonObject{{"webLockEnable", 1}};
    QTest::newRow("rate") << "DeviceInitStatusModel" << QByteArray("rate") << QJsonObject{{"other", 1}}
                          << QJsonObject{{"rate", 5}};
    QTest::newRow("slot card") << "deviceSlotModel" << QByteArray("modelId") << QJsonObject{{"slotId", 1}}
                               << QJsonObject{{"modelId", 5}};
    QTest::newRow("link") << "DeviceIpModel" << QByteArray("linkStatus") << QJsonObject{{"dhcp", 0}}
                          << QJsonObject{{"linkStatus", true}};
    QTest::newRow("versions") << "DeviceFirwareVersionModel" << QByteArray("mainControlVersion")
                              << QJsonObject{{"backboard", QJsonObject()}}
                              << QJsonObject{{"mainControl", QJsonObject{{"version", "2"}}}};
    QTest::newRow("tour") << "ScreenDetailModel" << QByteArray("tourRunning")
                          << QJsonObject{{"Osd", QJsonObject{{"enable", 0}}}}
                          << QJsonObject{{"presetPoll", QJsonObject{{"enable", 1}}}};
    QTest::newRow("eye order") << "ScreenDetailModel" << QByteArray("eyeOrder") << QJsonObject{{"screenType", 0}}
                               << QJsonObject{{"screen3D", QJsonObject{{"enable", 1}, {"LeftFirstThenRight", 1}}}};
}

void TestTypedReads::announcedOnlyWhenChanged()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, property);
    QFETCH(QJsonObject, unrelated);
    QFETCH(QJsonObject, changed);

    std::unique_ptr<BaseModel> instance(factories().value(model)());
    const QMetaObject *meta = instance->metaObject();
    // An unknown name gives index -1 and an invalid QMetaProperty, which has no notify signal, so
    // the next check fails.
    const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(property.constData()));
    QVERIFY(metaProperty.hasNotifySignal());
    // A property tied to dataChanged would fire on every take, and the unrelated document would
    // then already count 1.
    QVERIFY2(metaProperty.notifySignal().name() != "dataChanged", "must not announce every document");
    QSignalSpy announced(instance.get(), metaProperty.notifySignal());

    // An unrelated key leaves the read at its default, for example languageChosen staying true
    // when "lang" is "zh".
    take(instance.get(), unrelated);
    QCOMPARE(announced.count(), 0);
    take(instance.get(), changed);
    QCOMPARE(announced.count(), 1);
    // The same document again emits dataChanged but leaves the value as it was, so the count must
    // stay 1.
    take(instance.get(), changed);
    QCOMPARE(announced.count(), 1);
    // An empty document returns the read to its default, which is a real change. For
    // languageChosen, "null" made it false (count 1) and the empty document makes it true again
    // (count 2).
    take(instance.get(), QJsonObject());
    QCOMPARE(announced.count(), 2);
}

void TestTypedReads::flooredNumbers_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("read");

    QTest::newRow("whole") << QJsonValue(7) << 7;
    QTest::newRow("fraction rounds down") << QJsonValue(2.7) << 2;
    // The value is floored, not truncated toward zero: -0.5 becomes -1.
    QTest::newRow("negative fraction rounds down") << QJsonValue(-0.5) << -1;
    QTest::newRow("largest int") << QJsonValue(2147483647.0) << 2147483647;
    // 2147483647.0 is exactly INT_MAX and is kept. One more is out of range and gives the
    // fallback.
    QTest::newRow("past the int range") << QJsonValue(2147483648.0) << -9;
    // -2147483648.5 floors to -2147483649, which is below INT_MIN, so the fallback is returned
    // rather than a wrapped value.
    QTest::newRow("below the int range") << QJsonValue(-2147483648.5) << -9;
    QTest::newRow("text") << QJsonValue("3") << -9;
    QTest::newRow("bool") << QJsonValue(true) << -9;
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << -9;
}

// The status document's codes: anything but a number in range leaves the
// fallback, the neutral picture's value.
void TestTypedReads::flooredNumbers()
{
    QFETCH(QJsonValue, value);
    QFETCH(int, read);
    // The fallback -9 appears in the read column only for rows where a value was rejected.
    QCOMPARE(DocumentValue::flooredNumber(value, -9), read);
}

// QtTest's own main, run with a QCoreApplication since no GUI is needed.
QTEST_GUILESS_MAIN(TestTypedReads)
#include "tst_typedreads.moc"
