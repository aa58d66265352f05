import QtQuick 2.12

// The ports of a double-width sender card: 16 network ports and 2 fibres, or
// 20 network ports. Even ports in one column (Wren: row), odd ones in the
// other; the fibres take the last line. Each port's pictures come decided
// (the slot model's "senderPorts" and "senderFibers" roles).
Item {
    id: panel

    // Per port and per fibre: "main" and "backup", the halves of a blink pair.
    property var ports: []
    property var fibers: []
    // Even and odd ports in two rows (Wren) rather than two columns.
    property bool across: false
    property QtObject blinkClock: null

    // A list that shrinks drops a port only after it has gone.
    readonly property var noPicture: ({ main: "", backup: "" })
    readonly property int ethernetCount: Array.isArray(ports) ? ports.length : 0
    readonly property int fiberCount: Array.isArray(fibers) ? fibers.length : 0
    readonly property int lines: Math.ceil(ethernetCount / 2) + (fiberCount > 0 ? 1 : 0)
    readonly property real cellWidth: across ? width / Math.max(lines, 1) : width / 2
    readonly property real cellHeight: across ? height / 2 : height / Math.max(lines, 1)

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
            sources: panel.ports[index] || panel.noPicture
        }
    }

    Repeater {
        model: panel.fiberCount
        SenderPort {
            objectName: "fiber" + index
            x: panel.across ? (panel.lines - 1) * panel.cellWidth : index * panel.cellWidth
            y: panel.across ? index * panel.cellHeight : (panel.lines - 1) * panel.cellHeight
            width: panel.cellWidth
            height: panel.cellHeight
            blinkClock: panel.blinkClock
            sources: panel.fibers[index] || panel.noPicture
        }
    }
}
