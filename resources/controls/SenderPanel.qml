import QtQuick 2.12
import "qrc:/"
import "ConnectorPictures.js" as Pictures

// The ports of a double-width sender card: 16 network ports and 2 fibres, or
// 20 network ports. Even ports in one column (Wren: row), odd ones in the
// other; the fibres take the last line.
Item {
    id: panel

    // Per port "link<k>": 0 idle, 1 link, 2 copy, 3 copy and link in turn.
    property var listModel: ({})
    // Per fibre "link<k>": 0 no light, 1 light, 2 backup, 3 backup and light in turn.
    property var fiberModel: ({})
    property var slaveStatusModel: []
    // Card model id: chooses the layout.
    property int modelId: 0
    property string family: "kite"
    property QtObject blinkClock: null

    readonly property bool twentyPorts: modelId === ComMethods.mODELID_OUTPUT_TWOINONE20ETH
    readonly property int ethernetCount: twentyPorts ? 20 : 16
    readonly property int fiberCount: twentyPorts ? 0 : 2
    readonly property int lines: ethernetCount / 2 + (fiberCount > 0 ? 1 : 0)
    readonly property bool across: family === "wren"
    readonly property real cellWidth: across ? width / lines : width / 2
    readonly property real cellHeight: across ? height / 2 : height / lines

    function code(states, port) {
        return ComMethods.intOf(ComMethods.objectOf(states)["link" + port], 0)
    }

    Repeater {
        model: panel.ethernetCount
        SenderPort {
            readonly property int line: Math.floor(index / 2)
            objectName: "port" + index
            x: panel.across ? line * panel.cellWidth : (index % 2) * panel.cellWidth
            y: panel.across ? (index % 2) * panel.cellHeight : line * panel.cellHeight
            width: panel.cellWidth
            height: panel.cellHeight
            blinkClock: panel.blinkClock
            sources: Pictures.senderEthernet(panel.family, Locator.res, index, panel.code(panel.listModel, index))
        }
    }

    Repeater {
        model: panel.fiberCount
        SenderPort {
            objectName: "fiber" + index
            readonly property var entry: ComMethods.objectOf(Array.isArray(panel.slaveStatusModel)
                                                             ? panel.slaveStatusModel[16 + index] : undefined)
            x: panel.across ? (panel.lines - 1) * panel.cellWidth : index * panel.cellWidth
            y: panel.across ? index * panel.cellHeight : (panel.lines - 1) * panel.cellHeight
            width: panel.cellWidth
            height: panel.cellHeight
            blinkClock: panel.blinkClock
            sources: Pictures.senderFiber(panel.family, Locator.res, index,
                                          panel.code(panel.fiberModel, index), ComMethods.intOf(entry.slaveStatus, 0))
        }
    }
}
