import QtQuick 2.12
import VideoItem 1.0
import "qrc:/view/base"

// Multiviewer preview window: the live picture in a frame, or the offline text.
BaseView {
    id: root

    property int frameX: 32
    property int frameY: 108
    property int frameWidth: 1216
    property int frameHeight: 660
    property int frameRadius: 5
    property int offlineFontPx: 29

    property alias video: video
    property alias offlineText: offlineText

    Rectangle {
        x: root.frameX
        y: root.frameY
        width: root.frameWidth
        height: root.frameHeight
        radius: root.frameRadius
        color: "#180c0c"
        border.width: 2
        border.color: "#4a5485"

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
            font.pixelSize: root.offlineFontPx
            color: "#ff0000"
        }
    }
}
