import QtQuick 2.12
import "../"

// The cards of one chassis, drawn from the device status document. Each slot
// keeps the JSON text it last drew; an update redraws only the slots whose
// text changed, so a document that arrives every few seconds costs little on
// the 41-slot chassis.
Item {
    id: chassis

    // Chassis family as its controller constant (ComMethods.mODELID_CTRLCARD_*).
    property int deviceModelId: 0
    property int slotCount: 0
    property var staticLabels: []
    // Top-left corner of each slot view and of each label, relative to the chassis.
    property var slotPositions: []
    property var labelPositions: []
    property real labelWidth: 54
    property real labelHeight: 20
    property int labelFontSize: 16
    property int res_index: 0
    property QtObject blinkClock: null
    property alias strip: strip

    // The device status document; every new document refreshes the slots.
    property var document: ({})
    property int ctrlModelId: 0
    property int deviceType: 0
    property var drawnText: []
    property string drawnStrip: ""

    function refresh() {
        var doc = ComMethods.objectOf(document)
        var list = Array.isArray(doc.slotList) ? doc.slotList : []
        ctrlModelId = ComMethods.intOf(doc.modelId, 0)
        deviceType = ComMethods.intOf(doc.deviceType, 0)
        // The strip reads four keys; it is given a new document only when
        // one of them changed.
        var stripText = JSON.stringify([doc.status, doc.genlock, doc.usbStatus, doc.powerList])
        if (stripText !== drawnStrip) {
            drawnStrip = stripText
            strip.document = doc
        }
        for (var i = 0; i < slots.count; ++i) {
            var text = i < list.length ? JSON.stringify(list[i]) : ""
            if (text === drawnText[i]) {
                console.debug(ComMethods.devviewLog, "slotArray = slotList", i, "is")
                continue
            }
            drawnText[i] = text
            slots.itemAt(i).slotModel = ComMethods.getSlotViewModel(ctrlModelId, list, i)
        }
    }

    Repeater {
        id: slots
        model: chassis.slotCount
        SlotPanelView {
            objectName: "slot" + index
            x: index < chassis.slotPositions.length ? chassis.slotPositions[index][0] : 0
            y: index < chassis.slotPositions.length ? chassis.slotPositions[index][1] : 0
            deviceModelId: chassis.deviceModelId
            res_index: chassis.res_index
            blinkClock: chassis.blinkClock
        }
    }

    SlotNumPanel {
        labels: chassis.staticLabels
        positions: chassis.labelPositions
        labelWidth: chassis.labelWidth
        labelHeight: chassis.labelHeight
        fontSize: chassis.labelFontSize
        ctrlModelId: chassis.ctrlModelId
        deviceType: chassis.deviceType
    }

    ChassisStrip {
        id: strip
        width: chassis.width
        family: ComMethods.familyOf(chassis.deviceModelId)
        res_index: chassis.res_index
    }

    Component.onCompleted: {
        var texts = []
        for (var i = 0; i < slotCount; ++i)
            texts.push(JSON.stringify(ComMethods.neutralSlot(i)))
        drawnText = texts
        refresh()
    }
    onDocumentChanged: refresh()
}
