/*
 * Maps a connector's numeric interface type and signal code onto the Kind and PictureState values
 * that the picture rules share. It also decides which card and socket combinations mount a network
 * socket the other way round. Callers classify with of first, then pick a state with signalState
 * or functionState.
 */
#include "connectorkind.h"

#include "devicestatus.h"

using namespace DeviceStatus;

namespace ConnectorKind {

Kind of(int interfaceType, bool sdiOutputCard)
{
    switch (interfaceType) {
    case Interface::SL_DVI:
    case Interface::DL_DVI:
        return Dvi;
    case Interface::HDMI1_3:
    case Interface::HDMI1_4:
    case Interface::HDMI2_0:
        return Hdmi;
    case Interface::DP1_1:
    case Interface::DP1_2:
        return DisplayPort;
    case Interface::SDI_3G:
        return Sdi;
    case Interface::SDI_12G:
        // The same 12G code is an input or an output depending on the card it sits on.
        return sdiOutputCard ? SdiOutput : Sdi;
    case Interface::SDI_12G_OUT:
        return SdiOutput;
    case Interface::VGA:
        return Vga;
    case Interface::CVBS:
        return Cvbs;
    case Interface::USB:
        return Usb;
    case Interface::HDBT:
    case Interface::HDBT_DL:
        return HdbaseT;
    case Interface::AUDIO_PHOENIX:
        return Phoenix;
    case Interface::RJ45:
    // NDI sockets share the network picture with RJ45.
    case Interface::NDI:
        return Network;
    case Interface::FIBER:
        return FiberOutput;
    case Interface::FIBER_INPUT:
        return FiberInput;
    default:
        // Any unlisted code draws nothing.
        return NoPicture;
    }
}

bool socketReversed(int interfaceType, int card, int cardBase, int hardwareType)
{
    // Compares the card with the id that its controller's base gives to the card model at that
    // offset.
    const auto is = [card, cardBase](Card::Offset offset) { return card == Card::id(offset, cardBase); };
    // The IPC input card is reversed only for hardware 0. The other two cards are reversed only
    // for sockets of their own interface type, so any other socket on them keeps the normal
    // direction.
    return (is(Card::INPUT_IPC) && hardwareType == 0) || (is(Card::OUTPUT_4RJ45) && interfaceType == Interface::RJ45)
        || (is(Card::INPUT_NDI) && interfaceType == Interface::NDI);
}

std::optional<StateColours::PictureState> signalState(int iSignal)
{
    switch (iSignal) {
    case Interface::NoSignal:
        return StateColours::PictureState::Normal;
    case Interface::SignalPresent:
        return StateColours::PictureState::Live;
    case Interface::SignalDropped:
        return StateColours::PictureState::Warning;
    default:
        return std::nullopt;
    }
}

std::optional<StateColours::PictureState> functionState(int iSignal, int functionType)
{
    // A disabled function wins over any signal code, so a switched-off connector shows Disabled
    // even while a signal is present.
    if (functionType == Interface::kDisabledFunction)
        return StateColours::PictureState::Disabled;
    return signalState(iSignal);
}

} // namespace ConnectorKind
