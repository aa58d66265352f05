import QtQuick 2.12
import "qrc:/"

// One tab of the settings window: an icon above its label.
Item {
    id: root
    width: 118
    height: 122

    property int iconSize: 48
    property int fontPx: 22
    property alias icon: icon
    property alias label: label
    property alias touch: touch

    Image {
        id: icon
        width: root.iconSize
        height: root.iconSize
        anchors.horizontalCenter: root.horizontalCenter
        anchors.bottom: root.verticalCenter
        anchors.bottomMargin: 2
        sourceSize.width: root.iconSize
        sourceSize.height: root.iconSize
    }

    Text {
        id: label
        anchors.horizontalCenter: root.horizontalCenter
        anchors.top: root.verticalCenter
        anchors.topMargin: 8
        font.pixelSize: root.fontPx
        color: Theme.textDim
    }

    MouseArea {
        id: touch
        anchors.fill: parent
    }
}
