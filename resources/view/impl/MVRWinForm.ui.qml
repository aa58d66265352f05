import QtQuick 2.12
import VideoItem 1.0
import "qrc:/view/base"
import "qrc:/"

// Multiviewer preview window: the live picture in a frame, or the offline text.
BaseView {
    id: root

    readonly property var res1280: ({
        "frameX": 32, "frameY": 108, "frameWidth": 1216, "frameHeight": 660, "frameRadius": 5, "offlineFontPx": 29
    })
    readonly property var res1024: ({
        "frameX": 27, "frameY": 76, "frameWidth": 970, "frameHeight": 500, "frameRadius": 8, "offlineFontPx": 18
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias video: video
    property alias offlineText: offlineText

    Rectangle {
        x: root.res.frameX
        y: root.res.frameY
        width: root.res.frameWidth
        height: root.res.frameHeight
        radius: root.res.frameRadius
        color: Theme.previewBg
        border.width: 2
        border.color: Theme.stroke

        VideoItem {
            id: video
            objectName: "previewVideo"
            anchors.fill: parent
            anchors.margins: 2
            videoNo: 0
        }

        Text {
            id: offlineText
            objectName: "offlineText"
            anchors.centerIn: parent
            font.pixelSize: root.res.offlineFontPx
            color: Theme.offline
        }
    }
}
