import QtQuick 2.12
import DeviceStatus 1.0
import "qrc:/"

// The labels above (Wren: beside) the slots. Static per chassis, except those
// that follow the control card and the chassis variant (the status
// document's "label" role).
Item {
    id: panel

    property StatusSlotModel slots: null
    property var labels: []
    // Top-left corner of each label, relative to the chassis.
    property var positions: []
    property real labelWidth: 54
    property real labelHeight: 20
    property int fontSize: 16

    Repeater {
        model: panel.slots
        Text {
            readonly property bool placed: index < panel.labels.length && index < panel.positions.length
            objectName: "label" + index
            visible: placed
            x: placed ? panel.positions[index][0] : 0
            y: placed ? panel.positions[index][1] : 0
            width: panel.labelWidth
            height: panel.labelHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: "Arial"
            font.pixelSize: panel.fontSize
            color: Theme.caption
            text: model.label || (placed ? panel.labels[index] : "")
        }
    }
}
