/*
 * Table-driven tests for the DeviceStatus helper functions, which read controller model ids and
 * status JSON. They cover series groups and card id bases, controller ids from chassis and group,
 * slot labels, fan and health flags, wrong-position warnings, control-card connector states and
 * 15U card moving. Each _data function supplies rows for the test of the same name, and each row
 * calls a function with plain values and compares the result. The two helpers build slot objects
 * and slot lists, so a row only describes the one slot that matters. No state is shared between
 * tests.
 */
#include "devicestatus.h"

#include <QtTest>

using namespace DeviceStatus;

namespace {

// Builds a slot with interfaceCount DP1_2 interfaces numbered from 0; the wrong-position rows use
// this count as the number of connectors.
QJsonObject slot(int slotId, int status, int interfaceCount)
{
    QJsonArray interfaces;
    for (int i = 0; i < interfaceCount; ++i)
        interfaces.append(QJsonObject{{"interfaceId", i}, {"interfaceType", Interface::DP1_2}});
    return QJsonObject{{"slotId", slotId}, {"status", status}, {"interfaces", interfaces}};
}

// A slot list with empty slots everywhere except the given one.
QJsonArray slotListWith(int slotCount, const QJsonObject &special)
{
    // Puts special at the index equal to its slotId, for example slotListWith(6, slot(2, 3, 2))
    // gives empty slots 0, 1, 3, 4 and 5. If the slotId is not below slotCount, special is left
    // out.
    QJsonArray list;
    for (int i = 0; i < slotCount; ++i)
        list.append(i == special.value("slotId").toInt() ? special : slot(i, 0, 0));
    return list;
}

} // namespace

class TestDeviceStatus : public QObject
{
    Q_OBJECT
private slots:
    void seriesGroupOfController_data();
    void seriesGroupOfController();
    void controllerOfChassisAndGroup();
    void cardIds();
    void fanRow_data();
    void fanRow();
    void slotLabels_data();
    void slotLabels();
    void wrongPositionOnCompactModel_data();
    void wrongPositionOnCompactModel();
    void wrongPositionOnTouchModels_data();
    void wrongPositionOnTouchModels();
    void healthWords_data();
    void healthWords();
    void controlCardConnectors_data();
    void controlCardConnectors();
    void misplacedCardsMovableOnFifteenU_data();
    void misplacedCardsMovableOnFifteenU();
};

void TestDeviceStatus::seriesGroupOfController_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("cardBase");

    // Only the customised (C) rows expect a different base, 0x9000.
    const int standard = Card::kStandardBase;
    QTest::newRow("T 2U") << 0x750D << 0 << standard;
    QTest::newRow("T 5U") << 0x750B << 0 << standard;
    QTest::newRow("T 9U") << 0x750A << 0 << standard;
    QTest::newRow("T 15U") << 0x750E << 0 << standard;
    QTest::newRow("T 15U Pro") << 0x7510 << 0 << standard;
    QTest::newRow("C 2U") << 0x7523 << 1 << 0x9000;
    QTest::newRow("C 5U") << 0x7524 << 1 << 0x9000;
    QTest::newRow("C 9U") << 0x7525 << 1 << 0x9000;
    QTest::newRow("C 15U and Pro") << 0x752D << 1 << 0x9000;
    QTest::newRow("C 20U") << 0x752E << 1 << 0x9000;
    QTest::newRow("V 2U") << 0x7521 << 3 << standard;
    QTest::newRow("V 5U") << 0x7522 << 3 << standard;
    QTest::newRow("V 9U") << 0x751C << 3 << standard;
    QTest::newRow("V 15U and Pro") << 0x751D << 3 << standard;
    // A zero or unknown model id falls back to group 0 with the standard card base.
    QTest::newRow("no modelId") << 0 << 0 << standard;
    QTest::newRow("unknown id") << 0x7501 << 0 << standard;
}

void TestDeviceStatus::seriesGroupOfController()
{
    QFETCH(int, modelId);
    QFETCH(int, group);
    QFETCH(int, cardBase);

    QCOMPARE(int(seriesGroup(modelId)), group);
    QCOMPARE(cardBaseFor(modelId), cardBase);
}

void TestDeviceStatus::controllerOfChassisAndGroup()
{
    // Only the customised series has a 20U controller; the other groups give 0 for U20.
    QCOMPARE(controllerModelId(Chassis::U9, StandardSeries), 0x750A);
    QCOMPARE(controllerModelId(Chassis::U15, CustomisedSeries), 0x752D);
    QCOMPARE(controllerModelId(Chassis::U15, OtherProductLine), 0x751D);
    QCOMPARE(controllerModelId(Chassis::U20, CustomisedSeries), 0x752E);
    QCOMPARE(controllerModelId(Chassis::U20, StandardSeries), 0);
    QCOMPARE(controllerModelId(Chassis::U20, OtherProductLine), 0);
}

void TestDeviceStatus::cardIds()
{
    // Without a base argument the standard base applies; passing the C 9U base moves the same card
    // into the 0x9000 range.
    QCOMPARE(Card::id(Card::OUTPUT_TWOINONE), 0x7B46);
    QCOMPARE(Card::id(Card::INPUT_ST2110), 0x7B11);
    QCOMPARE(Card::id(Card::OUTPUT_FIBER, cardBaseFor(Controller::C_9U)), 0x904A);
    // This enum value is already in that range on its own, with no base added.
    QCOMPARE(int(Card::INPUT_VQ_4xHDMI_4xAUDIO), 0x9100);
}

void TestDeviceStatus::fanRow_data()
{
    QTest::addColumn<QJsonArray>("fanList");
    // The widget UI counts status 1 only, the touch UI any status set.
    QTest::addColumn<bool>("widget");
    QTest::addColumn<bool>("touch");

    // Converts each QVariant to a JSON status, so rows can use text, false or a null QVariant,
    // which becomes a JSON null.
    const auto fans = [](const QVariantList &statuses) {
        QJsonArray list;
        for (const QVariant &status : statuses)
            list.append(QJsonObject{{"status", QJsonValue::fromVariant(status)}});
        return list;
    };
    QTest::newRow("absent list") << QJsonArray() << false << false;
    QTest::newRow("all running") << fans({0, 0}) << false << false;
    QTest::newRow("status 2") << fans({2, 2}) << false << true;
    // The 1 after the running fans is enough for the widget UI, and the 2 and 1 are both set for
    // the touch UI.
    QTest::newRow("failure after running fans") << fans({0, 2, 1}) << true << true;
    QTest::newRow("entry without status") << QJsonArray{QJsonObject{}} << false << false;
    QTest::newRow("entry that is not an object") << QJsonArray{1} << false << false;
    // Text "1" is not status 1 for the widget UI, but the touch UI counts it as set.
    QTest::newRow("status as text") << fans({"1"}) << false << true;
    QTest::newRow("status false") << fans({false, QVariant()}) << false << false;
}

void TestDeviceStatus::fanRow()
{
    QFETCH(QJsonArray, fanList);
    QFETCH(bool, widget);
    QFETCH(bool, touch);

    QCOMPARE(fanRowAbnormal(fanList), widget);
    QCOMPARE(anyFanFailed(fanList), touch);
}

void TestDeviceStatus::slotLabels_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("label");

    // Slots in the rows are zero-based and labels one-based, so slot 8 on the Ibis gives "I-9".
    const int kite = 0x750A, wren = 0x750B, ibis = 0x750E, ibisPro = 0x7510;
    // On the Ibis the rows label odd slots 9 through 19 only; even slot 10 and odd slots 7 and 21
    // get no label.
    QTest::newRow("Ibis odd 9") << ibis << 0 << 8 << "I-9";
    QTest::newRow("Ibis odd 19") << ibis << 0 << 18 << "I-19";
    QTest::newRow("Ibis even 10") << ibis << 0 << 9 << "";
    QTest::newRow("Ibis 7") << ibis << 0 << 6 << "";
    QTest::newRow("Ibis 21") << ibis << 0 << 20 << "";
    // The customised 15U labels its slots like the standard Ibis.
    QTest::newRow("customised Ibis odd 11") << 0x752D << 0 << 10 << "I-11";
    // The PRO uses the "I/O" prefix on odd slots and still leaves even slots blank.
    QTest::newRow("Ibis PRO odd 11") << ibisPro << 0 << 10 << "I/O11";
    QTest::newRow("Ibis PRO even 12") << ibisPro << 0 << 11 << "";
    // On the Kite with device type 3, slots 11 to 15 are "I/O" and 16 to 20 are "O-". Slot 10 and
    // the slot after 20 have no label.
    QTest::newRow("Kite type 3, 11") << kite << 3 << 10 << "I/O11";
    QTest::newRow("Kite type 3, 15") << kite << 3 << 14 << "I/O15";
    QTest::newRow("Kite type 3, 16") << kite << 3 << 15 << "O-16";
    QTest::newRow("Kite type 3, 20") << kite << 3 << 19 << "O-20";
    QTest::newRow("Kite type 3, 10") << kite << 3 << 9 << "";
    QTest::newRow("Kite type 3, MVR") << kite << 3 << 20 << "";
    // Device type 4 gives different labels on the Kite, and the customised 9U follows it.
    QTest::newRow("Kite type 4, 13") << kite << 4 << 12 << "O-13";
    QTest::newRow("Kite type 4, 14") << kite << 4 << 13 << "I-14";
    QTest::newRow("customised Kite type 4, 13") << 0x7525 << 4 << 12 << "O-13";
    // Device type 0, the Wren and model id 0 give empty labels.
    QTest::newRow("Kite type 0") << kite << 0 << 12 << "";
    QTest::newRow("Wren") << wren << 3 << 10 << "";
    QTest::newRow("no document") << 0 << 0 << 10 << "";
}

void TestDeviceStatus::slotLabels()
{
    QFETCH(int, modelId);
    QFETCH(int, deviceType);
    QFETCH(int, slot);
    QFETCH(QString, label);

    QCOMPARE(slotLabel(modelId, deviceType, slot), label);
}

void TestDeviceStatus::wrongPositionOnCompactModel_data()
{
    QTest::addColumn<QJsonArray>("slotList");
    QTest::addColumn<bool>("warning");

    // The widget check warns only for status 3 or 4 with two connectors.
    QTest::newRow("no slots") << QJsonArray() << false;
    QTest::newRow("status 3, two connectors") << slotListWith(6, slot(2, 3, 2)) << true;
    QTest::newRow("status 4, two connectors") << slotListWith(6, slot(5, 4, 2)) << true;
    QTest::newRow("status 3, one connector") << slotListWith(6, slot(2, 3, 1)) << false;
    QTest::newRow("status 2, two connectors") << slotListWith(6, slot(2, 2, 2)) << false;
    QTest::newRow("status 5, two connectors") << slotListWith(6, slot(2, 5, 2)) << false;
    // The special slot sits at index 6, past the first six entries the widget check reads.
    QTest::newRow("seventh entry is not looked at") << slotListWith(8, slot(6, 3, 2)) << false;
    // A slot with no interfaces key counts as having no connectors.
    QTest::newRow("slot without interfaces") << QJsonArray{QJsonObject{{"status", 3}}} << false;
}

void TestDeviceStatus::wrongPositionOnCompactModel()
{
    QFETCH(QJsonArray, slotList);
    QFETCH(bool, warning);

    QCOMPARE(wrongPositionWidget(slotList), warning);
}

void TestDeviceStatus::wrongPositionOnTouchModels_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<QJsonArray>("slotList");
    QTest::addColumn<bool>("warning");

    // 41 entries so every slot id up to 40 is present; status 3 with two connectors is the warning
    // case.
    const QJsonArray dual4kInSlot7 = slotListWith(41, slot(7, 3, 2));
    const QJsonArray dual4kInSlot8 = slotListWith(41, slot(8, 3, 2));
    // On the 15U family the rows warn for ids 8, 9 and 12 and not for 2, 3, 5 or 7.
    QTest::newRow("15U slot 7") << 0x750E << dual4kInSlot7 << false;
    QTest::newRow("15U slot 8") << 0x750E << dual4kInSlot8 << true;
    QTest::newRow("15U Pro slot 7") << 0x7510 << dual4kInSlot7 << false;
    QTest::newRow("15U Pro slot 8") << 0x7510 << dual4kInSlot8 << true;
    QTest::newRow("customised 15U slot 7") << 0x752D << dual4kInSlot7 << false;
    QTest::newRow("customised 15U slot 8") << 0x752D << dual4kInSlot8 << true;
    QTest::newRow("other line 15U slot 7") << 0x751D << dual4kInSlot7 << false;
    QTest::newRow("other line 15U slot 8, status 4") << 0x751D << slotListWith(41, slot(8, 4, 2)) << true;
    QTest::newRow("15U slot 8, one connector") << 0x750E << slotListWith(41, slot(8, 3, 1)) << false;
    QTest::newRow("15U slot 5, status 4") << 0x750E << slotListWith(41, slot(5, 4, 2)) << false;
    QTest::newRow("15U Pro slot 9, status 4") << 0x7510 << slotListWith(41, slot(9, 4, 2)) << true;
    // Any slot in the list can raise the warning, even when an earlier one is fine.
    QTest::newRow("15U, a later slot raises it")
        << 0x750E << QJsonArray{slot(3, 3, 2), slot(12, 3, 2)} << true;

    const QJsonArray dual4kInSlot1 = slotListWith(21, slot(1, 3, 2));
    // On the 9U, 5U and 2U the rows warn for ids 0, 1 and 5.
    QTest::newRow("9U slot 1") << 0x750A << dual4kInSlot1 << true;
    QTest::newRow("customised 9U slot 1") << 0x7525 << dual4kInSlot1 << true;
    QTest::newRow("other line 5U slot 1") << 0x7522 << dual4kInSlot1 << true;
    QTest::newRow("2U slot 1") << 0x750D << dual4kInSlot1 << true;
    QTest::newRow("9U slot 0") << 0x750A << slotListWith(21, slot(0, 3, 2)) << true;
    QTest::newRow("5U slot 5, status 4") << 0x750B << slotListWith(14, slot(5, 4, 2)) << true;
    // Statuses 1 and 2 never warn, even with two connectors.
    QTest::newRow("9U, card in a normal state") << 0x750A << slotListWith(21, slot(1, 1, 2)) << false;
    QTest::newRow("9U, card in error state 2") << 0x750A << slotListWith(21, slot(1, 2, 2)) << false;
    QJsonObject statusAsText = slot(1, 3, 2);
    statusAsText.insert("status", "3");
    // The status must be a number; the text "3" does not count.
    QTest::newRow("9U, state given as text") << 0x750A << QJsonArray{statusAsText} << false;
    QTest::newRow("9U, no slot list") << 0x750A << QJsonArray() << false;
    // The 20U does not warn even for the 15U warning case at id 8.
    QTest::newRow("20U never warns") << 0x752E << dual4kInSlot8 << false;
    QTest::newRow("unknown controller never warns") << 0x7501 << dual4kInSlot1 << false;
    QTest::newRow("no modelId never warns") << 0 << dual4kInSlot1 << false;

    // The slot's own number decides on the 15U, not its place in the list.
    QTest::newRow("15U slotId 9 listed first") << 0x750E << QJsonArray{slot(9, 3, 2)} << true;
    // Slot id 2 sits at index 8 here; it does not warn, so the slot's own id is what is checked.
    QTest::newRow("15U slotId 2 listed ninth")
        << 0x750E << QJsonArray{slot(0, 0, 0), slot(0, 0, 0), slot(0, 0, 0), slot(0, 0, 0), slot(0, 0, 0),
                                slot(0, 0, 0), slot(0, 0, 0), slot(0, 0, 0), slot(2, 3, 2)}
        << false;
}

void TestDeviceStatus::wrongPositionOnTouchModels()
{
    QFETCH(int, modelId);
    QFETCH(QJsonArray, slotList);
    QFETCH(bool, warning);

    QCOMPARE(wrongPositionTouch(modelId, slotList), warning);
}


void TestDeviceStatus::healthWords_data()
{
    // One value under both keys: temperature and voltage follow one rule,
    // shared by both UIs.
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("abnormal");

    // Undefined stands for a missing key: the test then inserts neither key.
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false;
    QTest::newRow("0") << QJsonValue(0) << false;
    // Only the number 1 counts. JSON stores numbers as doubles, so 1.0 equals 1, while text,
    // booleans, null and objects never count.
    QTest::newRow("1") << QJsonValue(1) << true;
    QTest::newRow("1.0 from the parser") << QJsonValue(1.0) << true;
    QTest::newRow("2") << QJsonValue(2) << false;
    QTest::newRow("1.5") << QJsonValue(1.5) << false;
    QTest::newRow("text 1") << QJsonValue("1") << false;
    QTest::newRow("true") << QJsonValue(true) << false;
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false;
    QTest::newRow("object") << QJsonValue(QJsonObject{{"value", 1}}) << false;
}

void TestDeviceStatus::healthWords()
{
    QFETCH(QJsonValue, value);
    QFETCH(bool, abnormal);

    QJsonObject document;
    if (!value.isUndefined()) {
        document.insert("temp", value);
        document.insert("volt", value);
    }
    QCOMPARE(temperatureAbnormal(document), abnormal);
    QCOMPARE(voltageAbnormal(document), abnormal);
    // Each reads its own key.
    QCOMPARE(temperatureAbnormal(QJsonObject{{"volt", 1}}), false);
    QCOMPARE(voltageAbnormal(QJsonObject{{"temp", 1}}), false);
}

void TestDeviceStatus::controlCardConnectors_data()
{
    QTest::addColumn<QJsonObject>("document");
    // genlock, Ethernet, USB 0, USB 1, power 0 to 3.
    QTest::addColumn<QVector<bool>>("on");

    // Eight flags in the order of the column comment; the test reads power supply n from index 4
    // plus n.
    const QVector<bool> allOff(8, false);
    QTest::newRow("empty document") << QJsonObject() << allOff;
    QTest::newRow("all present")
        << QJsonObject{{"genlock", QJsonObject{{"extSignal", 1}}},
                       {"status", 1},
                       {"usbStatus", QJsonArray{QJsonObject{{"usbId", 0}, {"status", 1}},
                                                QJsonObject{{"usbId", 1}, {"status", 1}}}},
                       {"powerList", QJsonArray{QJsonObject{{"powerId", 0}, {"iSignal", 1}},
                                                QJsonObject{{"powerId", 1}, {"iSignal", 1}},
                                                QJsonObject{{"powerId", 2}, {"iSignal", 1}},
                                                QJsonObject{{"powerId", 3}, {"iSignal", 1}}}}}
        << QVector<bool>(8, true);
    // Genlock counts exactly 1; the other states count any value a script
    // reads as set.
    QTest::newRow("genlock 2, Ethernet as text")
        << QJsonObject{{"genlock", QJsonObject{{"extSignal", 2}}}, {"status", "up"}}
        << QVector<bool>{false, true, false, false, false, false, false, false};
    // An array is not an object, so its genlock is ignored, and empty text is not a set Ethernet
    // state.
    QTest::newRow("genlock not an object, Ethernet empty text")
        << QJsonObject{{"genlock", QJsonArray{1}}, {"status", ""}} << allOff;
    // Entries are found by their id, not their place; the first wins.
    QTest::newRow("one USB entry, listed by id")
        << QJsonObject{{"usbStatus", QJsonArray{QJsonObject{{"usbId", 1}, {"status", true}}}}}
        << QVector<bool>{false, false, false, true, false, false, false, false};
    // Power 2's first entry has iSignal 0, so it stays off despite the later 1; power 0 is on,
    // which is index 4.
    QTest::newRow("first entry of an id wins")
        << QJsonObject{{"powerList", QJsonArray{QJsonObject{{"powerId", 2}, {"iSignal", 0}},
                                                QJsonObject{{"powerId", 2}, {"iSignal", 1}},
                                                QJsonObject{{"powerId", 0}, {"iSignal", 1}}}}}
        << QVector<bool>{false, false, false, false, true, false, false, false};
    // The text id "0" matches no USB port, the non-object entries are skipped, and a powerList
    // that is an object is not read at all.
    QTest::newRow("ids as text, entries not objects, lists not arrays")
        << QJsonObject{{"usbStatus", QJsonArray{QJsonObject{{"usbId", "0"}, {"status", 1}}, 3, QJsonValue()}},
                       {"powerList", QJsonObject{{"powerId", 0}, {"iSignal", 1}}}}
        << allOff;
    QTest::newRow("state missing or zero")
        << QJsonObject{{"usbStatus", QJsonArray{QJsonObject{{"usbId", 0}}, QJsonObject{{"usbId", 1}, {"status", 0}}}}}
        << allOff;
}

void TestDeviceStatus::controlCardConnectors()
{
    QFETCH(QJsonObject, document);
    QFETCH(QVector<bool>, on);

    QCOMPARE(genlockSignalTouch(document), on.at(0));
    QCOMPARE(ethernetLinkTouch(document), on.at(1));
    QCOMPARE(usbPluggedTouch(document, 0), on.at(2));
    QCOMPARE(usbPluggedTouch(document, 1), on.at(3));
    // Checks supplies 0 to 3 against flags 4 to 7.
    for (int supply = 0; supply < 4; ++supply)
        QCOMPARE(powerPresentTouch(document, supply), on.at(4 + supply));
}

void TestDeviceStatus::misplacedCardsMovableOnFifteenU_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<bool>("movable");

    // Only the 15U controllers of the T, C and V lines allow moving misplaced cards; others and
    // model id 0 do not.
    QTest::newRow("T 15U") << int(Controller::T_15U) << true;
    QTest::newRow("T 15U Pro") << int(Controller::T_15U_PRO) << true;
    QTest::newRow("C 15U") << int(Controller::C_15U) << true;
    QTest::newRow("V 15U") << int(Controller::V_15U) << true;
    QTest::newRow("T 9U") << int(Controller::T_9U) << false;
    QTest::newRow("T 5U") << int(Controller::T_5U) << false;
    QTest::newRow("C 20U") << int(Controller::C_20U) << false;
    QTest::newRow("no controller yet") << 0 << false;
}

void TestDeviceStatus::misplacedCardsMovableOnFifteenU()
{
    QFETCH(int, modelId);
    QFETCH(bool, movable);

    QCOMPARE(drivesMisplacedCardsInLowerSlots(modelId), movable);
}

QTEST_GUILESS_MAIN(TestDeviceStatus)
#include "tst_devicestatus.moc"
