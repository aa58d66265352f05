#ifndef CONNECTORKIND_H
#define CONNECTORKIND_H

#include "statecolours.h"

#include <optional>

// What kind of picture a connector is drawn with, and which way its socket
// faces: one rule for both UIs, each of which names its own artwork for a kind.
namespace ConnectorKind {

enum Kind {
    NoPicture, // a kind without artwork, or an unknown one
    Dvi,
    Hdmi,
    DisplayPort,
    Sdi,
    // The 12G-SDI outputs: no signal state of their own, only on or off.
    SdiOutput,
    Vga,
    Cvbs,
    Usb,
    HdbaseT,
    Phoenix,
    // RJ45 and NDI sockets.
    Network,
    FiberOutput,
    FiberInput,
};

// The kind of an "interfaceType"; `sdiOutputCard` is the 12G-SDI output card,
// whose 12G-SDI connectors are outputs.
Kind of(int interfaceType, bool sdiOutputCard);

// Whether the card (`card` its model id, `cardBase` the base its controller
// gives card ids) mounts this network socket the other way round: the IPC
// input card's first hardware, the four-RJ45 output card's RJ45 sockets and
// the NDI card's NDI sockets.
bool socketReversed(int interfaceType, int card, int cardBase, int hardwareType);

// What a connector's "iSignal" shows: 0 Normal, 1 Live, 2 Warning; nothing
// for any other code (the fiber outputs read their backup codes themselves).
std::optional<StateColours::PictureState> signalState(int iSignal);

// The same, a switched-off connector ("functionType" 255) shown Disabled
// first: for the kinds that have a disabled picture.
std::optional<StateColours::PictureState> functionState(int iSignal, int functionType);

} // namespace ConnectorKind

#endif
