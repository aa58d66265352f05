#include "connectedregistry.h"
#include "devicedetailmodel.h"
#include "deviceinitstatusmodel.h"
#include "deviceslotmodel.h"

#include <QtTest>

namespace {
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
    DeviceDetailModel::getInstance()->setJson(document);
    emit DeviceDetailModel::getInstance()->dataChanged();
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

private:
    ConnectedRegistry *m_registry = nullptr;
};

void TestDeviceSlotModel::initTestCase()
{
    m_registry = new ConnectedRegistry;
    QVERIFY(m_registry->start());
    DeviceInitStatusModel::getInstance()->initComplete();
}

void TestDeviceSlotModel::slotFollowsTheController_data()
{
    QTest::addColumn<int>("controller");
    QTest::addColumn<int>("slot");

    QTest::newRow("9U") << 0x750A << 20;
    QTest::newRow("5U") << 0x750B << 13;
    QTest::newRow("15U") << 0x750E << 40;
    QTest::newRow("15U PRO") << 0x7510 << 40;
    QTest::newRow("2U") << 0x750D << 2;
    // Each row starts from the 5U slot, 13.
    QTest::newRow("unknown controller keeps the slot") << 0x7521 << 13;
    QTest::newRow("no model id keeps the slot") << -1 << 13;
}

void TestDeviceSlotModel::slotFollowsTheController()
{
    QFETCH(int, controller);
    QFETCH(int, slot);

    deviceSlotModel *model = deviceSlotModel::getInstance();
    deliverControllerModel({{"modelId", 0x750B}});
    QCOMPARE(model->slotId(), 13);
    deliverControllerModel(controller < 0 ? QJsonObject{{"slotList", QJsonArray()}}
                                          : QJsonObject{{"modelId", controller}});
    QCOMPARE(model->slotId(), slot);
}

void TestDeviceSlotModel::nextReadAsksForTheSlot()
{
    deliverControllerModel({{"modelId", 0x7510}});
    emit deviceSlotModel::getInstance()->requestLoad();
    QVERIFY(m_registry->waitForRead(0x0102, bytes({0, 40, 0, 0})));
}

QTEST_GUILESS_MAIN(TestDeviceSlotModel)
#include "tst_deviceslotmodel.moc"
