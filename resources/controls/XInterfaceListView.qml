import QtQuick 2.12

// The connectors of one card, one cell each: stacked on upright chassis,
// side by side on Wren. Each connector's pictures come decided (the slot
// model's "connectors" role); a new list re-evaluates the cells, and only a
// change of the count creates them again.
Item {
    id: list

    // Per position: "picture", "blinkPicture", "audioBadge", "interfaceId".
    property var connectors: []
    property bool across: false
    property QtObject blinkClock: null

    readonly property int count: Array.isArray(connectors) ? connectors.length : 0
    readonly property real cellWidth: across && count > 0 ? width / count : width
    readonly property real cellHeight: !across && count > 0 ? height / count : height

    Repeater {
        model: list.count
        XInterfaceView {
            objectName: "connector" + index
            // A list that shrinks drops this cell only after it has gone.
            readonly property var connector: list.connectors[index]
                                             || ({ picture: "", blinkPicture: "", audioBadge: "", interfaceId: index })
            x: list.across ? index * list.cellWidth : 0
            y: list.across ? 0 : index * list.cellHeight
            width: list.cellWidth
            height: list.cellHeight
            mainPicture: connector.picture
            blinkPicture: connector.blinkPicture
            audioPicture: connector.audioBadge
            interfaceId: connector.interfaceId
            across: list.across
            blinkClock: list.blinkClock
        }
    }
}
