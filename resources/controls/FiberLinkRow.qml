import QtQuick 2.12
import DeviceStatus 1.0
import "qrc:/"

// One fibre of a sender card in the fibre-link panel: "OPT n" and the network
// ports behind its converter, each a blink pair on the panel's clock.
Item {
    id: row

    // A "senderInterfaceStatus" entry: "id", "slaveStatus", "subsetStatus".
    property var entry: ({})
    property QtObject blinkClock: null
    property int fontSize: 24
    property real labelWidth: 110

    readonly property var ports: Array.isArray(entry.subsetStatus) ? entry.subsetStatus : []
    readonly property int slaveStatus: ComMethods.intOf(entry.slaveStatus, 0)

    Text {
        width: row.labelWidth
        height: row.height
        verticalAlignment: Text.AlignVCenter
        text: "OPT " + (ComMethods.intOf(row.entry.id, 0) + 1)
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
                sources: StatusRules.linkPortPictures(Locator.resolution, row.ports[index], row.slaveStatus)
            }
        }
    }
}
