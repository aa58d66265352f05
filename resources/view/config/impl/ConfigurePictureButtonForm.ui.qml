import QtQuick 2.12
import "qrc:/"

// A large picture button with its label below, as on the USB tab.
Rectangle {
    id: root
    width: 260
    height: 220
    radius: 8
    color: touch.pressed ? Theme.keyPressed : Theme.bg
    border.width: 2
    border.color: Theme.stroke

    property int iconSize: 96
    property int fontPx: 26
    property alias icon: icon
    property alias label: label
    property alias touch: touch

    Image {
        id: icon
        width: root.iconSize
        height: root.iconSize
        sourceSize.width: root.iconSize
        sourceSize.height: root.iconSize
        anchors.horizontalCenter: root.horizontalCenter
        anchors.bottom: root.verticalCenter
        anchors.bottomMargin: -10
    }
    Text {
        id: label
        anchors.horizontalCenter: root.horizontalCenter
        anchors.top: icon.bottom
        anchors.topMargin: 16
        font.pixelSize: root.fontPx
        color: Theme.textSoft
    }
    MouseArea {
        id: touch
        anchors.fill: parent
    }
}
