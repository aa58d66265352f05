import QtQuick 2.12
import "qrc:/"

Item {
    id: form

    readonly property var res1280: ({ "ring": 48, "dot": 32, "fontSize": 28, "spacing": 16 })
    readonly property var res1024: ({ "ring": 36, "dot": 24, "fontSize": 21, "spacing": 12 })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias text: label.text
    property alias dot: dot
    property alias mouseArea: mouseArea

    implicitWidth: ring.width + res.spacing + label.implicitWidth
    implicitHeight: res.ring

    Rectangle {
        id: ring
        anchors.verticalCenter: form.verticalCenter
        width: form.res.ring
        height: form.res.ring
        radius: width / 2
        color: Theme.transparent
        border.color: Theme.highlight
        border.width: 2

        Rectangle {
            id: dot
            anchors.centerIn: parent
            width: form.res.dot
            height: form.res.dot
            radius: width / 2
        }
    }

    Text {
        id: label
        anchors.left: ring.right
        anchors.leftMargin: form.res.spacing
        anchors.right: form.right
        anchors.verticalCenter: form.verticalCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: Theme.textSoft
        font.pixelSize: form.res.fontSize
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
    }
}
