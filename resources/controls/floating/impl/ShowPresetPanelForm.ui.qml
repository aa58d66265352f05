import QtQuick 2.12
import "qrc:/controls/floating/base"
import "qrc:/"

BaseNoticePanel {
    id: form

    readonly property var res1280: ({ "boxX": 370, "boxY": 47, "boxWidth": 350, "boxHeight": 70, "textSize": 28 })
    readonly property var res1024: ({ "boxX": 266, "boxY": 26, "boxWidth": 250, "boxHeight": 70, "textSize": 24 })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias message: message

    boxWidth: res.boxWidth
    boxHeight: res.boxHeight
    box.anchors.centerIn: undefined
    box.x: res.boxX
    box.y: res.boxY

    Text {
        id: message
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        color: Theme.white
        font.pixelSize: form.res.textSize
    }
}
