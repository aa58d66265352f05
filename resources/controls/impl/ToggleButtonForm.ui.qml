import QtQuick 2.12
import "qrc:/"

Item {
    id: form

    readonly property var res1280: ({ "width": 160, "height": 60, "fontSize": 22, "radius": 30 })
    readonly property var res1024: ({ "width": 148, "height": 50, "fontSize": 21, "radius": 25 })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias text: label.text
    property alias shape: shape
    property alias divider: divider
    property alias mouseArea: mouseArea

    implicitWidth: res.width
    implicitHeight: res.height
    clip: true

    Rectangle {
        id: shape
        height: form.height
        radius: form.res.radius
        border.color: Theme.stroke
        border.width: 1
    }

    Rectangle {
        id: divider
        width: 1
        height: form.height
        color: Theme.stroke
    }

    Text {
        id: label
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: Theme.textSoft
        font.pixelSize: form.res.fontSize
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
    }
}
