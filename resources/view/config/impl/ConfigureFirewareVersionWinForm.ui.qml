import QtQuick 2.12
import "qrc:/controls"
import "qrc:/"

// Firmware version pane: a tab box over lines of "name  version".
Item {
    id: root
    width: 1056
    height: 656

    readonly property var res1280: ({
        "fontPx": 28, "lineHeight": 56, "tabBoxTop": 40, "listTop": 150, "nameWidth": 500
    })
    readonly property var res1024: ({
        "fontPx": 21, "lineHeight": 44, "tabBoxTop": 24, "listTop": 100, "nameWidth": 380
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]
    // Whole lines only: a list cut through a line looks broken, not scrollable.
    property int visibleLines: 8

    property alias tabBox: tabBox
    property alias lines: lines

    ToggleButtonBox {
        id: tabBox
        objectName: "firmwareTabBox"
        anchors.horizontalCenter: root.horizontalCenter
        y: root.res.tabBoxTop
    }

    ListView {
        id: lines
        objectName: "firmwareLines"
        x: 0
        y: root.res.listTop
        width: root.width
        height: root.visibleLines * root.res.lineHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        delegate: Row {
            height: root.res.lineHeight
            Text {
                width: root.res.nameWidth
                height: root.res.lineHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.res.fontPx
                color: Theme.textSoft
                text: modelData.name
            }
            Text {
                height: root.res.lineHeight
                leftPadding: 12
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.res.fontPx
                color: Theme.textSoft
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
