/*
 * Maps a connector's kind, signal state and card to the resource path of its picture. connector()
 * gets the kind's table of four state pictures from picturesFor, decides whether the connector
 * counts as disabled, and lets pick return either the grey picture or the one for the signal's
 * state. An unknown kind, an unknown state or a missing entry gives an empty string. fiberOutput
 * works separately and returns a main and a back picture, which differ only in the
 * backup-with-light state, for callers that blink between them.
 */
#include "interfacepictures.h"

#include "connectorkind.h"
#include "devicestatus.h"

using namespace DeviceStatus;

namespace {

using StateColours::PictureState;

// One connector kind in its four states; a null entry has no picture.
struct StatePictures
{
    const char *grey;
    const char *live;
    const char *normal;
    const char *warning;

    // Returns the entry for a state. The entry may be null, and a state outside the four listed
    // also gives null.
    const char *of(PictureState state) const
    {
        switch (state) {
        case PictureState::Disabled:
            return grey;
        case PictureState::Live:
            return live;
        case PictureState::Normal:
            return normal;
        case PictureState::Warning:
            return warning;
        default:
            return nullptr;
        }
    }
};

// Each table lists its paths in field order: grey, live, normal, warning.
const StatePictures kDvi{
    ":/Lark/image/device_page/device_dvi_across_gray.png", ":/Lark/image/device_page/device_dvi_across_in.png",
    ":/Lark/image/device_page/device_dvi_across_normal.png", ":/Lark/image/device_page/device_dvi_across_warning.png"};
const StatePictures kHdmi{
    ":/Lark/image/device_page/device_hdmi_across_gray.png", ":/Lark/image/device_page/device_hdmi_across_in.png",
    ":/Lark/image/device_page/device_hdmi_across_normal.png",
    ":/Lark/image/device_page/device_hdmi_across_warning.png"};
const StatePictures kDisplayPort{
    ":/Lark/image/device_page/device_dp_across_gray.png", ":/Lark/image/device_page/device_dp_across_in.png",
    ":/Lark/image/device_page/device_dp_across_normal.png", ":/Lark/image/device_page/device_dp_across_warning.png"};
const StatePictures kSdiAcross{
    ":/Lark/image/device_page/device_sdi_across_gray.png", ":/Lark/image/device_page/device_sdi_across_in.png",
    ":/Lark/image/device_page/device_sdi_across_normal.png", ":/Lark/image/device_page/device_sdi_across_warning.png"};
const StatePictures kVga{
    ":/Lark/image/device_page/device_vga_across_gray.png", ":/Lark/image/device_page/device_vga_across_in.png",
    ":/Lark/image/device_page/device_vga_across_normal.png", ":/Lark/image/device_page/device_vga_across_warning.png"};
const StatePictures kCvbs{":/Lark/image/device_page/device_cvbs_gray.png", ":/Lark/image/device_page/device_cvbs_in.png",
                          ":/Lark/image/device_page/device_cvbs_normal.png",
                          ":/Lark/image/device_page/device_cvbs_warning.png"};
// USB, the network sockets and Phoenix have no grey entry, so pick uses the signal state for them
// even when they are disabled.
const StatePictures kUsb{nullptr, ":/Lark/image/device_page/device_usb_in_ver.png",
                         ":/Lark/image/device_page/device_usb_normal_ver.png",
                         ":/Lark/image/device_page/device_usb_warning_ver.png"};
const StatePictures kHdbaseT{":/Lark/image/device_page/Lark_hdbt_up/device_port_down_gray.png",
                             ":/Lark/image/device_page/Lark_hdbt_up/device_port_down_in.png",
                             ":/Lark/image/device_page/Lark_hdbt_up/device_port_down_normal.png",
                             ":/Lark/image/device_page/Lark_hdbt_up/device_port_down_warning.png"};
// Phoenix also lacks a warning entry, so a warning state gives it an empty picture.
const StatePictures kPhoenix{nullptr, ":/Lark/image/device_page/phoenix_lark/device_phoenix_across_all_in.png",
                             ":/Lark/image/device_page/phoenix_lark/device_phoenix_across_normal.png", nullptr};
// The 12G-SDI outputs have no signal of their own to show: one picture for
// every state but off.
const StatePictures kSdiOut{":/Lark/image/device_page/sdi_out_Lark/device_sdi_vertical_gray.png",
                            ":/Lark/image/device_page/sdi_out_Lark/device_sdi_vertical_normal.png",
                            ":/Lark/image/device_page/sdi_out_Lark/device_sdi_vertical_normal.png",
                            ":/Lark/image/device_page/sdi_out_Lark/device_sdi_vertical_normal.png"};
const StatePictures kSdiVertical{":/Lark/image/device_page/device_sdi_vertical_gray.png",
                                 ":/Lark/image/device_page/device_sdi_vertical_normal.png",
                                 ":/Lark/image/device_page/device_sdi_vertical_normal.png",
                                 ":/Lark/image/device_page/device_sdi_vertical_normal.png"};
// Network sockets come in two orientations, and picturesFor chooses between this table and
// kPortDown.
const StatePictures kPortUp{nullptr, ":/Lark/image/device_page/device_port_up_in.png",
                            ":/Lark/image/device_page/device_port_up_normal.png",
                            ":/Lark/image/device_page/device_port_up_warning.png"};
const StatePictures kPortDown{nullptr, ":/Lark/image/device_page/device_port_down_in.png",
                              ":/Lark/image/device_page/device_port_down_normal.png",
                              ":/Lark/image/device_page/device_port_down_warning.png"};
const StatePictures kFiberInput{":/Lark/image/device_page/device_fibre_down_gray.png",
                                ":/Lark/image/device_page/fiber_in_Lark/device_fibre_down_in.png",
                                ":/Lark/image/device_page/device_fibre_down_normal.png",
                                ":/Lark/image/device_page/device_fibre_down_warning.png"};

// The disabled picture where the kind has one, otherwise the signal's.
QString pick(const StatePictures &pictures, int iSignal, bool grey)
{
    // Grey applies only when it is requested and the kind has a grey picture; otherwise iSignal
    // decides, and ConnectorKind::signalState may give no state at all. For example, a disabled
    // USB port has no grey entry, so it shows its live, normal or warning picture as its signal
    // says.
    const std::optional<PictureState> state =
        grey && pictures.grey ? PictureState::Disabled : ConnectorKind::signalState(iSignal);
    const char *chosen = state ? pictures.of(*state) : nullptr;
    // A null entry and a missing state both end as an empty QString, which is what the caller then
    // sets as the picture.
    return chosen ? QString::fromLatin1(chosen) : QString();
}

const StatePictures *picturesFor(int interfaceType, int cardModelId, int hardwareType)
{
    // Whether the card is the 12G-SDI output card changes how ConnectorKind classifies the
    // interface type.
    const bool sdiOutputCard = cardModelId == Card::id(Card::OUTPUT_12GSDI);
    switch (ConnectorKind::of(interfaceType, sdiOutputCard)) {
    case ConnectorKind::Dvi:
        return &kDvi;
    case ConnectorKind::Hdmi:
        return &kHdmi;
    case ConnectorKind::DisplayPort:
        return &kDisplayPort;
    case ConnectorKind::Sdi:
        return &kSdiAcross;
    case ConnectorKind::SdiOutput:
        // The compact panel has artwork of its own for the output connector kind.
        return interfaceType == Interface::SDI_12G_OUT ? &kSdiOut : &kSdiVertical;
    case ConnectorKind::Vga:
        return &kVga;
    case ConnectorKind::Cvbs:
        return &kCvbs;
    case ConnectorKind::Usb:
        return &kUsb;
    case ConnectorKind::HdbaseT:
        return &kHdbaseT;
    case ConnectorKind::Phoenix:
        return &kPhoenix;
    case ConnectorKind::Network:
        // socketReversed decides from the interface type, the card, Card::kStandardBase and the
        // hardware type; true selects the upward-facing socket pictures.
        return ConnectorKind::socketReversed(interfaceType, cardModelId, Card::kStandardBase, hardwareType) ? &kPortUp
                                                                                                            : &kPortDown;
    case ConnectorKind::FiberInput:
        return &kFiberInput;
    // A kind without a table returns null here, and connector() then returns an empty string.
    default:
        return nullptr;
    }
}

} // namespace

namespace InterfacePictures {

QString connector(int interfaceType, int iSignal, int functionType, int cardModelId, int hardwareType,
                  int loadStatus)
{
    const StatePictures *pictures = picturesFor(interfaceType, cardModelId, hardwareType);
    if (!pictures)
        return QString();
    // A disabled function makes the connector grey, except for fiber inputs, which the next rule
    // replaces.
    bool grey = functionType == Interface::kDisabledFunction;
    // Only the ST 2110 card greys its fiber inputs, and does so until its
    // stream is loaded.
    if (interfaceType == Interface::FIBER_INPUT)
        grey = cardModelId == Card::id(Card::INPUT_ST2110) && (grey || loadStatus != 1);
    return pick(*pictures, iSignal, grey);
}

BlinkPair fiberOutput(int iSignal, bool converterAlert)
{
    const QString alert = QStringLiteral(":/Lark/image/device_page/cvt_Lark/device_fibre_down_alert.png");
    const QString light = QStringLiteral(":/Lark/image/device_page/fiber_in_Lark/device_fibre_down_in.png");
    const QString dark = QStringLiteral(":/Lark/image/device_page/device_fibre_down_normal.png");
    const QString backup = QStringLiteral(":/Lark/image/device_page/fiber_s_lark/Lark/device_fibre_down_backup.png");
    // The converter alert overrides the signal. Both pictures are the alert, so a caller that
    // compares them sees nothing to blink.
    if (converterAlert)
        return {alert, alert};
    switch (iSignal) {
    case Interface::SignalPresent:
        return {light, light};
    case Interface::NoSignal:
        return {dark, dark};
    // A dropped signal shows the backup picture steadily, since main and back are the same.
    case Interface::SignalDropped:
        return {backup, backup};
    // The only pair whose pictures differ: backup as main and light as back, so a blinking caller
    // alternates between the two.
    case Interface::BackupWithLight:
        return {backup, light};
    default:
        // Any other signal value gives a default-constructed pair.
        return {};
    }
}

} // namespace InterfacePictures
