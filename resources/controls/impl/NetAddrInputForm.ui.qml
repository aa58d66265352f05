import QtQuick 2.12
import "qrc:/"

Rectangle {
    id: form

    readonly property var res1280: ({ "width": 300, "height": 56, "fontSize": 24 })
    readonly property var res1024: ({ "width": 240, "height": 44, "fontSize": 20 })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias display: display
    property alias mouseArea: mouseArea

    implicitWidth: res.width
    implicitHeight: res.height
    radius: 4
    color: Theme.bgDeep
    border.color: mouseArea.pressed ? Theme.highlight : Theme.stroke
    border.width: 2

    Text {
        id: display
        anchors.fill: parent
        anchors.leftMargin: 16
        verticalAlignment: Text.AlignVCenter
        color: Theme.textSoft
        font.pixelSize: form.res.fontSize
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
    }
}
