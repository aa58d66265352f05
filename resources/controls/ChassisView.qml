import QtQuick 2.12
import DeviceStatus 1.0
import "qrc:/"

// The cards of one chassis, drawn from the device status document split per
// slot (StatusSlotModel). Each slot view binds to its own row's roles, which
// the model decides once per changed slot, so an update re-evaluates only
// what changed in the slots that changed, and a document that arrives every
// few seconds costs little on the 41-slot chassis. The slot views take the
// roles as their required properties, by name.
Item {
    id: chassisView

    property int slotCount: 0
    property var staticLabels: []
    // Top-left corner of each slot view and of each label, relative to the chassis.
    property var slotPositions: []
    property var labelPositions: []
    // The row of the family's per-size table for this panel size; its "slot"
    // entry is shared by every slot view of the chassis.
    property var geometry: ({})
    property QtObject blinkClock: null
    property alias strip: strip

    width: geometry.width
    height: geometry.height

    // The status document; its owner sizes it to slotCount rows.
    property StatusSlotModel slots: null

    Repeater {
        model: chassisView.slots
        SlotPanelView {
            objectName: "slot" + index
            x: index < chassisView.slotPositions.length ? chassisView.slotPositions[index][0] : 0
            y: index < chassisView.slotPositions.length ? chassisView.slotPositions[index][1] : 0
            geo: chassisView.geometry.slot
            blinkClock: chassisView.blinkClock
        }
    }

    SlotNumPanel {
        slots: chassisView.slots
        labels: chassisView.staticLabels
        positions: chassisView.labelPositions
        labelWidth: chassisView.geometry.labelWidth
        labelHeight: chassisView.geometry.labelHeight
        fontSize: chassisView.geometry.labelFontSize
    }

    ChassisStrip {
        id: strip
        y: chassisView.geometry.stripY
        width: chassisView.width
        slots: chassisView.slots
    }
}
