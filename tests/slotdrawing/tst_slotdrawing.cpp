/*
 * Checks, through QtTest, how ConnectorPlacement and SlotDrawing turn a slot's JSON report into a
 * drawing. It covers which connector sits at each position of a card, which picture each connector
 * and audio badge shows, how sender cards draw their ports and fibres, and which colours and marks
 * a card title gets. Small helpers build connector and slot objects, flatten a touch row into a
 * compact string and read one field from a drawn list, so each data-driven slot can compare a
 * whole result in one line. Every drawing comes from SlotDrawing::of, given a slot value, a slot
 * index, a controller, a chassis size and a panel size.
 */
#include "connectorplacement.h"
#include "slotdrawing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace DeviceStatus;

namespace {

// Controller passed to every drawing except in cardIdsFollowTheControllersSeries; oneConnector's
// comment calls it standard-series.
const int kKite = 0x750A;
// Expected picture paths for panel size 0 (PanelSize::Large) start with kBig, and those for panel
// size 1 start with kSmall.
const QString kBig = QStringLiteral("qrc:/image/device_page/");
const QString kSmall = QStringLiteral("qrc:/image/1024x600/device_page/");

// Parses one JSON value of any kind from text. Wrapping it in brackets lets a bare object, number
// or string parse, since fromJson takes only a top-level array or object. On bad text the array is
// empty and at(0) gives an undefined value.
QJsonValue json(const char *text)
{
    const QByteArray wrapped = QByteArray("[") + text + "]";
    return QJsonDocument::fromJson(wrapped).array().at(0);
}

// Builds a reported connector marked used with function type 0; the default signal 1 is the one
// the picture rows show as the "in" state.
QJsonObject intf(int id, int type, int signal = 1)
{
    return {{"interfaceId", id}, {"interfaceType", type}, {"iSignal", signal}, {"functionType", 0}, {"isUsed", 1}};
}

// Each position as "type#reported id", or "-type" for a hidden placeholder.
QString layout(const QJsonArray &row)
{
    // Hidden positions lose their id in the string, so placeholders compare by type alone: {type
    // 6, hide 1} gives "-6", while {id 1, type 8} gives "8#1".
    QStringList positions;
    for (const QJsonValue &value : row) {
        const QJsonObject i = value.toObject();
        positions << (i.value("hide").toInt() == 1 ? QStringLiteral("-%1").arg(i.value("interfaceType").toInt())
                                                   : QStringLiteral("%1#%2").arg(i.value("interfaceType").toInt())
                                                         .arg(i.value("interfaceId").toInt()));
    }
    // An empty row yields "", which connectorPositions counts as zero connectors.
    return positions.join(',');
}

// A drawing of a slot holding one connector, on a standard-series controller.
SlotDrawing oneConnector(const QJsonObject &connector, const QJsonObject &card, Chassis::Size chassis, int resolution)
{
    // The single connector replaces any "interfaces" the card object carried.
    QJsonObject slot = card;
    slot.insert("interfaces", QJsonArray{connector});
    // Slot index 0 and kKite are fixed; the int resolution is cast straight to PanelSize::Size, so
    // 0 and 1 in the data rows pick the two panel sizes.
    return SlotDrawing::of(slot, 0, kKite, chassis, PanelSize::Size(resolution));
}

// QVariantList::value returns an empty QVariant past the end and toMap then gives an empty map, so
// a missing connector or field reads as a null string instead of failing.
QString field(const QVariantList &list, int index, const char *name)
{
    return list.value(index).toMap().value(QLatin1String(name)).toString();
}

} // namespace

// QtTest runs each slot ending in _data to fill rows for the slot of the same name, then runs that
// slot once per row; the other slots run once.
class TestSlotDrawing : public QObject
{
    Q_OBJECT
private slots:
    void connectorPositions_data();
    void connectorPositions();
    void placeholdersAreHiddenAndOff();
    void connectorPicture_data();
    void connectorPicture();
    void audioBadge_data();
    void audioBadge();
    void senderPorts();
    void cardMarksAndColours_data();
    void cardMarksAndColours();
    void cardIdsFollowTheControllersSeries();
};

void TestSlotDrawing::connectorPositions_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QJsonArray>("reported");
    QTest::addColumn<QString>("expected");

    // The HDMI reported with id 7 is dropped. Positions 2 and 3 become hidden type-13
    // placeholders, and positions 4 and 5 get ids 4 and 5 although nothing reported them.
    QTest::newRow("audio card: six positions whatever it reports")
        << 0x7B0C << QJsonArray{intf(0, 20), intf(1, 20), intf(7, 6)} << "20#0,20#1,-13,-13,20#4,20#5";
    // On 0x7B0F HDMI (type 6) and DP (type 8) alternate; four reported connectors fill all four
    // positions in order.
    QTest::newRow("2xHDMI+2xDP audio, four reported")
        << 0x7B0F << QJsonArray{intf(0, 6), intf(1, 8), intf(2, 6), intf(3, 8)} << "6#0,8#1,6#2,8#3";
    // Two HDMI take positions 0 and 2, and the empty DP positions appear as hidden type-6
    // placeholders.
    QTest::newRow("2xHDMI+2xDP audio, two HDMI") << 0x7B0F << QJsonArray{intf(0, 6), intf(1, 6)} << "6#0,-6,6#1,-6";
    // HDMI then DP fills positions 0 and 1 without skipping a position.
    QTest::newRow("2xHDMI+2xDP audio, HDMI then DP") << 0x7B0F << QJsonArray{intf(0, 6), intf(1, 8)} << "6#0,8#1,-6,-6";
    // Two DP take the odd positions 1 and 3 and keep their ids 0 and 1.
    QTest::newRow("2xHDMI+2xDP audio, two DP") << 0x7B0F << QJsonArray{intf(0, 8), intf(1, 8)} << "-6,8#0,-6,8#1";
    // A lone HDMI goes to position 0 and keeps its reported id 1.
    QTest::newRow("2xHDMI+2xDP audio, one HDMI") << 0x7B0F << QJsonArray{intf(1, 6)} << "6#1,-6,-6,-6";
    QTest::newRow("2xHDMI+2xDP audio, one DP") << 0x7B0F << QJsonArray{intf(0, 8)} << "-6,8#0,-6,-6";
    QTest::newRow("2xHDMI+2xDP audio, three reported")
        << 0x7B0F << QJsonArray{intf(0, 6), intf(1, 8), intf(2, 6)} << "6#0,8#1,6#2,-6";
    // 0x7B07 puts its lone DP at position 3 and hides the other three.
    QTest::newRow("dual 4K DP, lone DP with id 1") << 0x7B07 << QJsonArray{intf(1, 8)} << "-6,-6,-6,8#1";
    // On 0x7B08 the position depends on id and type together. HDMI 0 and DP 1 take the outer
    // positions 0 and 3, while DP 0 and HDMI 1 take the inner positions 1 and 2.
    QTest::newRow("dual 4K HDMI+DP") << 0x7B08 << QJsonArray{intf(0, 6), intf(1, 8)} << "6#0,-6,-6,8#1";
    QTest::newRow("dual 4K DP id 0 and HDMI id 1") << 0x7B08 << QJsonArray{intf(0, 8), intf(1, 6)} << "-6,8#0,6#1,-6";
    // With one interface, 0x7B09 is laid out like 0x7B08, so HDMI id 1 lands at position 2. With
    // several, the next row keeps the reported list unchanged.
    QTest::newRow("2xHDMI+2xDP with one interface is dual 4K") << 0x7B09 << QJsonArray{intf(1, 6)} << "-6,-6,6#1,-6";
    QTest::newRow("2xHDMI+2xDP with several keeps them")
        << 0x7B09 << QJsonArray{intf(0, 6), intf(1, 8), intf(2, 6)} << "6#0,8#1,6#2";
    // Only positions 0 and 2 keep their type-27 connectors. The HDMI reported with id 3 is dropped
    // and position 3 becomes a type-27 placeholder.
    QTest::newRow("ST 2110: fibres 0 and 2 only")
        << 0x7B11 << QJsonArray{intf(0, 27), intf(1, 27), intf(2, 27), intf(3, 6)} << "27#0,-27,27#2,-27";
    // Only the first type-28 connector shows; with nothing reported, all four positions are still
    // laid out as placeholders.
    QTest::newRow("NDI: first position only") << 0x7B0B << QJsonArray{intf(0, 28), intf(1, 28)} << "28#0,-28,-28,-28";
    QTest::newRow("NDI with nothing reported") << 0x7B0B << QJsonArray() << "-28,-28,-28,-28";
    // Cards without a fixed layout pass reported connectors through. This holds for unknown card
    // ids and unknown types, and an empty array stays empty.
    QTest::newRow("ordinary card kept") << 0x7B01 << QJsonArray{intf(0, 9), intf(1, 9)} << "9#0,9#1";
    QTest::newRow("unknown card kept") << 0x7B43 << QJsonArray{intf(0, 99)} << "99#0";
    QTest::newRow("ordinary card without interfaces") << 0x7B01 << QJsonArray() << "";
    // The null and number entries are not objects and are removed, not laid out.
    QTest::newRow("junk entries dropped") << 0x7B01 << QJsonArray{QJsonValue(), 3, intf(0, 9)} << "9#0";
}

void TestSlotDrawing::connectorPositions()
{
    QFETCH(int, card);
    QFETCH(QJsonArray, reported);
    QFETCH(QString, expected);

    // The placement is checked directly on the standard base; then the full drawing must hold one
    // connector per position, hidden ones included.
    QCOMPARE(layout(ConnectorPlacement::touchRow(card, Card::kStandardBase, reported)), expected);
    // Every position is a connector of the drawing, hidden ones drawing nothing.
    const QJsonObject slot{{"modelId", card}, {"cardType", 1}, {"interfaces", reported}};
    const SlotDrawing drawing = SlotDrawing::of(slot, 0, kKite, Chassis::U9, PanelSize::Large);
    // For example, "6#0,-6,6#1,-6" has three commas, so four connectors are expected.
    QCOMPARE(drawing.connectors.size(), expected.isEmpty() ? 0 : expected.count(',') + 1);
}

void TestSlotDrawing::placeholdersAreHiddenAndOff()
{
    // A placeholder at position 2 of 0x7B07 takes the position index as its id and the card's
    // placeholder type. Function 255 and signal 0 make it draw as off.
    QCOMPARE(ConnectorPlacement::touchRow(0x7B07, Card::kStandardBase, {}).at(2).toObject(),
             json(R"({"interfaceId": 2, "interfaceType": 6, "isUsed": 0, "functionType": 255, "iSignal": 0, "hide": 1})")
                 .toObject());
    // A reported connector on 0x7B0C comes out with hide 0 but with isUsed and iSignal reset to 0,
    // while its functionType is copied from the report.
    QCOMPARE(ConnectorPlacement::touchRow(0x7B0C, Card::kStandardBase, {intf(0, 20, 1)}).at(0).toObject(),
             json(R"({"interfaceId": 0, "interfaceType": 20, "isUsed": 0, "functionType": 0, "iSignal": 0, "hide": 0})")
                 .toObject());
    // 31495 is 0x7B07 in decimal, so the lone DP with id 1 lands at position 3, as in
    // connectorPositions.
    const SlotDrawing dual4k =
        SlotDrawing::of(json(R"({"modelId": 31495, "interfaces": [{"interfaceId": 1, "interfaceType": 8, "iSignal": 1}]})"),
                        0, kKite, Chassis::U9, PanelSize::Large);
    // Position 0 is a placeholder and has no picture; position 3 shows the DP with signal 1 as
    // "in".
    QCOMPARE(field(dual4k.connectors, 0, "picture"), QString());
    QCOMPARE(field(dual4k.connectors, 3, "picture"), kBig + "device_dp_vertical_in.png");
}

void TestSlotDrawing::connectorPicture_data()
{
    QTest::addColumn<QJsonObject>("connector");
    QTest::addColumn<QJsonObject>("card");
    QTest::addColumn<int>("chassis");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("blink");

    // c builds a connector with id 0 and the given type, signal and function. card builds a slot
    // from a model id, with hardwareType and loadStatus both defaulting to 1.
    const auto c = [](int type, int signal, int function = 0) {
        return QJsonObject{{"interfaceId", 0}, {"interfaceType", type}, {"iSignal", signal}, {"functionType", function}};
    };
    const auto card = [](int id, int hardwareType = 1, int loadStatus = 1) {
        return QJsonObject{{"modelId", id}, {"hardwareType", hardwareType}, {"loadStatus", loadStatus}};
    };
    const QJsonObject hdmiCard = card(0x7B03);
    const int kite = Chassis::U9, wren = Chassis::U5, ibis = Chassis::U15;
    // Appends one data row. When no blink picture is given, the expected blink equals the main
    // picture, meaning the connector does not blink.
    auto row = [](const char *tag, const QJsonObject &connector, const QJsonObject &onCard, int chassis, int resolution,
                  const QString &main, const QString &blink = QString()) {
        QTest::newRow(tag) << connector << onCard << chassis << resolution << main << (blink.isNull() ? main : blink);
    };

    // The general rule, each kind and family.
    row("HDMI link, Kite", c(6, 1), hdmiCard, kite, 0, kBig + "device_hdmi_vertical_in.png");
    // Types 4 and 5 share the HDMI pictures of type 6.
    row("HDMI 1.3 idle, Wren", c(4, 0), hdmiCard, wren, 0, kBig + "device_hdmi_across_normal.png");
    row("HDMI drop, Ibis", c(5, 2), hdmiCard, ibis, 0, kBig + "device_s_hdmi_vertical_warning.png");
    row("HDMI drop, Ibis 1024", c(5, 2), hdmiCard, ibis, 1, kSmall + "device_small_hdmi_vertical_warning.png");
    row("HDMI link, Kite 1024", c(6, 1), hdmiCard, kite, 1, kSmall + "device_hdmi_vertical_in.png");
    // Type 7 draws as DP, and function 255 overrides its signal 1.
    row("disabled whatever the signal", c(7, 1, 255), hdmiCard, kite, 0, kBig + "device_dp_vertical_gray.png");
    row("DVI dual link", c(3, 1), hdmiCard, wren, 0, kBig + "device_dvi_across_in.png");
    row("3G-SDI input", c(9, 2), hdmiCard, kite, 0, kBig + "device_sdi_vertical_warning.png");
    row("12G-SDI input", c(18, 1), card(0x7B02), kite, 0, kBig + "device_sdi_vertical_in.png");
    row("VGA", c(10, 0), hdmiCard, ibis, 0, kBig + "device_s_vga_vertical_normal.png");
    // The CVBS name has no vertical or across part.
    row("CVBS has no orientation", c(11, 2), hdmiCard, ibis, 0, kBig + "device_s_cvbs_warning.png");
    row("HDBaseT", c(15, 1), hdmiCard, kite, 0, kBig + "device_hdbt_vertical_in.png");
    row("HDBaseT dual link", c(19, 255, 255), hdmiCard, kite, 0, kBig + "device_hdbt_vertical_gray.png");
    // SDI outputs: no signal state, the other orientation.
    row("SDI output link, Kite", c(25, 1), card(0x7B4D), kite, 0, kBig + "device_sdiout_across_normal.png");
    row("SDI output drop, Kite", c(25, 2), card(0x7B4D), kite, 0, kBig + "device_sdiout_across_normal.png");
    row("SDI output, Wren", c(25, 0), hdmiCard, wren, 0, kBig + "device_sdiout_vertical_normal.png");
    // On 0x7B4D a type-18 connector is drawn as an SDI output, while on 0x7B02 it is drawn as an
    // SDI input.
    row("12G-SDI on the 12G output card", c(18, 1), card(0x7B4D), kite, 0, kBig + "device_sdiout_across_normal.png");
    row("SDI output disabled", c(25, 0, 255), card(0x7B4D), kite, 0, kBig + "device_sdiout_across_gray.png");
    // Network ports face the other way on a few cards; no disabled picture.
    row("RJ45 on IPC card, variant 0", c(13, 1), card(0x7B05, 0), kite, 0, kBig + "device_rj45_right_in.png");
    row("RJ45 on IPC card, variant 1", c(13, 1), card(0x7B05, 1), kite, 0, kBig + "device_rj45_left_in.png");
    row("RJ45 on four-port output", c(13, 2), card(0x7B4B), kite, 0, kBig + "device_rj45_right_warning.png");
    row("RJ45 on multiviewer card, Wren", c(13, 0), card(0x7B47), wren, 0, kBig + "device_rj45_down_normal.png");
    row("NDI on NDI card, Wren", c(28, 1), card(0x7B0B), wren, 0, kBig + "device_rj45_up_in.png");
    // Function 255 does not gray an RJ45; its signal picture stays.
    row("RJ45 disabled keeps its signal", c(13, 1, 255), card(0x7B44), kite, 0, kBig + "device_rj45_left_in.png");
    // USB with signal 2 shows "in", where the other kinds show a warning for 2.
    row("USB", c(14, 2), hdmiCard, kite, 0, kBig + "device_usb_vertical_in.png");
    row("USB idle", c(14, 0), hdmiCard, wren, 0, kBig + "device_usb_across_normal.png");
    row("Phoenix", c(20, 1), hdmiCard, kite, 0, kBig + "device_phoenix_vertical_in.png");
    // Phoenix has no warning picture, so signal 2 draws nothing.
    row("Phoenix drop has no picture", c(20, 2), hdmiCard, kite, 0, "");
    // Fibre outputs: main and backup pictures, converter alert; only the
    // fibre output card's ports blink.
    QJsonObject fibreCard = card(0x7B4A);
    // Fibre signal 2 shows backup. Signal 3 shows backup and blinks to "in", but only on 0x7B4A.
    row("fibre link", c(17, 1), fibreCard, kite, 0, kBig + "device_fiber_vertical_in.png");
    row("fibre backup", c(17, 2), fibreCard, kite, 0, kBig + "device_fiber_vertical_backup.png");
    row("fibre backup with light", c(17, 3), fibreCard, kite, 0, kBig + "device_fiber_vertical_backup.png",
        kBig + "device_fiber_vertical_in.png");
    row("four-fibre sender does not blink", c(17, 3), card(0x7B45), kite, 0, kBig + "device_fiber_vertical_backup.png");
    // With a slave status of 1 in the card's senderInterfaceStatus, the signal-3 fibre shows the
    // alert picture and stops blinking.
    fibreCard.insert("senderInterfaceStatus", QJsonArray{QJsonObject{{"slaveStatus", 1}}});
    row("fibre converter alert", c(17, 3), fibreCard, kite, 0, kBig + "device_fiber_vertical_alert.png");
    // Fibre inputs follow the ST 2110 card's load state.
    row("ST 2110 loaded", c(27, 2), card(0x7B11, 1, 1), kite, 0, kBig + "device_fiberin_vertical_warning.png");
    row("ST 2110 loading", c(27, 1), card(0x7B11, 1, 2), kite, 0, kBig + "device_fiberin_vertical_gray.png");
    row("ST 2110 failed", c(27, 1), card(0x7B11, 1, 0), kite, 0, kBig + "device_fiberin_vertical_gray.png");
    row("fibre input card", c(27, 1), card(0x7B10, 1, 0), kite, 0, kBig + "device_fiberin_vertical_in.png");
    // Anything not listed draws nothing.
    row("YPbPr", c(12, 1), hdmiCard, kite, 0, "");
    row("HDBaseT 4K", c(16, 1), hdmiCard, kite, 0, "");
    row("unknown kind", c(99, 1), hdmiCard, kite, 0, "");
    // An HDMI signal of 7 matches no picture.
    row("unknown signal", c(6, 7), hdmiCard, kite, 0, "");
    QJsonObject hidden = c(6, 1);
    hidden.insert("hide", 1);
    // A hidden position draws nothing even with a live signal.
    row("hidden position", hidden, hdmiCard, kite, 0, "");
    // The string "1" is not read as a number, so the connector draws like signal 0; this connector
    // also lacks an interfaceId.
    row("signal as text", QJsonObject{{"interfaceType", 6}, {"iSignal", "1"}}, hdmiCard, kite, 0,
        kBig + "device_hdmi_vertical_normal.png");
}

void TestSlotDrawing::connectorPicture()
{
    QFETCH(QJsonObject, connector);
    QFETCH(QJsonObject, card);
    QFETCH(int, chassis);
    QFETCH(int, resolution);
    QFETCH(QString, main);
    QFETCH(QString, blink);

    // Cards with fixed positions hold the connector at position 0.
    const SlotDrawing drawing = oneConnector(connector, card, Chassis::Size(chassis), resolution);
    // Stops field() from quietly reading an empty string when nothing was drawn.
    QVERIFY(!drawing.connectors.isEmpty());
    QCOMPARE(field(drawing.connectors, 0, "picture"), main);
    QCOMPARE(field(drawing.connectors, 0, "blinkPicture"), blink);
}

void TestSlotDrawing::audioBadge_data()
{
    QTest::addColumn<int>("chassis");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QJsonObject>("connector");
    QTest::addColumn<QString>("badge");

    // c builds an HDMI connector with signal 1 and an audioInterface carrying withAudioInterface
    // and linkStatus, plus an optional hide flag.
    const auto c = [](int function, int link, int withAudio, int hide = 0) {
        return QJsonObject{{"interfaceId", 0}, {"interfaceType", 6}, {"iSignal", 1}, {"functionType", function}, {"hide", hide},
                           {"audioInterface", QJsonObject{{"withAudioInterface", withAudio}, {"linkStatus", link}}}};
    };
    // linkStatus 1 gives green, 0 gives "nor" and function 255 gives gray. Ibis adds "s_" on both
    // panel sizes, Kite and Wren do not, and there is no badge without an audio interface or on a
    // hidden position.
    QTest::newRow("audio present") << int(Chassis::U9) << 0 << c(0, 1, 1) << kBig + "audio/audio_green.png";
    QTest::newRow("no audio") << int(Chassis::U9) << 0 << c(0, 0, 1) << kBig + "audio/audio_nor.png";
    QTest::newRow("Ibis disabled") << int(Chassis::U15) << 0 << c(255, 1, 1) << kBig + "audio/audio_s_gray.png";
    QTest::newRow("Wren") << int(Chassis::U5) << 0 << c(0, 1, 1) << kBig + "audio/audio_green.png";
    QTest::newRow("Ibis 1024") << int(Chassis::U15) << 1 << c(0, 1, 1) << kSmall + "audio/audio_s_green.png";
    QTest::newRow("Wren 1024") << int(Chassis::U5) << 1 << c(0, 0, 1) << kSmall + "audio/audio_nor.png";
    QTest::newRow("connector without audio") << int(Chassis::U9) << 0 << c(0, 1, 0) << QString();
    QTest::newRow("hidden position") << int(Chassis::U9) << 0 << c(0, 1, 1, 1) << QString();
}

void TestSlotDrawing::audioBadge()
{
    QFETCH(int, chassis);
    QFETCH(int, resolution);
    QFETCH(QJsonObject, connector);
    QFETCH(QString, badge);

    const SlotDrawing drawing =
        oneConnector(connector, QJsonObject{{"modelId", 0x7B03}}, Chassis::Size(chassis), resolution);
    QCOMPARE(field(drawing.connectors, 0, "audioBadge"), badge);
}

void TestSlotDrawing::senderPorts()
{
    // Eighteen slave entries, only the last (index 17) with status 1.
    QJsonArray slaves;
    for (int i = 0; i < 18; ++i)
        slaves.append(QJsonObject{{"slaveStatus", i == 17 ? 1 : 0}});
    // linkstatus gives ports 0 to 5 the values 0, 1, 2, 3, 7 and the string "1"; lightstatus gives
    // the two fibres 3 and 1.
    const QJsonObject kiteSender{
        {"modelId", 0x7B46},
        {"senderInterfaceStatus", slaves},
        {"linkstatus", json(R"({"link0": 0, "link1": 1, "link2": 2, "link3": 3, "link4": 7, "link5": "1"})")},
        {"lightstatus", json(R"({"link0": 3, "link1": 1})")},
        {"interfaces", QJsonArray{intf(0, 13)}}};
    const SlotDrawing kite = SlotDrawing::of(kiteSender, 0, kKite, Chassis::U9, PanelSize::Large);
    // Model 0x7B46 is drawn as a sender card that opens fibre links, and its reported RJ45 is not
    // drawn as an ordinary connector.
    QVERIFY(kite.sender);
    QVERIFY(kite.opensFiberLinks);
    QVERIFY2(kite.connectors.isEmpty(), "the sender card draws its own ports");
    const QString s = kBig + "sender/kite_";
    // Each entry is "main|backup". Even ports face left and odd ones right. Link 0 is normal, 1 is
    // in, 2 is copy on both pictures and 3 is copy with an "in" backup; 7 and the text "1" fall
    // back to normal.
    const QStringList expectedPorts{
        s + "eth_left_normal.png|" + s + "eth_left_normal.png", s + "eth_right_in.png|" + s + "eth_right_in.png",
        s + "eth_left_copy.png|" + s + "eth_left_copy.png",     s + "eth_right_copy.png|" + s + "eth_right_in.png",
        s + "eth_left_normal.png|" + s + "eth_left_normal.png", s + "eth_right_normal.png|" + s + "eth_right_normal.png"};
    // Sixteen ports are drawn though only six link values are reported; port 15, which has no
    // value, draws normal.
    QCOMPARE(kite.senderPorts.size(), 16);
    for (int port = 0; port < expectedPorts.size(); ++port)
        QCOMPARE(field(kite.senderPorts, port, "main") + '|' + field(kite.senderPorts, port, "backup"), expectedPorts.at(port));
    QCOMPARE(field(kite.senderPorts, 15, "main"), s + "eth_right_normal.png");
    QCOMPARE(kite.senderFibers.size(), 2);
    // Fibre 0, with light 3, shows backup with an "in" backup picture. Fibre 1 reports light 1 yet
    // shows the alert on both pictures, and the only slave with status 1 is index 17.
    QCOMPARE(field(kite.senderFibers, 0, "main"), s + "fiber_right_backup.png");
    QCOMPARE(field(kite.senderFibers, 0, "backup"), s + "fiber_right_in.png");
    QCOMPARE(field(kite.senderFibers, 1, "main"), s + "fiber_left_alert.png");
    QCOMPARE(field(kite.senderFibers, 1, "backup"), s + "fiber_left_alert.png");

    // 31560 is 0x7B48. On Wren with the small panel it draws 20 ports and no fibres, and it does
    // not open fibre links.
    const SlotDrawing wren =
        SlotDrawing::of(json(R"({"modelId": 31560, "linkstatus": {"link18": 1, "link19": 2}})"), 0, kKite, Chassis::U5, PanelSize::Small);
    QVERIFY(!wren.opensFiberLinks);
    QCOMPARE(wren.senderPorts.size(), 20);
    QCOMPARE(wren.senderFibers.size(), 0);
    // Ports 18 and 19 face up and down: link 1 gives in and link 2 gives copy, under the
    // small-panel prefix.
    QCOMPARE(field(wren.senderPorts, 18, "main"), kSmall + "sender/wren_eth_up_in.png");
    QCOMPARE(field(wren.senderPorts, 19, "main"), kSmall + "sender/wren_eth_down_copy.png");
}

void TestSlotDrawing::cardMarksAndColours_data()
{
    // The slot may be any JSON value, undefined included.
    QTest::addColumn<QJsonValue>("slot");
    QTest::addColumn<int>("chassis");
    // "<title colour> <title text colour> <list colour> <sender colour>", as #aarrggbb.
    QTest::addColumn<QString>("colours");
    // Marks: title picture, audio badge, status icon (+ when it turns), copy
    // marks (* at the single copy position), mode mark.
    QTest::addColumn<QString>("marks");

    const int kite = Chassis::U9;
    // plain holds the title, title text, list and sender colours of a card with no status.
    // plain.left(20) is "#ff464852 #ff222222 ", the first two colours with their spaces, so rows
    // built from it change only the list and sender colours.
    const QString grey = "#ff464852", brown = "#ff613f20", clear = "#00000000";
    const QString plain = grey + " #ff222222 " + clear + " " + grey;
    // An undefined slot still draws, with plain colours and no marks.
    QTest::newRow("no slot") << QJsonValue() << kite << plain << "|||||";
    QTest::newRow("plain") << json(R"({"status": 1})") << kite << plain << "|||||";
    // Status 2 tints both the title and the list colour.
    QTest::newRow("error") << json(R"({"status": 2})") << kite << "#4bff3333 #ff222222 #4bff3333 " + grey << "|||||";
    // Status 3 alone turns only the list brown. workStatus 1 turns the sender brown, and for
    // status 0, 4 and 8 the list too, while status 5 keeps its own list colour.
    QTest::newRow("position 3") << json(R"({"status": 3})") << kite << plain.left(20) + brown + " " + grey << "|||||";
    QTest::newRow("position 4, busy") << json(R"({"status": 4, "workStatus": 1})") << kite
                                      << plain.left(20) + brown + " " + brown << "|||||";
    QTest::newRow("fault, busy") << json(R"({"status": 5, "workStatus": 1})") << kite
                                 << plain.left(20) + "#ff7e4148 " + brown << "|||||";
    QTest::newRow("busy") << json(R"({"status": 0, "workStatus": 1})") << kite << plain.left(20) + brown + " " + brown
                          << "|||||";
    QTest::newRow("unknown state, busy") << json(R"({"status": 8, "workStatus": 1})") << kite
                                         << plain.left(20) + brown + " " + brown << "|||||";
    QTest::newRow("unknown state") << json(R"({"status": 8})") << kite << plain << "|||||";
    // Both fields given as strings are ignored, leaving plain colours.
    QTest::newRow("state as text") << json(R"({"status": "2", "workStatus": "1"})") << kite << plain << "|||||";
    // Input cards swap the title and title text colours, and status 2 still tints the list. Output
    // and multiviewer cards use the light title.
    QTest::newRow("input card") << json(R"({"cardType": 1, "status": 2})") << kite
                                << "#ff222222 #ffcccccc #4bff3333 " + grey << "|||||";
    QTest::newRow("output card") << json(R"({"cardType": 2})") << kite << "#ffcccccc #ff222222 " + clear + " " + grey
                                 << "|||||";
    QTest::newRow("multiviewer card") << json(R"({"cardType": 4})") << kite
                                      << "#ffcccccc #ff222222 " + clear + " " + grey << "|||||";

    // Title pictures and badges are bare file names; on Ibis the title gets "_s".
    QTest::newRow("NDI title") << json(R"({"modelId": 31499})") << kite << plain << "ndi.png|||||";
    QTest::newRow("IPC title, Ibis") << json(R"({"modelId": 31493})") << int(Chassis::U15) << plain << "ipc_s.png|||||";
    QTest::newRow("HDMI audio badge") << json(R"({"modelId": 31502})") << kite << plain << "|audio_badge.png||||";
    QTest::newRow("4xHDMI 4xaudio badge") << json(R"({"modelId": 37120})") << kite << plain << "|audio_badge.png||||";
    // 31505 is 0x7B11. Loaded shows no status icon, loading shows a turning icon (the "+"), and
    // failed shows a still warning icon.
    QTest::newRow("ST 2110 loaded") << json(R"({"modelId": 31505, "loadStatus": 1})") << kite << plain << "|||||";
    QTest::newRow("ST 2110 loading") << json(R"({"modelId": 31505, "loadStatus": 2})") << kite << plain
                                     << "||st2110_loading.png+|||";
    QTest::newRow("ST 2110 failed") << json(R"({"modelId": 31505, "loadStatus": 0})") << kite << plain
                                    << "||st2110_warning.png|||";
    // Both outputs have function type 1, which the rows below show as copying.
    const char *copies = R"({"id0": {"functionType": 1}, "id1": {"functionType": 1}})";
    // Copy marks appear only on output cards; an input card with the same functions gets none and
    // input colours.
    QTest::newRow("output card copying both outputs")
        << json(QByteArray(R"({"modelId": 31553, "cardType": 2, "functions": )") + copies + "}") << kite
        << "#ffcccccc #ff222222 " + clear + " " + grey << "|||copy_mark.png|copy_mark.png|";
    QTest::newRow("copies shown on output cards only")
        << json(QByteArray(R"({"modelId": 31553, "cardType": 1, "functions": )") + copies + "}") << kite
        << "#ff222222 #ffcccccc " + clear + " " + grey << "|||||";
    // 31561 shows one mark flagged as the single position ("*"), even with no functions. 31565
    // does the same with function 0, using the "_s" name on Ibis.
    QTest::newRow("HDMI copy card: one mark")
        << json(QByteArray(R"({"modelId": 31561, "cardType": 2, "functions": )") + copies + "}") << kite
        << "#ffcccccc #ff222222 " + clear + " " + grey << "|||copy_mark.png*||";
    QTest::newRow("HDMI copy card copying nothing: its mark still")
        << json(R"({"modelId": 31561, "cardType": 2})") << kite << "#ffcccccc #ff222222 " + clear + " " + grey
        << "|||copy_mark.png*||";
    QTest::newRow("12G-SDI output card: its mark, Ibis")
        << json(R"({"modelId": 31565, "cardType": 2, "functions": {"id0": {"functionType": 0}}})") << int(Chassis::U15)
        << "#ffcccccc #ff222222 " + clear + " " + grey << "|||copy_mark_s.png*||";
    // 31562's mode mark follows cardMode: 1 gives the copy mark, 0 the backup mark, anything else
    // none. Its copy functions add no copy marks.
    QTest::newRow("fibre card in copy mode, Ibis")
        << json(QByteArray(R"({"modelId": 31562, "cardType": 2, "cardMode": 1, "functions": )") + copies + "}")
        << int(Chassis::U15) << "#ffcccccc #ff222222 " + clear + " " + grey << "|||||copy_mark_s.png";
    QTest::newRow("fibre card in backup mode") << json(R"({"modelId": 31562, "cardType": 2, "cardMode": 0})") << kite
                                               << "#ffcccccc #ff222222 " + clear + " " + grey << "|||||backup_mark.png";
    QTest::newRow("fibre card in another mode") << json(R"({"modelId": 31562, "cardType": 2, "cardMode": 2})") << kite
                                                << "#ffcccccc #ff222222 " + clear + " " + grey << "|||||";
}

void TestSlotDrawing::cardMarksAndColours()
{
    QFETCH(QJsonValue, slot);
    QFETCH(int, chassis);
    QFETCH(QString, colours);
    QFETCH(QString, marks);

    // Slot index 3 is used for every row. Colours are compared as #aarrggbb text, and marks are
    // joined in the column's order.
    const SlotDrawing d = SlotDrawing::of(slot, 3, kKite, Chassis::Size(chassis), PanelSize::Large);
    const QStringList drawnColours{d.titleColor.name(QColor::HexArgb), d.titleTextColor.name(QColor::HexArgb),
                                   d.listColor.name(QColor::HexArgb), d.senderColor.name(QColor::HexArgb)};
    QCOMPARE(drawnColours.join(' '), colours);
    // "+" and "*" encode the two flags, so one string carries every mark.
    const QStringList drawnMarks{d.titlePicture, d.audioBadge, d.statusIcon + (d.statusIconTurns ? "+" : ""),
                                 d.copyMark1 + (d.singleCopyMark ? "*" : ""), d.copyMark2, d.modeMark};
    QCOMPARE(drawnMarks.join('|'), marks);
}

void TestSlotDrawing::cardIdsFollowTheControllersSeries()
{
    // The customised series' cards carry base 0x9000: its fibre output card
    // shows its mode and blinks, its sender card draws ports; the standard
    // ids mean nothing there.
    const int customised = Controller::C_9U;
    // 36938 is 0x904A, which matches the fibre card 0x7B4A on base 0x9000; it carries cardMode 1
    // and signal 3.
    const QJsonValue fibre = json(R"({"modelId": 36938, "cardType": 2, "cardMode": 1,
        "interfaces": [{"interfaceId": 0, "interfaceType": 17, "iSignal": 3}]})");
    const SlotDrawing customisedFibre = SlotDrawing::of(fibre, 0, customised, Chassis::U9, PanelSize::Large);
    QCOMPARE(customisedFibre.modeMark, QStringLiteral("copy_mark.png"));
    QVERIFY(customisedFibre.opensFiberLinks);
    // Different main and blink pictures show that its fibre port blinks.
    QVERIFY(field(customisedFibre.connectors, 0, "picture") != field(customisedFibre.connectors, 0, "blinkPicture"));
    // 36934 is 0x9046, which matches the 0x7B46 sender on base 0x9000.
    QVERIFY(SlotDrawing::of(json(R"({"modelId": 36934})"), 0, customised, Chassis::U9, PanelSize::Large).sender);

    // 31558 is 0x7B46, the standard sender id from senderPorts; under C_9U it is neither a sender
    // nor opens fibre links.
    const SlotDrawing standardIdOnCustomised =
        SlotDrawing::of(json(R"({"modelId": 31558, "cardType": 2})"), 0, customised, Chassis::U9, PanelSize::Large);
    QVERIFY(!standardIdOnCustomised.sender);
    QVERIFY(!standardIdOnCustomised.opensFiberLinks);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSlotDrawing)
#include "tst_slotdrawing.moc"
