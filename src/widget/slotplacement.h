#ifndef SLOTPLACEMENT_H
#define SLOTPLACEMENT_H

#include <QJsonArray>

// Some cards report fewer connectors than their front panel has, or report
// them in an order that is not their place on the panel. The compact panel
// draws these cards' connectors at fixed positions: this rebuilds the
// reported "interfaces" array into the array the connector row draws. Unused
// positions are placeholders ("hide" 1) that keep their place but show
// nothing. Cards without such a rule get their array back unchanged. The
// rules both views share are ConnectorPlacement's; the 12G-SDI loop-out and
// the two-HDMI-two-DisplayPort audio card are the compact panel's own.
namespace SlotPlacement {

QJsonArray connectorRow(int cardModelId, const QJsonArray &reported);

} // namespace SlotPlacement

#endif
