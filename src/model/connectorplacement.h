#ifndef CONNECTORPLACEMENT_H
#define CONNECTORPLACEMENT_H

#include <QJsonArray>

// Some cards report fewer connectors than their front panel has, or report
// them in an order that is not their place on the panel. Both views draw
// these cards' connectors at fixed positions: the functions here rebuild the
// reported "interfaces" array into the array a view draws. Unused positions
// are placeholders ("hide" 1, "functionType" 255, "iSignal" 0) that keep
// their place but show nothing. The document itself is never changed.
//
// The two views share the rules of the dual-4K, ST 2110, NDI and audio cards;
// each view keeps its own rules where they differ (touchRow here, the compact
// model's in SlotPlacement).
namespace ConnectorPlacement {

// Four placeholders, "interfaceId" 0 to 3, of one connector kind.
QJsonArray placeholders(int interfaceType);

// The audio card: four terminal blocks around a gap of two hidden positions
// of kind `gapType`, whatever the card reports.
QJsonArray audioBlocks(int gapType);

// Dual-4K cards: "interfaceId" 0 to position 0 when HDMI 2.0, else 1;
// "interfaceId" 1 to position 2 when HDMI 2.0, else 3.
QJsonArray dualFourK(const QJsonArray &reported);

// ST 2110 card: its fiber inputs 0 and 2 at their own positions.
QJsonArray st2110(const QJsonArray &reported);

// NDI card: its NDI input 0 at the first position.
QJsonArray ndi(const QJsonArray &reported);

// The touch UI's connector positions for a card (card ids on `cardBase`).
// Entries that are not objects are dropped first; cards without a rule keep
// the rest as reported.
QJsonArray touchRow(int cardModelId, int cardBase, const QJsonArray &reported);

} // namespace ConnectorPlacement

#endif
