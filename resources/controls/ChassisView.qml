import QtQuick 2.12
import DeviceStatus 1.0
import "qrc:/"

// The cards of one chassis, drawn from the device status document split per
// slot (StatusSlotModel). Each slot view binds to its own row, so an update
// re-evaluates only the slots whose object changed, and a document that
// arrives every few seconds costs little on the 41-slot chassis.
Item {
    id: chassis

    // Chassis family as its controller constant (ComMethods.mODELID_CTRLCARD_*).
    property int deviceModelId: 0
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
    readonly property var header: slots !== null ? slots.header : ({})
    readonly property int ctrlModelId: ComMethods.intOf(header.modelId, 0)
    readonly property int deviceType: ComMethods.intOf(header.deviceType, 0)

    Repeater {
        model: chassis.slots
        SlotPanelView {
            objectName: "slot" + index
            slotModel: ComMethods.normaliseSlot(chassis.ctrlModelId, model.slot, index)
            x: index < chassis.slotPositions.length ? chassis.slotPositions[index][0] : 0
            y: index < chassis.slotPositions.length ? chassis.slotPositions[index][1] : 0
            deviceModelId: chassis.deviceModelId
            geo: chassis.geometry.slot
            blinkClock: chassis.blinkClock
        }
    }

    SlotNumPanel {
        labels: chassis.staticLabels
        positions: chassis.labelPositions
        labelWidth: chassis.geometry.labelWidth
        labelHeight: chassis.geometry.labelHeight
        fontSize: chassis.geometry.labelFontSize
        ctrlModelId: chassis.ctrlModelId
        deviceType: chassis.deviceType
    }

    ChassisStrip {
        id: strip
        y: chassis.geometry.stripY
        document: chassis.header
        width: chassis.width
        family: ComMethods.familyOf(chassis.deviceModelId)
    }
}
