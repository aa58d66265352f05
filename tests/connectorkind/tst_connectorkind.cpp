/*
 * Checks, for a few card, interface and hardware combinations, that one rule decides whether a
 * network socket is drawn reversed and that both UIs follow it. Each data row is checked three
 * ways. The first is ConnectorKind::socketReversed directly. The second is the touch UI's drawing
 * of a minimal slot document. The third is the compact UI's connector picture, whose name must
 * show the matching direction.
 */
#include "connectorkind.h"
#include "devicestatus.h"
#include "interfacepictures.h"
#include "slotdrawing.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using namespace DeviceStatus;

// The network sockets a card mounts the other way round, as both UIs draw
// them: the touch UI's Kite picture faces right instead of left, the compact
// UI's faces up instead of down.
class TestConnectorKind : public QObject
{
    Q_OBJECT
private slots:
    void bothUisTurnTheSameSockets_data();
    void bothUisTurnTheSameSockets();
};

// The IPC rows show that the hardware type matters for that card, and the four-RJ45 rows that the
// interface type matters, so a rule keyed on the card alone would fail one row of each pair.
void TestConnectorKind::bothUisTurnTheSameSockets_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("interfaceType");
    QTest::addColumn<int>("hardwareType");
    QTest::addColumn<bool>("reversed");

    QTest::newRow("IPC card, first hardware") << int(Card::INPUT_IPC) << int(Interface::RJ45) << 0 << true;
    QTest::newRow("IPC card, later hardware") << int(Card::INPUT_IPC) << int(Interface::RJ45) << 1 << false;
    QTest::newRow("four-RJ45 output, RJ45") << int(Card::OUTPUT_4RJ45) << int(Interface::RJ45) << 1 << true;
    QTest::newRow("four-RJ45 output, NDI") << int(Card::OUTPUT_4RJ45) << int(Interface::NDI) << 1 << false;
    QTest::newRow("NDI card, NDI") << int(Card::INPUT_NDI) << int(Interface::NDI) << 1 << true;
    QTest::newRow("any other card") << int(Card::INPUT_HDMI2P0) << int(Interface::RJ45) << 0 << false;
}

void TestConnectorKind::bothUisTurnTheSameSockets()
{
    QFETCH(int, card);
    QFETCH(int, interfaceType);
    QFETCH(int, hardwareType);
    QFETCH(bool, reversed);

    // Rows carry the card as an offset; Card::id turns it into the model id that both the rule and
    // the slot document take.
    const int cardId = Card::id(Card::Offset(card));
    QCOMPARE(ConnectorKind::socketReversed(interfaceType, cardId, Card::kStandardBase, hardwareType), reversed);

    // A slot with a single interface is enough: the touch drawing's first connector is the one
    // under test.
    const QJsonObject intf{{"interfaceId", 0}, {"interfaceType", interfaceType}, {"iSignal", 1}};
    const QJsonObject slot{{"slotId", 0}, {"modelId", cardId}, {"cardType", 1}, {"hardwareType", hardwareType},
                           {"interfaces", QJsonArray{intf}}};
    const SlotDrawing touch = SlotDrawing::of(slot, 0, Controller::T_9U, Chassis::U9, PanelSize::Large);
    const QString touchPicture = touch.connectors.value(0).toMap().value("picture").toString();
    // The failure message prints the picture name found, so a failing row shows which direction
    // was drawn.
    QVERIFY2(touchPicture.contains(reversed ? "_right_" : "_left_"), qPrintable(touchPicture));

    const QString compactPicture = InterfacePictures::connector(interfaceType, 1, 0, cardId, hardwareType, 1);
    QVERIFY2(compactPicture.contains(reversed ? "port_up" : "port_down"), qPrintable(compactPicture));
}

QTEST_GUILESS_MAIN(TestConnectorKind)
#include "tst_connectorkind.moc"
