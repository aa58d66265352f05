/*
 * Tests FiberLinkModel, a list model built from one sender slot's senderInterfaceStatus entries.
 * It has one row per fibre entry (type 1), a NumberRole of the fibre id plus one, and a PortsRole
 * list of main and backup picture paths per port. It also has a converterOutdated flag. When
 * following is on, the model replaces its slot from a DeviceDetailModel source on each
 * dataChanged. It redraws its pictures when PanelSize changes. The rows helper turns the model
 * into strings, so each case compares one list.
 */
#include "devicedetailmodel.h"
#include "fiberlinkmodel.h"
#include "panelsize.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The prefix rows() strips from picture paths; the small panel inserts 1024x600/ after
// qrc:/image/.
const QString kPictures = QStringLiteral("qrc:/image/device_page/sender/link_port_");

// A fibre entry: type 1, id, slaveStatus and one subsetStatus value per port.
QJsonObject fibre(int id, int slaveStatus, const QJsonArray &ports)
{
    return {{"type", 1}, {"id", id}, {"slaveStatus", slaveStatus}, {"subsetStatus", ports}};
}

QJsonObject senderSlot(int slotId, const QJsonArray &entries)
{
    return {{"slotId", slotId}, {"modelId", 0x7B46}, {"senderInterfaceStatus", entries}};
}

// Each row as "number:main/backup,main/backup", picture names without folder
// and extension.
QStringList rows(const FiberLinkModel &model)
{
    // For example, a fibre with id 16 and port states 0 and 1 becomes "17:normal/normal,in/in".
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        QStringList ports;
        for (const QVariant &port : model.data(index, FiberLinkModel::PortsRole).toList()) {
            const QVariantMap pair = port.toMap();
            const auto name = [](QString path) { return path.remove(kPictures).remove(QStringLiteral(".png")); };
            ports.append(name(pair.value("main").toString()) + "/" + name(pair.value("backup").toString()));
        }
        rows.append(QString::number(model.data(index, FiberLinkModel::NumberRole).toInt()) + ":" + ports.join(','));
    }
    return rows;
}

} // namespace

class TestFiberLinkModel : public QObject
{
    Q_OBJECT
private slots:
    void rowsAreTheFibres_data();
    void rowsAreTheFibres();
    void followsTheDocumentWhileFollowing();
    void redrawsForThePanelSize();
};

void TestFiberLinkModel::rowsAreTheFibres_data()
{
    QTest::addColumn<QJsonObject>("slot");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("outdated");

    QTest::newRow("no entries") << QJsonObject{{"slotId", 3}} << QStringList() << false;
    QTest::newRow("entries not an array")
        << QJsonObject{{"senderInterfaceStatus", QJsonObject{{"type", 1}}}} << QStringList() << false;
    // Port states 1 to 3 blink between in and copy as the panel shows them;
    // an unknown state is normal.
    QTest::newRow("fibres among Ethernet ports")
        << senderSlot(3, {QJsonObject{{"type", 0}, {"id", 0}}, fibre(16, 0, {0, 1, 2, 3, 9}),
                          QJsonObject{{"type", 0}, {"id", 1}}, fibre(17, 0, {})})
        << QStringList{"17:normal/normal,in/in,copy/copy,in/copy,normal/normal", "18:"} << false;
    // A converter that needs an upgrade greys its ports, and the notice shows
    // for any entry, fibre or not.
    QTest::newRow("outdated converter")
        << senderSlot(3, {fibre(0, 1, {1, 3})}) << QStringList{"1:gray/gray,gray/gray"} << true;
    // Outdated comes from a type 0 entry here, yet the fibre after it keeps its normal in/in
    // picture and becomes row 2 from id 1.
    QTest::newRow("outdated Ethernet entry")
        << senderSlot(3, {QJsonObject{{"type", 0}, {"slaveStatus", 1}}, fibre(1, 0, {1})})
        << QStringList{"2:in/in"} << true;
    // Non-object entries and text type "1" are skipped. Text id "4" becomes row 1 with no ports
    // because subsetStatus is not an array. Id 2.5 becomes row 3, and port 1.5 draws as in while
    // "1" and null draw as normal.
    QTest::newRow("wrong types")
        << senderSlot(3, {5, QJsonValue(), QJsonArray{1}, QJsonObject{{"type", "1"}, {"id", 4}},
                          QJsonObject{{"type", 1}, {"id", "4"}, {"slaveStatus", "1"}, {"subsetStatus", "12"}},
                          QJsonObject{{"type", 1}, {"id", 2.5}, {"subsetStatus", QJsonArray{"1", 1.5, QJsonValue()}}}})
        << QStringList{"1:", "3:normal/normal,in/in,normal/normal"} << false;
}

void TestFiberLinkModel::rowsAreTheFibres()
{
    QFETCH(QJsonObject, slot);
    QFETCH(QStringList, rows);
    QFETCH(bool, outdated);

    FiberLinkModel model;
    QSignalSpy outdatedChanged(&model, &FiberLinkModel::converterOutdatedChanged);
    model.setSlot(slot);
    QCOMPARE(::rows(model), rows);
    QCOMPARE(model.count(), rows.size());
    QCOMPARE(model.converterOutdated(), outdated);
    // The flag starts false, so the signal fires once only when a slot makes it true.
    QCOMPARE(outdatedChanged.count(), outdated ? 1 : 0);
}

void TestFiberLinkModel::followsTheDocumentWhileFollowing()
{
    // A local detail model, not the singleton, so this test controls exactly which documents the
    // model sees.
    DeviceDetailModel detail;
    const QJsonObject opened = senderSlot(3, {fibre(0, 0, {1, 1})});
    const QJsonObject updated = senderSlot(3, {fibre(0, 0, {0, 1})});
    const auto document = [](const QJsonArray &slotList) { return QJsonObject{{"slotList", slotList}}; };

    FiberLinkModel model;
    model.setSource(&detail);
    model.setSlot(opened);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // Hidden: a new document changes nothing.
    detail.setJson(document({senderSlot(1, {}), updated}));
    emit detail.dataChanged();
    QCOMPARE(model.slot(), opened);

    // Shown: the slot of the same id replaces it; a changed port redraws its
    // row only.
    model.setFollowing(true);
    // Following uses the document already set, picks the entry with slotId 3 and skips slot 1.
    // Only port 0 changes, from 1 to 0, so one dataChanged and no reset are expected.
    emit detail.dataChanged();
    QCOMPARE(model.slot(), updated);
    QCOMPARE(rows(model), QStringList{"1:normal/normal,in/in"});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reset.count(), 0);

    // A document without the slot, or without slots, keeps the last one.
    detail.setJson(document({senderSlot(1, {})}));
    emit detail.dataChanged();
    // A slotList that is text rather than an array is also ignored.
    detail.setJson(QJsonObject{{"slotList", "none"}});
    emit detail.dataChanged();
    QCOMPARE(model.slot(), updated);

    // A slot without a numeric id follows nothing.
    model.setSlot(QJsonObject{{"slotId", "3"}});
    detail.setJson(document({updated}));
    emit detail.dataChanged();
    // The slot is kept exactly as given and, with no entries, gives no rows.
    QCOMPARE(model.slot(), (QJsonObject{{"slotId", "3"}}));
    QCOMPARE(model.count(), 0);
}

void TestFiberLinkModel::redrawsForThePanelSize()
{
    FiberLinkModel model;
    model.setSlot(senderSlot(3, {fibre(0, 0, {1})}));
    // Reads the main picture of the first port in row 0.
    const auto mainPicture = [&model] {
        return model.data(model.index(0), FiberLinkModel::PortsRole).toList().value(0).toMap().value("main").toString();
    };
    const QString large = mainPicture();
    QVERIFY(large.startsWith(kPictures));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Switching to the small panel rewrites the picture path and emits one dataChanged; switching
    // back restores the large path.
    PanelSize::instance()->setSize(PanelSize::Small);
    QCOMPARE(mainPicture(), QString(large).replace("qrc:/image/", "qrc:/image/1024x600/"));
    QCOMPARE(changed.count(), 1);
    PanelSize::instance()->setSize(PanelSize::Large);
    QCOMPARE(mainPicture(), large);
}

QTEST_GUILESS_MAIN(TestFiberLinkModel)
#include "tst_fiberlinkmodel.moc"
