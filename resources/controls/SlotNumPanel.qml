import QtQuick 2.12
import "qrc:/"

// The labels above (Wren: beside) the slots. Static per chassis, except those
// that follow the control card and the chassis variant (ComMethods.getText).
Item {
    id: panel

    property var labels: []
    // Top-left corner of each label, relative to the chassis.
    property var positions: []
    property real labelWidth: 54
    property real labelHeight: 20
    property int fontSize: 16
    property int ctrlModelId: 0
    property int deviceType: 0

    Repeater {
        model: Math.min(panel.labels.length, panel.positions.length)
        Text {
            objectName: "label" + index
            x: panel.positions[index][0]
            y: panel.positions[index][1]
            width: panel.labelWidth
            height: panel.labelHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: "Arial"
            font.pixelSize: panel.fontSize
            color: Theme.caption
            text: ComMethods.getText({ modelId: panel.ctrlModelId, deviceType: panel.deviceType }, index)
                  || panel.labels[index]
        }
    }
}
