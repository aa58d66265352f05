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
    return {{"slotId", id}, {"modelId", 0x7B01}, {"status", status},
            {"interfaces", QJsonArray{QJsonObject{{"interfaceId", 0}, {"iSignal", 1}}}}};
}

QJsonObject document(const QJsonArray &slotList, int temp = 0)
{
    return {{"modelId", 0x750E}, {"temp", temp}, {"slotList", slotList}};
}

QJsonArray threeSlots()
{
    return {slot(0, 1), slot(1, 1), slot(2, 1)};
}

// Rows named in the dataChanged emissions recorded by spy, in order.
QList<int> changedRows(QSignalSpy &spy)
{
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

private:
    // The panel's log at debug level, for the whole run: the logger is opened
    // once per process.
    ScratchSysroot m_root;
};

void TestStatusSlotModel::initTestCase()
{
    QVERIFY(m_root.installLoggerConfig("DEBUG"));
}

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
    QCOMPARE(model.listLength(), expected.toArray().size());
    for (int row = 0; row < 3; ++row) {
        const QVariant value = model.data(model.index(row), StatusSlotModel::SlotRole);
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
    const int beforeOne = m_root.read(QStringLiteral("/var/log/gui.log")).size();
    model.setDocument(document(one));
    const QStringList afterOne = skipLines(m_root, beforeOne);
    const int beforeSame = m_root.read(QStringLiteral("/var/log/gui.log")).size();
    model.setDocument(document(one));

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
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.setCount(5);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.data(model.index(2), StatusSlotModel::SlotRole).value<QJsonValue>(), QJsonValue(slot(2, 1)));
    QVERIFY(!model.data(model.index(4), StatusSlotModel::SlotRole).isValid());
    model.setCount(-1);
    QCOMPARE(model.count(), 0);
}

void TestStatusSlotModel::sourceModelDrivesUpdates()
{
    DeviceDetailModel detail;
    detail.setJson(document(threeSlots()));
    StatusSlotModel model;
    model.setCount(3);
    model.setSource(&detail);
    QCOMPARE(model.listLength(), 3);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QJsonArray one = threeSlots();
    one[2] = slot(2, 3);
    detail.setJson(document(one));
    emit detail.dataChanged();
    QCOMPARE(changedRows(changed), QList<int>{2});

    QObject notAModel;
    model.setSource(&notAModel);
    QCOMPARE(model.source(), nullptr);
    detail.setJson(document(threeSlots()));
    emit detail.dataChanged();
    QCOMPARE(changedRows(changed), QList<int>{});
}

QTEST_GUILESS_MAIN(TestStatusSlotModel)
#include "tst_statusslotmodel.moc"
