/*
 * Maps surface states and card types to palette colours; cardBody falls back to tint and
 * captionBackground to cardBody, so one state table serves all three.
 */
#include "statecolours.h"

#include "palette.h"

using namespace DeviceStatus;

namespace StateColours {

QColor tint(SurfaceState state)
{
    switch (state) {
    case SurfaceState::Warning:
        return QColor::fromRgba(Palette::slotBusy);
    case SurfaceState::Alert:
        return QColor::fromRgba(Palette::slotFault);
    case SurfaceState::Fault:
        return QColor::fromRgba(Palette::slotError);
    case SurfaceState::Normal:
        break;
    }
    // Normal, and any value outside the enum, leave the surface transparent.
    return QColor::fromRgba(Palette::transparent);
}

QColor cardBody(SurfaceState state)
{
    return state == SurfaceState::Normal ? QColor::fromRgba(Palette::tile) : tint(state);
}

QColor captionBackground(Slot::CardType type, SurfaceState state)
{
    switch (type) {
    case Slot::InputCard:
        return QColor::fromRgba(Palette::cardDark);
    case Slot::OutputCard:
    case Slot::MultiviewerCard:
        return QColor::fromRgba(Palette::cardLight);
    case Slot::NoCardType:
        break;
    }
    // Only NoCardType gets here: a Warning state gives slotBusy, a Normal one the tile grey.
    return cardBody(state);
}

QColor captionText(Slot::CardType type)
{
    return QColor::fromRgba(type == Slot::InputCard ? Palette::cardLight : Palette::cardDark);
}

} // namespace StateColours
