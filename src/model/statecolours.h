#ifndef STATECOLOURS_H
#define STATECOLOURS_H

#include "devicestatus.h"

#include <QColor>

// The colours of the device view's card surfaces, by the state they show
// (DeviceStatus::SurfaceState, named as the palette names its states). The
// one place that chooses them, from the palette's constants (palette.h,
// generated from artwork/palette.txt): the slot model's colour roles and the
// screens' colour helpers read them here.
namespace StateColours {

// The palette's states as pictures show them (artwork/palette.txt; the
// manifest's state column): one meaning on every connector, port, card and
// icon. The pictures' file names spell them in words of their own, which
// each picture chooser maps in one place.
enum class PictureState { Normal, Live, Warning, Disabled, Copy, Backup, Alert };

// A surface tinted for its state; transparent in the normal state, where the
// card's own colour shows through.
QColor tint(DeviceStatus::SurfaceState state);

// A card body (tile, sender card): the card's own grey, or its state's tint.
QColor cardBody(DeviceStatus::SurfaceState state);

// A card's caption: dark for inputs, light for outputs and the multiviewer;
// without a card type, the card body in the caption's state.
QColor captionBackground(DeviceStatus::Slot::CardType type, DeviceStatus::SurfaceState state);
QColor captionText(DeviceStatus::Slot::CardType type);

} // namespace StateColours

#endif
