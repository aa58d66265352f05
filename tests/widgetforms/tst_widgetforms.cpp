/*
 * Tests the device-page widget forms. InterfaceForm chooses a connector picture from the
 * connector's kind, signal, function type, card id, hardware type and load status. SlotForm builds
 * a whole slot from a card's JSON object: connector rows, marks, state overlay, caption and the
 * double-height sender groups. BlinkClock is one shared timer whose tick flips blinking pictures
 * between two phases. Pictures are read back through RepaintGuard::picturePath, and colours
 * through the polished palette, so the tests see what the style sheets leave. The last case scans
 * the source tree for colour literals.
 */
#include "blinkclock.h"
#include "interfaceform.h"
#include "repaintguard.h"
#include "singleslotform.h"
#include "slotform.h"
#include "sourcescan.h"

#include <QJsonArray>
#include <QLabel>
#include <QMovie>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Every expected picture path starts with this resource prefix.
const QString P = ":/Lark/image/device_page/";

// Builds one entry of a card's "interfaces" array. By default the signal is 1 and the function
// type is 0.
QJsonObject intf(int id, int type, int iSignal = 1, int functionType = 0)
{
    return QJsonObject{{"interfaceId", id}, {"interfaceType", type}, {"iSignal", iSignal},
                       {"functionType", functionType}};
}

// Builds a card object. By default the status is 1 and the card type is 1.
QJsonObject card(int modelId, const QJsonArray &interfaces = {}, int status = 1, int cardType = 1)
{
    return QJsonObject{{"modelId", modelId}, {"cardType", cardType}, {"status", status}, {"interfaces", interfaces}};
}

QString picture(const QObject *parent, const QString &name)
{
    return RepaintGuard::picturePath(parent->findChild<QLabel *>(name));
}

bool shown(const QObject *parent, const QString &name)
{
    const QWidget *widget = parent->findChild<QWidget *>(name);
    // isHidden reports only a widget's own hidden flag. A mark whose parent is hidden still counts
    // as shown here.
    return widget && !widget->isHidden();
}

// The colours a widget shows, as the form's style sheet leaves them.
QColor background(QWidget *widget)
{
    // Polishing applies the style sheet to the palette, so the colour read afterwards is the one
    // the sheet sets.
    widget->ensurePolished();
    return widget->palette().color(widget->backgroundRole());
}

QColor textColour(QWidget *widget)
{
    widget->ensurePolished();
    return widget->palette().color(widget->foregroundRole());
}

// The connector forms of a slot, left to right.
QList<InterfaceForm *> connectors(const SlotForm &slot)
{
    QList<InterfaceForm *> forms = slot.findChildren<InterfaceForm *>();
    // findChildren does not return the forms in layout order. Sorting by x makes index i the i-th
    // position from the left.
    std::sort(forms.begin(), forms.end(), [](InterfaceForm *a, InterfaceForm *b) { return a->x() < b->x(); });
    return forms;
}

// A slot form placed on a window the way the device window places it.
struct PlacedSlot
{
    QWidget window;
    // The slot is a child of the window, and the window owns and deletes it.
    SlotForm *slot = new SlotForm(&window);
    PlacedSlot()
    {
        window.resize(480, 320);
        slot->move(243, 200);
        // The slot's normal y is 200. It comes back to this y after it has grown to double height.
        slot->setDefaultY(200);
        // The row lays its connectors out only once it is shown.
        window.show();
    }
    void draw(const QJsonObject &object)
    {
        slot->onSlotChanged(object);
        // Delivers only the pending layout requests, for every object, so the connectors have
        // their final x before they are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
};

} // namespace

class TestWidgetForms : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void connectorPicture_data();
    void connectorPicture();
    void fiberOutputBlinks_data();
    void fiberOutputBlinks();
    void audioMarks_data();
    void audioMarks();

    void placement_data();
    void placement();
    void cardMarks_data();
    void cardMarks();
    void overlayByState_data();
    void overlayByState();
    void cardWithoutIdKeepsTheDrawing();
    void doubleHeightSenderGrowsAndShrinks();
    void senderCardTintFollowsWorkStatus_data();
    void senderCardTintFollowsWorkStatus();
    void senderPortsBlink_data();
    void senderPortsBlink();
    void clockRunsOnlyWhileSomethingBlinks();
    void loadingMarkPlaysOnlyWhileShown();
    void sourcesNameEveryColourFromThePalette();
};

// init runs before each test function and before each data row. One tick leaves the back phase, so
// every blink sequence starts on the same picture.
void TestWidgetForms::init()
{
    // Every case starts on the clock's first picture.
    if (BlinkClock::instance()->backPhase())
        BlinkClock::instance()->tick();
}

void TestWidgetForms::connectorPicture_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("iSignal");
    QTest::addColumn<int>("functionType");
    QTest::addColumn<int>("cardId");
    QTest::addColumn<int>("hardwareType");
    QTest::addColumn<int>("loadStatus");
    QTest::addColumn<QString>("expected");

    // Columns in order: kind, signal, function type, card id, hardware type, load status. An empty
    // expected path means the form shows no picture.
    QTest::newRow("DVI link") << 2 << 1 << 0 << 0x7B00 << 0 << 0 << P + "device_dvi_across_in.png";
    QTest::newRow("DVI signal 5 shows none") << 3 << 5 << 0 << 0x7B00 << 0 << 0 << QString();
    // Function type 255 gives the grey picture even though signal 1 would give the linked one.
    QTest::newRow("HDMI disabled wins over link") << 6 << 1 << 255 << 0x7B03 << 0 << 0
                                                  << P + "device_hdmi_across_gray.png";
    QTest::newRow("HDMI drop") << 4 << 2 << 0 << 0x7B41 << 0 << 0 << P + "device_hdmi_across_warning.png";
    QTest::newRow("DisplayPort none") << 8 << 0 << 0 << 0x7B07 << 0 << 0 << P + "device_dp_across_normal.png";
    QTest::newRow("3G-SDI") << 9 << 1 << 0 << 0x7B01 << 0 << 0 << P + "device_sdi_across_in.png";
    QTest::newRow("VGA") << 10 << 0 << 255 << 0x7B00 << 0 << 0 << P + "device_vga_across_gray.png";
    QTest::newRow("CVBS") << 11 << 2 << 0 << 0x7B00 << 0 << 0 << P + "device_cvbs_warning.png";
    QTest::newRow("YPbPr has no picture") << 12 << 1 << 0 << 0x7B00 << 0 << 0 << QString();
    // USB has no grey picture, so function type 255 still gives the normal one.
    QTest::newRow("USB has no grey") << 14 << 0 << 255 << 0x7B00 << 0 << 0 << P + "device_usb_normal_ver.png";
    QTest::newRow("HDBaseT") << 15 << 1 << 0 << 0x7B0A << 0 << 0 << P + "Lark_hdbt_up/device_port_down_in.png";
    QTest::newRow("HDBaseT 4K has no picture") << 16 << 1 << 0 << 0x7B0A << 0 << 0 << QString();
    // Kind 19 uses the HDBaseT pictures. Signal 255 together with function type 255 gives grey.
    QTest::newRow("dual-link HDBaseT as HDBaseT") << 19 << 255 << 255 << 0x7B4E << 0 << 0
                                                  << P + "Lark_hdbt_up/device_port_down_gray.png";
    QTest::newRow("terminal block live") << 20 << 1 << 0 << 0x7B0C << 0 << 0
                                         << P + "phoenix_lark/device_phoenix_across_all_in.png";
    QTest::newRow("terminal block drop has none") << 20 << 2 << 0 << 0x7B0C << 0 << 0 << QString();
    // Kind 25 shows the same vertical picture whatever its signal.
    QTest::newRow("12G-SDI out, any state") << 25 << 2 << 0 << 0x7B4D << 0 << 0
                                            << P + "sdi_out_Lark/device_sdi_vertical_normal.png";
    // Kind 18 depends on the card: card 0x7B4D gives the vertical picture, and any other card the
    // across one.
    QTest::newRow("12G-SDI on the 12G output card") << 18 << 1 << 0 << 0x7B4D << 0 << 0
                                                    << P + "device_sdi_vertical_normal.png";
    QTest::newRow("12G-SDI elsewhere") << 18 << 1 << 0 << 0x7B02 << 0 << 0 << P + "device_sdi_across_in.png";
    // For RJ45 on card 0x7B05, hardware type 0 faces up and 1 faces down.
    QTest::newRow("RJ45 on IP camera hw 0 faces up") << 13 << 1 << 0 << 0x7B05 << 0 << 0
                                                     << P + "device_port_up_in.png";
    QTest::newRow("RJ45 on IP camera hw 1 faces down") << 13 << 1 << 0 << 0x7B05 << 1 << 0
                                                       << P + "device_port_down_in.png";
    QTest::newRow("RJ45 on four-port output") << 13 << 0 << 0 << 0x7B4B << 1 << 0 << P + "device_port_up_normal.png";
    QTest::newRow("RJ45 elsewhere, no grey") << 13 << 2 << 255 << 0x7B47 << 0 << 0
                                             << P + "device_port_down_warning.png";
    // On card 0x7B11 the load status decides: 2 gives grey, and 1 gives the loaded fiber picture.
    QTest::newRow("ST 2110 not loaded is grey") << 27 << 1 << 0 << 0x7B11 << 0 << 2
                                                << P + "device_fibre_down_gray.png";
    QTest::newRow("ST 2110 loaded") << 27 << 1 << 0 << 0x7B11 << 0 << 1 << P + "fiber_in_Lark/device_fibre_down_in.png";
    QTest::newRow("fiber input elsewhere has no grey") << 27 << 0 << 255 << 0x7B10 << 0 << 0
                                                       << P + "device_fibre_down_normal.png";
    QTest::newRow("NDI on the NDI card") << 28 << 1 << 0 << 0x7B0B << 0 << 0 << P + "device_port_up_in.png";
    QTest::newRow("NDI elsewhere") << 28 << 0 << 0 << 0x7B00 << 0 << 0 << P + "device_port_down_normal.png";
    // An unlisted kind inside the range and one above it both give no picture.
    QTest::newRow("unknown kind") << 23 << 1 << 0 << 0x7B00 << 0 << 0 << QString();
    QTest::newRow("kind above the table") << 99 << 1 << 0 << 0x7B00 << 0 << 0 << QString();
}

void TestWidgetForms::connectorPicture()
{
    QFETCH(int, kind);
    QFETCH(int, iSignal);
    QFETCH(int, functionType);
    QFETCH(int, cardId);
    QFETCH(int, hardwareType);
    QFETCH(int, loadStatus);
    QFETCH(QString, expected);

    InterfaceForm form;
    // The seventh argument is 0 and the sender status is empty, so none of these rows reads a
    // sender entry.
    form.onIntfTypeChanged(kind, iSignal, functionType, cardId, hardwareType, loadStatus, 0, {});
    QCOMPARE(picture(&form, "intf"), expected);
}

void TestWidgetForms::fiberOutputBlinks_data()
{
    QTest::addColumn<int>("cardId");
    QTest::addColumn<int>("iSignal");
    QTest::addColumn<int>("slaveStatus");
    // The list holds the picture before any tick, then the picture after each tick.
    QTest::addColumn<QStringList>("ticks"); // the picture before the first tick, then after each tick

    const QString backup = P + "fiber_s_lark/Lark/device_fibre_down_backup.png";
    const QString light = P + "fiber_in_Lark/device_fibre_down_in.png";
    const QString alert = P + "cvt_Lark/device_fibre_down_alert.png";
    // Signal 3 blinks between backup and light on card 0x7B4A. On card 0x7B45 the same signal
    // stays on backup.
    QTest::newRow("backup with light blinks on the four-fiber card")
        << 0x7B4A << 3 << 0 << QStringList{backup, light, backup, light};
    QTest::newRow("steady elsewhere") << 0x7B45 << 3 << 0 << QStringList{backup, backup, backup};
    // Slave status 1 shows the converter alert, and it does not blink.
    QTest::newRow("converter alert wins and stays") << 0x7B4A << 3 << 1 << QStringList{alert, alert, alert};
    QTest::newRow("light") << 0x7B4A << 1 << 0 << QStringList{light, light};
    QTest::newRow("no light") << 0x7B4A << 0 << 0 << QStringList{P + "device_fibre_down_normal.png"};
    QTest::newRow("backup") << 0x7B4A << 2 << 0 << QStringList{backup, backup};
    // Signal 7 has no picture, and ticking does not give it one.
    QTest::newRow("unknown light state") << 0x7B4A << 7 << 0 << QStringList{QString(), QString()};
}

void TestWidgetForms::fiberOutputBlinks()
{
    QFETCH(int, cardId);
    QFETCH(int, iSignal);
    QFETCH(int, slaveStatus);
    QFETCH(QStringList, ticks);

    // Entry 0 is empty and entry 1 carries the slave status. Passing 1 as the seventh argument
    // below makes the form read entry 1.
    QJsonArray senderStatus{QJsonObject(), QJsonObject{{"slaveStatus", slaveStatus}}};
    InterfaceForm form;
    form.onIntfTypeChanged(17, iSignal, 0, cardId, 0, 0, 1, senderStatus);
    QCOMPARE(picture(&form, "intf"), ticks.first());
    for (int i = 1; i < ticks.size(); ++i) {
        // A tick changes the picture at once, with no event loop, so the comparison can follow
        // right after it.
        BlinkClock::instance()->tick();
        QCOMPARE(picture(&form, "intf"), ticks.at(i));
    }
}

void TestWidgetForms::audioMarks_data()
{
    QTest::addColumn<int>("withAudio");
    QTest::addColumn<int>("interfaceId");
    QTest::addColumn<int>("linkStatus");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("mark");

    // Connector 2 is even and shows the left mark. Link status 0 gives the plain picture.
    QTest::newRow("even connector: left mark") << 1 << 2 << 0 << true << false << P + "audio/audio_s_nor.png";
    // Connector 3 is odd and shows the right mark. Link status 1 gives the green picture.
    QTest::newRow("odd connector: right mark") << 1 << 3 << 1 << false << true << P + "audio/audio_s_green.png";
    // With no audio, neither mark shows, but both still carry the picture for the link status.
    QTest::newRow("no audio interface") << 0 << 2 << 1 << false << false << P + "audio/audio_s_green.png";
}

void TestWidgetForms::audioMarks()
{
    QFETCH(int, withAudio);
    QFETCH(int, interfaceId);
    QFETCH(int, linkStatus);
    QFETCH(bool, left);
    QFETCH(bool, right);
    QFETCH(QString, mark);

    InterfaceForm form;
    form.onAudioChanged(255, linkStatus);
    // The link status is set first and the visibility second. The mark picture is then checked on
    // both labels, whichever of them is shown.
    form.onAudioVisable(withAudio, interfaceId);
    QCOMPARE(shown(&form, "imageLeft"), left);
    QCOMPARE(shown(&form, "imageRight"), right);
    QCOMPARE(picture(&form, "imageLeft"), mark);
    QCOMPARE(picture(&form, "imageRight"), mark);
}

void TestWidgetForms::placement_data()
{
    QTest::addColumn<QJsonObject>("slot");
    QTest::addColumn<QStringList>("row"); // picture per position; "-" for a reserved, invisible one

    const QString hdmi = P + "device_hdmi_across_in.png";
    const QString dp = P + "device_dp_across_in.png";
    // Card 0x7B02 reports no connectors yet gets two positions. The first is shown with no
    // picture, and the second is the loop-out.
    QTest::newRow("12G-SDI input adds its loop-out")
        << card(0x7B02) << QStringList{QString(), P + "device_sdi_across_normal.png"};
    // One terminal block is reported, but the row has six positions. The two in the middle are
    // reserved and hidden.
    QTest::newRow("audio card: four blocks around a gap")
        << card(0x7B0C, {intf(0, 20)})
        << QStringList{P + "phoenix_lark/device_phoenix_across_normal.png",
                       P + "phoenix_lark/device_phoenix_across_normal.png", "-", "-",
                       P + "phoenix_lark/device_phoenix_across_normal.png",
                       P + "phoenix_lark/device_phoenix_across_normal.png"};
    // On card 0x7B07, DisplayPort with id 1 lands at position 3, not at position 1.
    QTest::newRow("dual 4K: DisplayPort 1 at position 3") << card(0x7B07, {intf(1, 8)})
                                                          << QStringList{"-", "-", "-", dp};
    QTest::newRow("dual 4K: both HDMI") << card(0x7B08, {intf(0, 6), intf(1, 6)})
                                        << QStringList{hdmi, "-", hdmi, "-"};
    // On card 0x7B0F the positions follow the kinds reported: two DisplayPorts take 1 and 3, while
    // HDMI then DisplayPort take 0 and 1.
    QTest::newRow("0x7B0F: two DisplayPorts at 1 and 3") << card(0x7B0F, {intf(0, 8), intf(1, 8)})
                                                         << QStringList{"-", dp, "-", dp};
    QTest::newRow("0x7B0F: HDMI 0 then DisplayPort 1 at 0 and 1") << card(0x7B0F, {intf(0, 6), intf(1, 8)})
                                                                  << QStringList{hdmi, dp, "-", "-"};
    QTest::newRow("0x7B0F: four reported") << card(0x7B0F, {intf(0, 6), intf(1, 8), intf(2, 6), intf(3, 8)})
                                           << QStringList{hdmi, dp, hdmi, dp};
    // Only the fibers with ids 0 and 2 are placed. Fiber 1 and the HDMI entry are left out, and
    // the load status of 1 gives the loaded picture.
    QTest::newRow("ST 2110: fibers 0 and 2 only")
        << QJsonObject{{"modelId", 0x7B11}, {"loadStatus", 1},
                       {"interfaces", QJsonArray{intf(0, 27), intf(1, 27), intf(2, 27), intf(3, 6)}}}
        << QStringList{P + "fiber_in_Lark/device_fibre_down_in.png", "-",
                       P + "fiber_in_Lark/device_fibre_down_in.png", "-"};
    // On the NDI card only id 0 is placed, at position 0.
    QTest::newRow("NDI: position 0 only") << card(0x7B0B, {intf(0, 28), intf(1, 28)})
                                          << QStringList{P + "device_port_up_in.png", "-", "-", "-"};
    // Other cards place connectors in array order, not by id. Signal 1 gives the linked picture,
    // and signal 0 the normal one.
    QTest::newRow("other cards as reported") << card(0x7B41, {intf(1, 4), intf(0, 4, 0)})
                                             << QStringList{hdmi, P + "device_hdmi_across_normal.png"};
}

void TestWidgetForms::placement()
{
    QFETCH(QJsonObject, slot);
    QFETCH(QStringList, row);

    PlacedSlot placed;
    placed.draw(slot);
    const QList<InterfaceForm *> forms = connectors(*placed.slot);
    // Reserved positions are real connector forms too, so the counts must match.
    QCOMPARE(forms.size(), row.size());
    for (int i = 0; i < row.size(); ++i) {
        const QLabel *picture = forms.at(i)->findChild<QLabel *>("intf");
        // A reserved position has its picture label hidden. Every other position shows its label.
        QCOMPARE(picture->isHidden(), row.at(i) == "-");
        if (row.at(i) != "-")
            QCOMPARE(RepaintGuard::picturePath(picture), row.at(i));
    }
}

void TestWidgetForms::cardMarks_data()
{
    QTest::addColumn<QJsonObject>("slot");
    QTest::addColumn<QStringList>("marks"); // every mark shown; all others hidden

    // Card type 2 with two function entries, both of function type 1, shows the two copy marks
    // while the status is 1.
    QJsonObject copies = card(0x7B41, {}, 1, 2);
    copies["functions"] = QJsonObject{{"id0", QJsonObject{{"functionType", 1}}}, {"id1", QJsonObject{{"functionType", 1}}}};
    QJsonObject copiesNotInState1 = copies;
    copiesNotInState1["status"] = 0;
    // The lambda takes the object by value, so each row changes its own copy.
    auto withKey = [](QJsonObject object, const char *key, int value) {
        object[key] = value;
        return object;
    };
    QTest::newRow("plain input") << card(0x7B03) << QStringList();
    QTest::newRow("HDMI with audio") << card(0x7B0E) << QStringList{"voiceImage"};
    QTest::newRow("fixed-id audio card") << card(0x9100) << QStringList{"voiceImage"};
    QTest::newRow("ST 2110 load failed") << withKey(card(0x7B11), "loadStatus", 0)
                                         << QStringList{"st2110Image_err", "st2110loadImage_err"};
    QTest::newRow("ST 2110 loading") << withKey(card(0x7B11), "loadStatus", 2)
                                     << QStringList{"st2110Image_err", "st2110loadImage"};
    QTest::newRow("ST 2110 loaded") << withKey(card(0x7B11), "loadStatus", 1) << QStringList{"st2110Image"};
    QTest::newRow("IP camera") << card(0x7B05) << QStringList{"ipctittleImage"};
    QTest::newRow("NDI") << card(0x7B0B) << QStringList{"nditittleImage"};
    // Both of these output cards show only the third copy mark.
    QTest::newRow("HDMI 2.0 copy card") << card(0x7B49, {}, 0, 2) << QStringList{"copyImage3"};
    QTest::newRow("12G-SDI output") << card(0x7B4D, {}, 0, 2) << QStringList{"copyImage3"};
    QTest::newRow("copy outputs in state 1") << copies << QStringList{"copyImage1", "copyImage2"};
    QTest::newRow("copy outputs in another state") << copiesNotInState1 << QStringList();
    QTest::newRow("four-fiber copy mode") << withKey(card(0x7B4A, {}, 0, 2), "cardMode", 1)
                                          << QStringList{"cardmodeImage1", "cardmodeImage2"};
    QTest::newRow("four-fiber backup mode") << withKey(card(0x7B4A, {}, 0, 2), "cardMode", 0)
                                            << QStringList{"cardmodeImage1", "cardmodeImage2"};
    // Card mode 4 is neither copy (1) nor backup (0), so no card-mode mark shows.
    QTest::newRow("four-fiber other mode") << withKey(card(0x7B4A, {}, 0, 2), "cardMode", 4) << QStringList();
}

void TestWidgetForms::cardMarks()
{
    QFETCH(QJsonObject, slot);
    QFETCH(QStringList, marks);

    PlacedSlot placed;
    // A card with every mark first, so that marks the new card lacks must be hidden again.
    QJsonObject before = card(0x7B11);
    before["loadStatus"] = 0;
    placed.draw(card(0x7B0B));
    placed.draw(before);
    placed.draw(slot);
    const QStringList all{"voiceImage",  "st2110Image",    "st2110Image_err", "st2110loadImage",
                          "st2110loadImage_err", "ipctittleImage", "nditittleImage",  "copyImage1",
                          "copyImage2",  "copyImage3",     "cardmodeImage1",  "cardmodeImage2"};
    for (const QString &mark : all)
        QVERIFY2(shown(placed.slot, mark) == marks.contains(mark), qPrintable(mark));
    // In copy mode the second mark shows the bottom copy picture. In backup mode the first mark
    // shows the top backup picture.
    if (slot["cardMode"] == 1)
        QCOMPARE(picture(placed.slot, "cardmodeImage2"), P + "copy_backup_lark/img_copy_bottom_lark.png");
    if (slot["cardMode"] == 0 && slot.contains("cardMode"))
        QCOMPARE(picture(placed.slot, "cardmodeImage1"), P + "copy_backup_lark/img_backup_up_lark.png");
}

void TestWidgetForms::overlayByState_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<int>("cardType");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("overlayShown");
    QTest::addColumn<QColor>("overlay");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("captionBackground");
    // Invalid where the caption shows no text.
    QTest::addColumn<QColor>("captionText");

    // The overlay colours of the rows: a translucent brown, plus the grey and dark used for
    // captions.
    const QColor brown(97, 63, 32, 100);
    const QColor grey("#868686");
    const QColor dark("#181818");
    // Status 3 on an input card shows the brown overlay. The caption reads IN with a dark
    // background and grey text.
    QTest::newRow("wrong place") << 0x7B07 << 1 << 3 << true << brown << "IN" << QColor("#161616")
                                 << QColor(143, 143, 143);
    // Output and MVR cards show dark text on a grey background. Status 5 uses a translucent red
    // overlay.
    QTest::newRow("state 4") << 0x7B41 << 2 << 4 << true << brown << "OUT" << grey << dark;
    QTest::newRow("state 5") << 0x7B47 << 4 << 5 << true << QColor(166, 40, 40, 100) << "MVR" << grey << dark;
    // Card type 0 has no caption text. The caption takes the overlay colour as its background.
    QTest::newRow("state 2 without caption") << 0x7B41 << 0 << 2 << true << QColor("#7e4148") << ""
                                             << QColor("#7e4148") << QColor();
    // Status 9 is outside the table, so the overlay stays shown but fully transparent, and the
    // caption keeps the card colour #2D2E35.
    QTest::newRow("state outside the table") << 0x7B41 << 7 << 9 << true << QColor(0, 0, 0, 0) << ""
                                             << QColor("#2D2E35") << QColor();
    // Card 0x7B02 hides the overlay while its caption still shows IN.
    QTest::newRow("12G-SDI input has no overlay") << 0x7B02 << 1 << 3 << false << brown << "IN" << QColor("#161616")
                                                  << QColor(143, 143, 143);
}

void TestWidgetForms::overlayByState()
{
    QFETCH(int, modelId);
    QFETCH(int, cardType);
    QFETCH(int, status);
    QFETCH(bool, overlayShown);
    QFETCH(QColor, overlay);
    QFETCH(QString, caption);
    QFETCH(QColor, captionBackground);
    QFETCH(QColor, captionText);

    PlacedSlot placed;
    // The look follows a change of state, not only the first one drawn.
    placed.draw(card(0x7B41, {intf(0, 6)}, 2, 0));
    // The two earlier draws leave a different overlay and caption behind. Anything the last draw
    // fails to reset shows up as a mismatch.
    placed.draw(card(0x7B47, {intf(0, 6)}, 5, 4));
    placed.draw(card(modelId, {intf(0, 6), intf(1, 6)}, status, cardType));
    QLabel *border = placed.slot->findChild<QLabel *>("wrongBorder");
    QCOMPARE(!border->isHidden(), overlayShown);
    QCOMPARE(background(border), overlay);
    QLabel *label = placed.slot->findChild<QLabel *>("label");
    QCOMPARE(label->text(), caption);
    QCOMPARE(background(label), captionBackground);
    // An invalid text colour marks a row with no caption text, so the text colour is not checked.
    if (captionText.isValid())
        QCOMPARE(textColour(label), captionText);
}

void TestWidgetForms::cardWithoutIdKeepsTheDrawing()
{
    PlacedSlot placed;
    placed.draw(card(0x7B41, {intf(0, 4)}, 1, 2));
    // A model id of 0, and then an object with no keys, are both ignored. The OUT caption and the
    // single connector from card 0x7B41 remain.
    placed.draw(QJsonObject{{"modelId", 0}, {"cardType", 1}, {"interfaces", QJsonArray()}});
    placed.draw(QJsonObject());
    QCOMPARE(placed.slot->findChild<QLabel *>("label")->text(), QString("OUT"));
    QCOMPARE(connectors(*placed.slot).size(), 1);
}

void TestWidgetForms::doubleHeightSenderGrowsAndShrinks()
{
    PlacedSlot placed;
    placed.draw(card(0x7B46, {}, 1, 2));
    // Double height is 74, that is 36 plus 38. The slot grows upward, moving from y 200 to 162, so
    // its bottom stays at 236.
    QCOMPARE(placed.slot->geometry(), QRect(243, 162, 218, 74));
    QVERIFY(shown(placed.slot, "doubleSlot"));
    QVERIFY(!shown(placed.slot, "singleSlot"));
    QVERIFY(shown(placed.slot, "group16Eth2Fiber"));
    QVERIFY(!shown(placed.slot, "group20Eth"));

    // Switching between the two sender models swaps which port group is shown.
    placed.draw(card(0x7B48, {}, 1, 2));
    QVERIFY(shown(placed.slot, "group20Eth"));
    QVERIFY(!shown(placed.slot, "group16Eth2Fiber"));

    placed.draw(card(0x7B41, {intf(0, 4)}, 1, 2));
    // A single-height card brings the slot back to height 36 at its default y of 200.
    QCOMPARE(placed.slot->geometry(), QRect(243, 200, 218, 36));
    QVERIFY(!shown(placed.slot, "doubleSlot"));
    QVERIFY(shown(placed.slot, "singleSlot"));
}

void TestWidgetForms::senderCardTintFollowsWorkStatus_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("number");

    QTest::newRow("16 Ethernet and 2 fiber") << 0x7B46 << "group16Eth2Fiber" << "intf1" << "num1";
    QTest::newRow("fiber") << 0x7B46 << "group16Eth2Fiber" << "intf18" << "num15_3";
    QTest::newRow("20 Ethernet") << 0x7B48 << "group20Eth" << "intf20_1" << "num20_1";
}

void TestWidgetForms::senderCardTintFollowsWorkStatus()
{
    QFETCH(int, modelId);
    QFETCH(QString, group);
    QFETCH(QString, port);
    QFETCH(QString, number);

    PlacedSlot placed;
    // The same object is drawn again each round, with only workStatus changed.
    QJsonObject slot = card(modelId, {}, 1, 2);
    auto *groupWidget = placed.slot->findChild<QWidget *>(group);
    auto *portLabel = placed.slot->findChild<QLabel *>(port);
    auto *numberLabel = placed.slot->findChild<QLabel *>(number);
    const QColor card("#2D2E35");
    const QColor tint(97, 63, 32, 100);

    // The order 1, 0, 1 checks that the tint is both removed and applied again.
    for (int workStatus : {1, 0, 1}) {
        slot["workStatus"] = workStatus;
        placed.draw(slot);
        const QColor expected = workStatus == 1 ? tint : card;
        QCOMPARE(background(groupWidget), expected);
        // The port pictures take the tint over the group's, as the numbers do not.
        QCOMPARE(background(portLabel), expected);
        QCOMPARE(background(numberLabel).alpha(), 0);
        QCOMPARE(textColour(numberLabel), QColor("#AEADA6"));
    }
}

void TestWidgetForms::senderPortsBlink_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<QJsonObject>("states");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QStringList>("ticks");

    const QString copyUp = P + "device_port_up_copy.png";
    const QString inUp = P + "device_port_up_in.png";
    // Key linkN drives port intfN+1. Code 3 blinks between copy and linked, and code 2 stays on
    // copy.
    QTest::newRow("copy with link blinks") << 0x7B46 << QJsonObject{{"linkstatus", QJsonObject{{"link1", 3}}}}
                                           << "intf2" << QStringList{copyUp, inUp, copyUp};
    QTest::newRow("copy is steady") << 0x7B46 << QJsonObject{{"linkstatus", QJsonObject{{"link1", 2}}}} << "intf2"
                                    << QStringList{copyUp, copyUp};
    QTest::newRow("lower row faces down") << 0x7B46 << QJsonObject{{"linkstatus", QJsonObject{{"link0", 1}}}}
                                          << "intf1" << QStringList{P + "device_port_down_in.png"};
    // Code 9 is outside the table and falls back to the normal picture.
    QTest::newRow("code outside the table") << 0x7B46 << QJsonObject{{"linkstatus", QJsonObject{{"link0", 9}}}}
                                            << "intf1" << QStringList{P + "device_port_down_normal.png"};
    // On the 20-port card, link19 drives the last port, intf20_1.
    QTest::newRow("20-port card, port 20") << 0x7B48 << QJsonObject{{"linkstatus", QJsonObject{{"link19", 3}}}}
                                           << "intf20_1" << QStringList{copyUp, inUp};
    QTest::newRow("fiber backup with light blinks")
        << 0x7B46 << QJsonObject{{"lightstatus", QJsonObject{{"link0", 3}}}} << "intf17"
        << QStringList{P + "fiber_s_lark/Lark/device_fibre_up_backup.png", P + "fiber_in_Lark/device_fibre_up_in.png"};
    QJsonArray alert;
    for (int i = 0; i < 18; ++i)
        alert.append(QJsonObject{{"slaveStatus", i == 17 ? 1 : 0}});
    QTest::newRow("converter alert on fiber 1")
        << 0x7B46 << QJsonObject{{"lightstatus", QJsonObject{{"link1", 3}}}, {"senderInterfaceStatus", alert}}
        << "intf18" << QStringList{P + "cvt_Lark/device_fibre_down_alert.png", P + "cvt_Lark/device_fibre_down_alert.png"};
}

void TestWidgetForms::senderPortsBlink()
{
    QFETCH(int, modelId);
    QFETCH(QJsonObject, states);
    QFETCH(QString, port);
    QFETCH(QStringList, ticks);

    PlacedSlot placed;
    QJsonObject slot = card(modelId, {}, 1, 2);
    for (auto it = states.begin(); it != states.end(); ++it)
        slot.insert(it.key(), it.value());
    placed.draw(slot);
    QCOMPARE(picture(placed.slot, port), ticks.first());
    for (int i = 1; i < ticks.size(); ++i) {
        BlinkClock::instance()->tick();
        QCOMPARE(picture(placed.slot, port), ticks.at(i));
    }
}

void TestWidgetForms::clockRunsOnlyWhileSomethingBlinks()
{
    const QTimer &clock = BlinkClock::instance()->timer();
    // No case before this one may leave a form that blinks, or the shared clock would already run.
    QVERIFY(!clock.isActive());
    {
        PlacedSlot placed;
        placed.draw(card(0x7B46, {}, 1, 2));
        // A sender card with no blinking port leaves the clock stopped.
        QVERIFY(!clock.isActive());
        QJsonObject blinking = card(0x7B46, {}, 1, 2);
        // Code 3 on link4 makes a port blink, so drawing this starts the clock.
        blinking["linkstatus"] = QJsonObject{{"link4", 3}};
        placed.draw(blinking);
        QVERIFY(clock.isActive());
        // The clock ticks once every 1000 ms.
        QCOMPARE(clock.interval(), 1000);
        // Another card in the slot ends the blinking.
        placed.draw(card(0x7B41, {intf(0, 4)}, 1, 2));
        QVERIFY(!clock.isActive());
        placed.draw(blinking);
        QVERIFY(clock.isActive());
    }
    // Destroying the last blinking form stops the clock.
    QVERIFY(!clock.isActive());
}

void TestWidgetForms::loadingMarkPlaysOnlyWhileShown()
{
    PlacedSlot placed;
    const SingleSlotForm *body = placed.slot->findChild<SingleSlotForm *>();
    QVERIFY(body);
    // The form owns the loading animation and exposes it. It must load from its file with exactly
    // two frames.
    const QMovie *movie = body->loadingMovie();
    // On failure, the movie's file name is printed.
    QVERIFY2(movie->isValid(), qPrintable(movie->fileName()));
    QCOMPARE(movie->frameCount(), 2);
    QCOMPARE(movie->state(), QMovie::NotRunning);

    QJsonObject loading = card(0x7B11);
    loading["loadStatus"] = 2;
    placed.draw(loading);
    QVERIFY(shown(placed.slot, "st2110loadImage"));
    QCOMPARE(movie->state(), QMovie::Running);
    // The loading mark plays the form's own movie object, not a copy of it.
    QCOMPARE(placed.slot->findChild<QLabel *>("st2110loadImage")->movie(), movie);

    loading["loadStatus"] = 1;
    placed.draw(loading);
    // Once the card is loaded, the animation stops.
    QCOMPARE(movie->state(), QMovie::NotRunning);
}

// A colour written into the program's code or into a form's style sheet
// would be a second home beside artwork/palette.txt: code reads the generated
// Palette constants, and forms write @name@.
void TestWidgetForms::sourcesNameEveryColourFromThePalette()
{
    // Matches six- or eight-digit hex colours, rgb( and rgba( calls, QColor built from a number or
    // a string, named Qt colours, and "solid black" or "solid white" in style sheets.
    static const QRegularExpression literal(QStringLiteral(
        "#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?\\b|\\brgba?\\(|QColor\\(\\s*(0x|\\d|\")|"
        "Qt::(black|white|transparent|red|green|blue|gray|darkGray|lightGray)\\b|solid (black|white)"));
    // PANEL_SOURCE_DIR names the source tree at build time. Every matching line of the .cpp, .h
    // and .ui files under src is collected.
    const QStringList found =
        linesMatching(QStringLiteral(PANEL_SOURCE_DIR "/src"),
                      {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")}, literal);
    // The failure message lists every matching line, one per line.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWidgetForms)
#include "tst_widgetforms.moc"
