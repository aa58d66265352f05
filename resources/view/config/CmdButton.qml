import QtQuick 2.12
import "qrc:/"

// A stored command; pressing it plays the command.
Rectangle {
    id: button
    width: 230
    height: 64
    radius: 6
    color: touch.pressed ? Theme.keyPressed : Theme.bg
    border.width: 2
    border.color: Theme.stroke

    property alias text: label.text
    property int fontPx: 24

    signal clicked()

    Text {
        id: label
        anchors.fill: parent
        anchors.margins: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: button.fontPx
        color: Theme.textSoft
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
