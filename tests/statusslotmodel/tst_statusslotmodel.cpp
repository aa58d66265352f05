/*
 * Exercises StatusSlotModel by feeding it status documents: a header (modelId, temp, deviceType
 * and health keys) and a slotList with one object per slot. setDocument compares each document
 * with the one before it and reports only the differences. It emits dataChanged for changed rows
 * with just the roles that changed, headerChanged for header values, and listLengthChanged when
 * the list's length moves. setCount fixes the number of rows apart from the list, so rows past the
 * list read as undefined, while list entries past the rows still count for the wrong-position
 * warning. The helpers build documents, turn role names into ids, and flatten recorded dataChanged
 * ranges into row numbers.
 */
#include "devicedetailmodel.h"
#include "scratchsysroot.h"
#include "statusslotmodel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

QJsonObject slot(int id, int status)
{
    // Only id and status vary between calls, so changing a status alone produces exactly one
    // changed row.
    return {{"slotId", id}, {"modelId", 0x7B01}, {"status", status},
            {"interfaces", QJsonArray{QJsonObject{{"interfaceId", 0}, {"iSignal", 1}}}}};
}

// A dual-4K input card in state 3: a card its slot may not be able to drive.
QJsonObject misplacedCard(int id)
{
    const QJsonObject port{{"interfaceId", 0}, {"interfaceType", 6}};
    // Whether this card is flagged depends on its slotId and on the controller modelId, as
    // wrongPositionFollowsSlotAndController shows.
    return {{"slotId", id}, {"modelId", 0x7B08}, {"status", 3}, {"interfaces", QJsonArray{port, port}}};
}

QJsonObject document(const QJsonArray &slotList, int temp = 0)
{
    // Changing temp alone is how the tests produce a header-only change.
    return {{"modelId", 0x750E}, {"temp", temp}, {"slotList", slotList}};
}

QJsonArray threeSlots()
{
    return {slot(0, 1), slot(1, 1), slot(2, 1)};
}

// The id of the role the delegate reads under `name`.
int role(const char *name)
{
    // Asks a fresh model for its role table. An unknown name gives -1, which matches no real role.
    return StatusSlotModel().roleNames().key(name, -1);
}

// Rows named in the dataChanged emissions recorded by spy, in order.
QList<int> changedRows(QSignalSpy &spy)
{
    // Each emission's first..last range is expanded, so one emission over rows 0 to 2 yields {0,
    // 1, 2}. Clearing the spy lets a later call see only newer emissions.
    QList<int> rows;
    for (const QList<QVariant> &arguments : spy) {
        const int first = arguments.at(0).toModelIndex().row();
        const int last = arguments.at(1).toModelIndex().row();
        for (int row = first; row <= last; ++row)
            rows.append(row);
    }
    spy.clear();
    return rows;
}

// The skip lines the panel's log holds past its first `from` bytes.
QStringList skipLines(const ScratchSysroot &root, int from)
{
    QStringList lines;
    // Only the log past from is searched, so lines from earlier steps of the same run are ignored.
    // Each match is cut from the marker on, which drops the time and file prefix.
    const QByteArray log = root.read(QStringLiteral("/var/log/gui.log")).mid(from);
    for (const QByteArray &line : log.split('\n')) {
        const int at = line.indexOf("slotArray = slotList");
        if (at >= 0)
            lines.append(QString::fromUtf8(line.mid(at)));
    }
    return lines;
}

} // namespace

class TestStatusSlotModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyChangedSlotsReport_data();
    void onlyChangedSlotsReport();
    void unchangedSlotsLogTheSkipLine();
    void rowsFollowTheCount();
    void sourceModelDrivesUpdates();
    void wrongPositionFollowsSlotAndController();
    void anyWrongPositionCoversEveryEntry();
    void onlyChangedRolesReport_data();
    void onlyChangedRolesReport();
    void labelsFollowTheHeader();
    void chassisAndSizeRedrawEveryRow();
    void headerJudgementsFollowTheDocument();

private:
    // The panel's log at debug level, for the whole run: the logger is opened
    // once per process.
    ScratchSysroot m_root;
};

void TestStatusSlotModel::initTestCase()
{
    // The skip lines checked later are debug records, so this level must be set before any model
    // writes to the log.
    QVERIFY(m_root.installLoggerConfig("DEBUG"));
}

// Every row starts from three rows over the three-slot document. "shorter list" keeps row 0 and
// reports rows 1 and 2, which become undefined. A slotList that is not an array counts as empty,
// so all three rows change and the length drops from 3 to 0. A fourth entry changes the length but
// no row, because there are only three rows.
void TestStatusSlotModel::onlyChangedSlotsReport_data()
{
    QTest::addColumn<QJsonObject>("next");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("length");

    QJsonArray one = threeSlots();
    one[1] = slot(1, 5);
    QJsonArray longer = threeSlots();
    longer.append(slot(3, 1));

    QTest::newRow("same document") << document(threeSlots()) << QList<int>{} << false << false;
    QTest::newRow("one slot") << document(one) << QList<int>{1} << false << false;
    QTest::newRow("header only") << document(threeSlots(), 1) << QList<int>{} << true << false;
    QTest::newRow("entry past the rows") << document(longer) << QList<int>{} << false << true;
    QTest::newRow("shorter list") << document({slot(0, 1)}) << QList<int>{1, 2} << false << true;
    QTest::newRow("slot list not an array") << QJsonObject{{"modelId", 0x750E}, {"temp", 0}, {"slotList", "x"}}
                                            << QList<int>{0, 1, 2} << false << true;
}

void TestStatusSlotModel::onlyChangedSlotsReport()
{
    QFETCH(QJsonObject, next);
    QFETCH(QList<int>, rows);
    QFETCH(bool, header);
    QFETCH(bool, length);

    StatusSlotModel model;
    model.setCount(3);
    model.setDocument(document(threeSlots()));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy headerChanged(&model, &StatusSlotModel::headerChanged);
    QSignalSpy lengthChanged(&model, &StatusSlotModel::listLengthChanged);

    model.setDocument(next);
    QCOMPARE(changedRows(changed), rows);
    QCOMPARE(headerChanged.count(), header ? 1 : 0);
    QCOMPARE(lengthChanged.count(), length ? 1 : 0);
    const QJsonValue expected = next.value("slotList");
    // listLength follows the array even when it is longer than the rows. toArray of a non-array
    // gives an empty array, hence 0.
    QCOMPARE(model.listLength(), expected.toArray().size());
    for (int row = 0; row < 3; ++row) {
        const QVariant value = model.data(model.index(row), role("slotModel"));
        // A row inside the list shows its entry unchanged. A row beyond the list, or every row
        // when slotList is not an array, gives an invalid QVariant.
        if (expected.isArray() && row < expected.toArray().size())
            QCOMPARE(value.value<QJsonValue>(), expected.toArray().at(row));
        else
            QVERIFY2(!value.isValid(), "a slot the document lacks is undefined");
    }
}

void TestStatusSlotModel::unchangedSlotsLogTheSkipLine()
{
    StatusSlotModel model;
    model.setCount(3);
    model.setDocument(document(threeSlots()));
    QJsonArray one = threeSlots();
    one[1] = slot(1, 2);
    // The log's size before each step marks where that step's lines begin.
    const int beforeOne = m_root.read(QStringLiteral("/var/log/gui.log")).size();
    model.setDocument(document(one));
    const QStringList afterOne = skipLines(m_root, beforeOne);
    const int beforeSame = m_root.read(QStringLiteral("/var/log/gui.log")).size();
    model.setDocument(document(one));

    // A skip line names each slot whose entry did not change: with slot 1 changed only 0 and 2 are
    // skipped, and the repeated document skips all three.
    QCOMPARE(afterOne, (QStringList{"slotArray = slotList 0 is", "slotArray = slotList 2 is"}));
    QCOMPARE(skipLines(m_root, beforeSame),
             (QStringList{"slotArray = slotList 0 is", "slotArray = slotList 1 is", "slotArray = slotList 2 is"}));
    const QByteArray log = m_root.read(QStringLiteral("/var/log/gui.log"));
    QVERIFY2(log.contains("DEBUG") && log.contains("statusslotmodel.cpp:setDocument:"),
             "the skip line is a debug record of the panel's own log");
}

void TestStatusSlotModel::rowsFollowTheCount()
{
    StatusSlotModel model;
    model.setDocument(document(threeSlots()));
    // Growing from 0 rows to 5 must be a single insertion. Rows 0 to 2 then show the document
    // already set, and rows 3 and 4 are undefined.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.setCount(5);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.data(model.index(2), role("slotModel")).value<QJsonValue>(), QJsonValue(slot(2, 1)));
    QVERIFY(!model.data(model.index(4), role("slotModel")).isValid());
    // A negative count is clamped to 0.
    model.setCount(-1);
    QCOMPARE(model.count(), 0);
}

void TestStatusSlotModel::sourceModelDrivesUpdates()
{
    DeviceDetailModel detail;
    detail.setJson(document(threeSlots()));
    StatusSlotModel model;
    model.setCount(3);
    // Setting a source reads its JSON at once (listLength is already 3) and re-reads it on each
    // dataChanged from the source.
    model.setSource(&detail);
    QCOMPARE(model.listLength(), 3);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QJsonArray one = threeSlots();
    one[2] = slot(2, 3);
    detail.setJson(document(one));
    emit detail.dataChanged();
    QCOMPARE(changedRows(changed), QList<int>{2});

    QObject notAModel;
    // An object that is not a DeviceDetailModel is refused and leaves source null. The old
    // source's signal then changes nothing, even though its new document differs in slot 2.
    model.setSource(&notAModel);
    QCOMPARE(model.source(), nullptr);
    detail.setJson(document(threeSlots()));
    emit detail.dataChanged();
    QCOMPARE(changedRows(changed), QList<int>{});
}

void TestStatusSlotModel::wrongPositionFollowsSlotAndController()
{
    // The card with slotId 5 is entry 0 and the one with slotId 9 is entry 1; rows follow list
    // position.
    const QJsonArray slotList{misplacedCard(5), misplacedCard(9), slot(2, 1)};
    auto wrong = [](const StatusSlotModel &model) {
        QList<bool> rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows.append(model.data(model.index(row), role("wrongPosition")).toBool());
        return rows;
    };
    StatusSlotModel model;
    model.setCount(4);
    model.setDocument({{"modelId", 0x750E}, {"slotList", slotList}});
    // Under 0x750E the card in slot 5 passes and the one in slot 9 is flagged.
    QCOMPARE(wrong(model), (QList<bool>{false, true, false, false}));

    // Another controller, the same slots: every row is judged again.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A modelId change alone re-judges every row. That must come as one dataChanged over all four
    // rows carrying the wrongPosition role.
    model.setDocument({{"modelId", 0x750A}, {"slotList", slotList}});
    QCOMPARE(changed.count(), 1);
    QVERIFY(changed.at(0).at(2).value<QVector<int>>().contains(role("wrongPosition")));
    QCOMPARE(changedRows(changed), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(wrong(model), (QList<bool>{true, true, false, false}));

    // Only entry 0 changes, so only row 0 reports, and the slot 9 card stays flagged.
    model.setDocument({{"modelId", 0x750A}, {"slotList", QJsonArray{slot(0, 1), misplacedCard(9), slot(2, 1)}}});
    QCOMPARE(changedRows(changed), QList<int>{0});
    QCOMPARE(wrong(model), (QList<bool>{false, true, false, false}));

    // With no modelId in the document nothing is flagged.
    model.setDocument({{"slotList", slotList}});
    QCOMPARE(wrong(model), (QList<bool>{false, false, false, false}));
}

void TestStatusSlotModel::anyWrongPositionCoversEveryEntry()
{
    StatusSlotModel model;
    model.setCount(2);
    QSignalSpy changed(&model, &StatusSlotModel::anyWrongPositionChanged);
    // The card in slot 9 lies past the rows and still raises the warning.
    const QJsonArray misplaced{slot(0, 1), slot(1, 1), misplacedCard(9)};
    // The warning covers every list entry, including those past the two rows.
    model.setDocument({{"modelId", 0x750E}, {"slotList", misplaced}});
    QVERIFY(model.anyWrongPosition());
    model.setDocument({{"modelId", 0x750E}, {"temp", 1}, {"slotList", misplaced}});
    // The header-only temp change leaves the warning as it was, so the count stays at one.
    QCOMPARE(changed.count(), 1);
    // On the 15U chassis slot 5 can drive it; on the 9U no slot can.
    model.setDocument({{"modelId", 0x750E}, {"slotList", QJsonArray{misplacedCard(5)}}});
    QVERIFY(!model.anyWrongPosition());
    model.setDocument({{"modelId", 0x750A}, {"slotList", QJsonArray{misplacedCard(5)}}});
    QVERIFY(model.anyWrongPosition());
    // Three changes in all: on at first, off for slot 5 under 0x750E, on again for slot 5 under
    // 0x750A.
    QCOMPARE(changed.count(), 3);
}

void TestStatusSlotModel::onlyChangedRolesReport_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QList<int>>("roles");

    // slotModel and wrongPosition report for any changed row, and the other roles only when a key
    // they are drawn from changes. A workStatus change adds listColor and senderColor, a status
    // change adds titleColor and listColor, an interfaces change adds connectors, and slotVpus
    // adds nothing.
    const QList<int> always{role("slotModel"), role("wrongPosition")};
    QTest::newRow("busy") << "workStatus" << QJsonValue(1)
                          << always + QList<int>{role("listColor"), role("senderColor")};
    QTest::newRow("error") << "status" << QJsonValue(2)
                           << always + QList<int>{role("titleColor"), role("listColor")};
    QTest::newRow("signal lost") << "interfaces"
                                 << QJsonValue(QJsonArray{QJsonObject{{"interfaceId", 0}, {"interfaceType", 6}, {"iSignal", 2}}})
                                 << always + QList<int>{role("connectors")};
    QTest::newRow("a key nobody draws") << "slotVpus" << QJsonValue(4) << always;
}

void TestStatusSlotModel::onlyChangedRolesReport()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QList<int>, roles);

    const QJsonObject card{{"slotId", 0}, {"modelId", 0x7B03}, {"status", 1},
                           {"interfaces", QJsonArray{QJsonObject{{"interfaceId", 0}, {"interfaceType", 6}, {"iSignal", 1}}}}};
    StatusSlotModel model;
    model.setCount(2);
    model.setDocument(document({card, card}));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QJsonObject next = card;
    next.insert(key, value);
    model.setDocument(document({card, next}));

    QCOMPARE(changed.count(), 1);
    // Only row 1 differs, so there is one emission, and it starts at row 1.
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QVector<int> reported = changed.at(0).at(2).value<QVector<int>>();
    // The roles are sorted on both sides so that their order does not matter.
    std::sort(reported.begin(), reported.end());
    std::sort(roles.begin(), roles.end());
    QCOMPARE(reported.toList(), roles);
}

void TestStatusSlotModel::labelsFollowTheHeader()
{
    StatusSlotModel model;
    // The labels come from the header's deviceType: 0 leaves them empty, and 4 gives row 12 "O-13"
    // and row 13 "I-14", the row plus one. A label change redraws all 21 rows, and a later
    // temp-only change redraws none.
    model.setCount(21);
    model.setDocument({{"modelId", 0x750A}, {"deviceType", 0}, {"slotList", QJsonArray{slot(0, 1)}}});
    const auto label = [&model](int row) {
        return model.data(model.index(row), role("label")).toString();
    };
    QCOMPARE(label(12), QString());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setDocument({{"modelId", 0x750A}, {"deviceType", 4}, {"slotList", QJsonArray{slot(0, 1)}}});
    QCOMPARE(changedRows(changed).size(), 21);
    QCOMPARE(label(12), QStringLiteral("O-13"));
    QCOMPARE(label(13), QStringLiteral("I-14"));
    model.setDocument({{"modelId", 0x750A}, {"deviceType", 4}, {"temp", 1}, {"slotList", QJsonArray{slot(0, 1)}}});
    QCOMPARE(changedRows(changed), QList<int>{});
}

void TestStatusSlotModel::chassisAndSizeRedrawEveryRow()
{
    const QJsonObject hdmi{{"slotId", 0}, {"modelId", 0x7B03},
                           {"interfaces", QJsonArray{QJsonObject{{"interfaceId", 0}, {"interfaceType", 6}, {"iSignal", 1}}}}};
    StatusSlotModel model;
    model.setCount(2);
    model.setDocument(document({hdmi}));
    const auto picture = [&model]() {
        return model.data(model.index(0), role("connectors")).toList().value(0).toMap().value("picture").toString();
    };
    QCOMPARE(picture(), QStringLiteral("qrc:/image/device_page/device_hdmi_vertical_in.png"));
    QCOMPARE(model.data(model.index(0), role("columnSpan")).toInt(), 2);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Chassis and panel size each redraw every row, so two rows give 0, 1, 0, 1. Afterwards the
    // connector picture switches from the vertical image to the across image for the small panel,
    // and the span goes from 2 columns to 1 column and 2 rows.
    model.setChassis(DeviceStatus::Chassis::U5);
    PanelSize::instance()->setSize(PanelSize::Small);
    QCOMPARE(changedRows(changed), (QList<int>{0, 1, 0, 1}));
    QCOMPARE(model.data(model.index(1), role("chassis")).toInt(), int(DeviceStatus::Chassis::U5));
    QCOMPARE(picture(), QStringLiteral("qrc:/image/1024x600/device_page/device_hdmi_across_in.png"));
    QVERIFY(model.data(model.index(1), role("across")).toBool());
    QCOMPARE(model.data(model.index(1), role("columnSpan")).toInt(), 1);
    QCOMPARE(model.data(model.index(1), role("rowSpan")).toInt(), 2);
    // PanelSize is a process-wide instance, so it is put back for the tests after this one.
    PanelSize::instance()->setSize(PanelSize::Large);
}

// The health row, the control card's connectors and the warning's wording, as
// the device view binds them: safe values before any document, the document's
// values once it arrives, one supply per supply of the chassis.
void TestStatusSlotModel::headerJudgementsFollowTheDocument()
{
    StatusSlotModel model;
    const auto state = [&model] {
        return QVariantList{model.temperatureNormal(), model.voltageNormal(), model.fansNormal(),
                            model.genlockSignal(), model.ethernetLink(), model.usbPlugged(),
                            model.powerPresent(), model.wrongPositionMovable()};
    };
    const QVariantList twoOff{false, false};
    // Before any document the health values read normal, signal and links read off, both supplies
    // read absent, and there is no movable warning.
    QCOMPARE(state(), (QVariantList{true, true, true, false, false, twoOff, twoOff, false}));

    QSignalSpy header(&model, &StatusSlotModel::headerChanged);
    QSignalSpy power(&model, &StatusSlotModel::powerPresentChanged);
    const QJsonObject faulty{{"modelId", 0x750E},
                             {"temp", 1},
                             {"volt", 1},
                             {"fanList", QJsonArray{QJsonObject{{"status", 2}}}},
                             {"genlock", QJsonObject{{"extSignal", 1}}},
                             {"status", 1},
                             {"usbStatus", QJsonArray{QJsonObject{{"usbId", 1}, {"status", 1}}}},
                             {"powerList", QJsonArray{QJsonObject{{"powerId", 3}, {"iSignal", 1}},
                                                      QJsonObject{{"powerId", 1}, {"iSignal", 1}}}}};
    // Several header values change in one document, yet headerChanged fires once and
    // powerPresentChanged fires once on its own. powerId is an index into the supplies, so with
    // two supplies only id 1 fits, giving {false, true}.
    model.setDocument(faulty);
    QCOMPARE(header.count(), 1);
    QCOMPARE(power.count(), 1);
    QCOMPARE(state(), (QVariantList{false, false, false, true, true, QVariantList{false, true},
                                    QVariantList{false, true}, true}));

    // The 15U chassis has four supplies.
    model.setChassis(DeviceStatus::Chassis::U15);
    // A new supply count fires powerPresentChanged again. With four supplies, ids 1 and 3 give
    // {false, true, false, true}.
    QCOMPARE(power.count(), 2);
    QCOMPARE(model.powerSupplyCount(), 4);
    QCOMPARE(model.powerPresent(), (QVariantList{false, true, false, true}));

    // The same document again notifies nothing; a partial one falls back to
    // the safe values.
    model.setDocument(faulty);
    QCOMPARE(header.count(), 1);
    // temp as a string is not read as a value, so the header falls back to normal. The supply list
    // keeps four entries because the chassis is still U15.
    model.setDocument({{"modelId", 0x750A}, {"temp", "1"}});
    QCOMPARE(header.count(), 2);
    QCOMPARE(state(), (QVariantList{true, true, true, false, false, twoOff,
                                    QVariantList{false, false, false, false}, false}));
}

QTEST_GUILESS_MAIN(TestStatusSlotModel)
#include "tst_statusslotmodel.moc"
