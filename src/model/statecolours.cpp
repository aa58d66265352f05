#include "statecolours.h"

using namespace DeviceStatus;

namespace StateColours {

QColor tint(SurfaceState state)
{
    switch (state) {
    case SurfaceState::Warning:
        return QColor(0x61, 0x3F, 0x20);
    case SurfaceState::Alert:
        return QColor(0xff, 0x33, 0x33, 0x4b);
    case SurfaceState::Fault:
        return QColor(0x7e, 0x41, 0x48);
    case SurfaceState::Normal:
        break;
    }
    return QColor(Qt::transparent);
}

QColor cardBody(SurfaceState state)
{
    return state == SurfaceState::Normal ? QColor(0x46, 0x48, 0x52) : tint(state);
}

QColor captionBackground(Slot::CardType type, SurfaceState state)
{
    switch (type) {
    case Slot::InputCard:
        return QColor(0x22, 0x22, 0x22);
    case Slot::OutputCard:
    case Slot::MultiviewerCard:
        return QColor(0xcc, 0xcc, 0xcc);
    case Slot::NoCardType:
        break;
    }
    return cardBody(state);
}

QColor captionText(Slot::CardType type)
{
    return type == Slot::InputCard ? QColor(0xcc, 0xcc, 0xcc) : QColor(0x22, 0x22, 0x22);
}

} // namespace StateColours
