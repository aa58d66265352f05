#ifndef DEVICESTATUS_H
#define DEVICESTATUS_H

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

// Codes and judgements of the device status document, the JSON object the
// Middleware reports for the whole chassis (held by DeviceDetailModel).
// Every judgement tolerates missing keys: an absent number reads as 0, an
// absent array as empty. The id tables are meta-enums: QML reads them as
// Card, Controller, Chassis and Interface of "DeviceStatus 1.0" (see
// StatusRules).
namespace DeviceStatus {

// Card model ids ("modelId" of a slot) are a base plus one of these offsets.
namespace Card {
Q_NAMESPACE

enum Offset {
    INPUT_SLDVI = 0x00,
    INPUT_3GSDI = 0x01,
    INPUT_12GSDI = 0x02,
    INPUT_HDMI2P0 = 0x03,
    INPUT_DP1P1 = 0x04,
    INPUT_IPC = 0x05,
    INPUT_HDMI_DP = 0x06,
    INPUT_DP1P2 = 0x07,
    INPUT_HDMI2P0_DP1P2 = 0x08,
    INPUT_2xHDMI2P0_2xDP1P2 = 0x09,
    INPUT_HDBASET = 0x0A,
    INPUT_NDI = 0x0B,
    INPUT_AUDIO = 0x0C,
    INPUT_HDMI_AUDIO = 0x0E,
    INPUT_2xHDMI2P0_2xDP12_AUDIO = 0x0F,
    INPUT_FIBER = 0x10,
    INPUT_ST2110 = 0x11,

    OUTPUT_SLDVI = 0x40,
    OUTPUT_HDMI1_3 = 0x41,
    OUTPUT_DP1P1 = 0x42,
    OUTPUT_DECODE = 0x44,
    OUTPUT_TWOINONE4FIBER = 0x45,
    OUTPUT_TWOINONE = 0x46, // 16 Ethernet + 2 fiber ports, double height
    MVR = 0x47,
    OUTPUT_TWOINONE20ETH = 0x48, // 20 Ethernet ports, double height
    OUTPUT_HDMI2_0_COPY = 0x49,
    OUTPUT_FIBER = 0x4A,
    OUTPUT_4RJ45 = 0x4B,
    OUTPUT_3GSDI = 0x4C,
    OUTPUT_12GSDI = 0x4D,
    OUTPUT_HDBASET = 0x4E,

    AUX_9U = 0x80,
    AUX_5U = 0x81,
    AUX_2U = 0x82,
    AUX_15U = 0x83,
    BACKBOARD_15U = 0x84,
    AUX_15U_PRO = 0x85,
    BACKBOARD_15U_PRO = 0x86,
};
Q_ENUM_NS(Offset)

// The widget UI always uses the standard base; the touch UI uses the
// customised base for controllers of the customised series.
const int kStandardBase = 0x7B00;
const int kCustomisedBase = 0x9000;

// The one card whose id does not depend on the base.
enum AbsoluteId {
    INPUT_VQ_4xHDMI_4xAUDIO = 0x9100,
};
Q_ENUM_NS(AbsoluteId)

inline int id(Offset offset, int base = kStandardBase)
{
    return base + offset;
}

} // namespace Card

// Controller model ids (the top-level "modelId"), by series and chassis size.
// The 15U and 15U Pro share one controller id outside the standard series.
namespace Controller {
Q_NAMESPACE

enum Id {
    T_2U = 0x750D,
    T_5U = 0x750B,
    T_9U = 0x750A,
    T_15U = 0x750E,
    T_15U_PRO = 0x7510,

    C_2U = 0x7523,
    C_5U = 0x7524,
    C_9U = 0x7525,
    C_15U = 0x752D,
    C_15U_PRO = 0x752D,
    C_20U = 0x752E,

    V_2U = 0x7521,
    V_5U = 0x7522,
    V_9U = 0x751C,
    V_15U = 0x751D,
    V_15U_PRO = 0x751D,
};
Q_ENUM_NS(Id)

} // namespace Controller

enum SeriesGroup {
    StandardSeries = 0,
    CustomisedSeries = 1,
    OtherProductLine = 3,
};

namespace Chassis {
Q_NAMESPACE

// The chassis by height; the device designations name four of them (Lark
// U2, Wren U5, Kite U9, Ibis U15). Unknown: a chassis the panel did not
// recognise, of which nothing is drawn.
enum Size { Unknown = -1, U2, U5, U9, U15, U20 };
Q_ENUM_NS(Size)

} // namespace Chassis

// The series group a controller model id belongs to; unknown ids (and 0,
// a document without "modelId") count as the standard series.
SeriesGroup seriesGroup(int controllerModelId);

// The card base the touch UI uses for a controller: customised series
// cards carry the customised base, every other series the standard base.
int cardBaseFor(int controllerModelId);

// The controller id of a chassis size in a series; 0 where the series has
// no such chassis (the 20U exists in the customised series only).
int controllerModelId(Chassis::Size chassis, SeriesGroup group);

// Connector kinds ("interfaceType" of an interface object).
namespace Interface {
Q_NAMESPACE

enum Type {
    SL_DVI = 2,
    DL_DVI = 3,
    HDMI1_3 = 4,
    HDMI1_4 = 5,
    HDMI2_0 = 6,
    DP1_1 = 7,
    DP1_2 = 8,
    SDI_3G = 9,
    VGA = 10,
    CVBS = 11,
    YPBPR = 12,
    RJ45 = 13,
    USB = 14,
    HDBT = 15,
    HDBT_4K = 16,
    FIBER = 17,
    SDI_12G = 18,
    HDBT_DL = 19,
    AUDIO_PHOENIX = 20,
    SDI_12G_OUT = 25,
    FIBER_INPUT = 27,
    NDI = 28,
};
Q_ENUM_NS(Type)

// "iSignal" of an interface object.
enum Signal {
    NoSignal = 0,
    SignalPresent = 1,
    SignalDropped = 2,
    BackupWithLight = 3, // fiber outputs only
};
Q_ENUM_NS(Signal)

// "functionType" of a connector that is switched off (drawn grey).
const int kDisabledFunction = 255;

} // namespace Interface

// "cardType" of a slot: the kind of card, which its caption names. Any other
// value (0 for an empty slot) has no caption.
namespace Slot {
Q_NAMESPACE

enum CardType {
    NoCardType = 0,
    InputCard = 1,
    OutputCard = 2,
    MultiviewerCard = 4,
};
Q_ENUM_NS(CardType)

} // namespace Slot

// What a card's surfaces show, under the palette's state names: an error
// "alert", a card its slot cannot drive and a busy card "warning"; a fault
// (slot state 5) is a state of its own, darker than an error. StateColours
// gives each its colour.
enum class SurfaceState { Normal, Warning, Alert, Fault };

// Fan row of the widget UI: abnormal when an entry of "fanList" has
// "status" exactly 1. (The touch UI counts any non-zero status as failed.)
bool fanRowAbnormal(const QJsonArray &fanList);

// Fan row of the touch UI: abnormal when any entry of "fanList" has a
// non-zero "status".
bool anyFanFailed(const QJsonArray &fanList);

// Temperature ("temp") and voltage ("volt") of the document: abnormal at 1
// only; both UIs judge them so.
bool temperatureAbnormal(const QJsonObject &document);
bool voltageAbnormal(const QJsonObject &document);

// The control card's connectors as the touch UI judges them. (The compact UI
// reads them more loosely: any non-zero genlock or Ethernet state, and USB
// only from a list of exactly two entries.)
// External genlock signal: "genlock"/"extSignal" is exactly 1.
bool genlockSignalTouch(const QJsonObject &document);
// Ethernet link: the top-level "status" is set.
bool ethernetLinkTouch(const QJsonObject &document);
// The first "usbStatus" entry whose "usbId" is `port` has its "status" set.
bool usbPluggedTouch(const QJsonObject &document, int port);
// The first "powerList" entry whose "powerId" is `supply` has its "iSignal" set.
bool powerPresentTouch(const QJsonObject &document, int supply);
// Power supplies of a chassis: four on the 15U, two on the others.
int powerSupplyCount(Chassis::Size chassis);

// Whether a card the controller cannot drive in its slot could be driven in
// the controller's lower slots (I-1 to I-8): so on the 15U controllers, where
// the warning asks to move the card; elsewhere the device cannot drive it.
bool drivesMisplacedCardsInLowerSlots(int controllerModelId);

// The chassis whose logo the touch UI's home and about windows show for a
// controller: the 9U, 5U and 15U controllers of their series (the 15U Pro
// too); Chassis::Unknown, no logo, for any other.
Chassis::Size logoChassis(int controllerModelId);

// An enhanced model, which the home window badges: the 15U Pro controller,
// or the 9U one in chassis variant 3 (the document's "deviceType").
bool enhancedModel(int controllerModelId, int chassisVariant);

// Wrong-position warning of the compact (widget) UI: among the first six
// slots, one holds a card in state 3 or 4 with more than one connector.
bool wrongPositionWidget(const QJsonArray &slotList);

// Wrong-position warning of the touch UI over every slot. Such a card is
// wrong anywhere on the 2U, 5U and 9U controllers of the device's series;
// on the 15U controller of the series and on the standard 15U Pro only
// above slot 7; on any other controller never.
bool wrongPositionTouch(int controllerModelId, const QJsonArray &slotList);

// The touch UI's slot label for slot `slot` (from 0) where the control card
// and the chassis variant ("deviceType") decide it; empty where the chassis'
// own label stands.
QString slotLabel(int controllerModelId, int deviceType, int slot);

// The caption kind of a "cardType" code.
Slot::CardType cardTypeOf(int cardType);

// The area behind a slot's connectors: "status" 2 alert, 3 and 4 warning,
// 5 fault; any other status is normal, or warning while "workStatus" is 1.
SurfaceState connectorAreaState(const QJsonObject &slot);

// A card's caption without a card type: alert in slot state 2.
SurfaceState captionState(const QJsonObject &slot);

// The sender card's body: warning while "workStatus" is 1.
SurfaceState cardBodyState(const QJsonObject &slot);

// What the touch UI draws for a slot before its first document and where the
// document has no entry: an empty slot.
QJsonObject neutralSlot(int slotId);

} // namespace DeviceStatus

#endif
