import QtQuick 2.12
import "qrc:/"

// One fibre of a sender card in the fibre-link panel: "OPT n" and the network
// ports behind its converter, each a blink pair on the panel's clock.
Item {
    id: row

    // The fibre's number and its ports' blink pairs (FiberLinkModel's
    // "number" and "ports").
    property int number: 1
    property var ports: []
    property QtObject blinkClock: null
    property int fontSize: 24
    property real labelWidth: 110

    Text {
        width: row.labelWidth
        height: row.height
        verticalAlignment: Text.AlignVCenter
        text: "OPT " + row.number
        color: Theme.textSoft
        font.pixelSize: row.fontSize
    }

    Row {
        x: row.labelWidth
        height: row.height
        Repeater {
            model: row.ports.length
            SenderPort {
                objectName: "linkPort" + index
                width: 16
                height: row.height
                blinkClock: row.blinkClock
                sources: row.ports[index]
            }
        }
    }
}
