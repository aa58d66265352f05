import QtQuick 2.12
import "qrc:/controls"

// Firmware version pane: a tab box over lines of "name  version".
Item {
    id: root
    width: 1056
    height: 656

    property int fontPx: 28
    property int lineHeight: 56
    property int tabBoxTop: 40
    property int listTop: 150
    property int nameWidth: 500
    // Whole lines only: a list cut through a line looks broken, not scrollable.
    property int visibleLines: 8

    property alias tabBox: tabBox
    property alias lines: lines

    ToggleButtonBox {
        id: tabBox
        objectName: "firmwareTabBox"
        anchors.horizontalCenter: root.horizontalCenter
        y: root.tabBoxTop
    }

    ListView {
        id: lines
        objectName: "firmwareLines"
        x: 0
        y: root.listTop
        width: root.width
        height: root.visibleLines * root.lineHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        delegate: Row {
            height: root.lineHeight
            Text {
                width: root.nameWidth
                height: root.lineHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: "#e1e1e1"
                text: modelData.name
            }
            Text {
                height: root.lineHeight
                leftPadding: 12
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: "#e1e1e1"
                text: modelData.version
            }
        }
    }

    ScrollBar {
        id: linesScrollBar
        x: root.width - 40
        y: lines.y
        height: lines.height
        flickable: lines
    }
}
