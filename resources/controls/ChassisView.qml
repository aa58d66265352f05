import QtQuick 2.12
import DeviceStatus 1.0
import "qrc:/"

// The cards of one chassis, drawn from the device status document split per
// slot (StatusSlotModel). Each slot view binds to its own row's roles, which
// the model decides once per changed slot, so an update re-evaluates only
// what changed in the slots that changed, and a document that arrives every
// few seconds costs little on the 41-slot chassis.
Item {
    id: chassis

    // The chassis drawn (Chassis.U9, U5 or U15); its owner hands it to the
    // status document with the slot count.
    property int chassisSize: Chassis.U9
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
        model: chassis.slots
        SlotPanelView {
            objectName: "slot" + index
            x: index < chassis.slotPositions.length ? chassis.slotPositions[index][0] : 0
            y: index < chassis.slotPositions.length ? chassis.slotPositions[index][1] : 0
            geo: chassis.geometry.slot
            blinkClock: chassis.blinkClock
            slotModel: model.slot
            family: model.family
            across: model.across
            columnSpan: model.columnSpan
            rowSpan: model.rowSpan
            cardType: model.cardType
            titleColor: model.titleColor
            titleTextColor: model.titleTextColor
            listColor: model.listColor
            senderColor: model.senderColor
            titleImage: model.titlePicture
            audioBadgeImage: model.audioBadge
            statusIconImage: model.statusIcon
            statusIconTurns: model.statusIconTurns
            copyMark1Image: model.copyMark1
            copyMark2Image: model.copyMark2
            singleCopyMark: model.singleCopyMark
            modeMarkImage: model.modeMark
            isSender: model.sender
            opensFiberLinks: model.opensFiberLinks
            connectors: model.connectors
            ports: model.senderPorts
            fibers: model.senderFibers
        }
    }

    SlotNumPanel {
        slots: chassis.slots
        labels: chassis.staticLabels
        positions: chassis.labelPositions
        labelWidth: chassis.geometry.labelWidth
        labelHeight: chassis.geometry.labelHeight
        fontSize: chassis.geometry.labelFontSize
    }

    ChassisStrip {
        id: strip
        y: chassis.geometry.stripY
        width: chassis.width
        slots: chassis.slots
    }
}
