#ifndef SLOTDRAWING_H
#define SLOTDRAWING_H

#include "devicestatus.h"
#include "panelsize.h"

#include <QColor>
#include <QJsonValue>
#include <QString>
#include <QVariantList>

// Everything the touch UI's device view draws for one slot, decided once from
// the slot object: the caption, the colours, the card's marks, and the
// picture of every connector and sender-card port. A delegate only shows it.
//
// Card marks are file names in the chassis' card and title folders of its
// panel size (empty: no mark); connector and port pictures are whole "qrc:"
// URLs for the panel size given (ConnectorPictures).
struct SlotDrawing
{
    DeviceStatus::Slot::CardType cardType = DeviceStatus::Slot::NoCardType;
    QColor titleColor;
    QColor titleTextColor;
    QColor listColor;
    QColor senderColor;

    QString titlePicture;
    QString audioBadge;
    // The ST 2110 card's load state; it turns while the card loads.
    QString statusIcon;
    bool statusIconTurns = false;
    // Copy marks of an output card. A card with one copy output shows its
    // mark at the third copy position.
    QString copyMark1;
    QString copyMark2;
    bool singleCopyMark = false;
    // The fiber output card's two mode marks (copy or backup).
    QString modeMark;

    // A double-width sender card covers this slot and its neighbour.
    bool sender = false;
    bool opensFiberLinks = false;

    // One entry per connector position: "picture" and "blinkPicture" (equal
    // unless it blinks; empty for a hidden position or a connector without a
    // picture), "audioBadge" (empty: none) and "interfaceId".
    QVariantList connectors;
    // Sender cards: one entry per network port and per fiber, each "main" and
    // "backup", the halves of a blink pair.
    QVariantList senderPorts;
    QVariantList senderFibers;

    // `slot` is the document's entry at `slotIndex` (the neutral slot where
    // it is not an object); the card ids follow the controller's series.
    static SlotDrawing of(const QJsonValue &slot, int slotIndex, int controllerModelId,
                          DeviceStatus::Chassis::Size chassis, PanelSize::Size size);
};

#endif
