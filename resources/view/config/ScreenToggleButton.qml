import QtQuick 2.12
import "qrc:/"

// A screen in the screen strip; the current one carries a bar and brighter text.
Rectangle {
    id: button
    width: 120
    height: 34
    color: touch.pressed ? Theme.keyPressed : Theme.bg

    property alias text: label.text
    property bool current: false
    property int fontPx: 20

    signal clicked()

    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: button.fontPx
        color: button.current ? Theme.text : Theme.textDim
    }
    Rectangle {
        anchors.left: button.left
        anchors.right: button.right
        anchors.bottom: button.bottom
        height: 3
        color: Theme.tabMark
        visible: button.current
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
