import QtQuick 2.12
import "qrc:/"

// A preset in the preset list; the current one is darker. It is the pane's
// only preset button: a preset is either the current one or not, and its
// colour says which, so a second, check-marked kind of preset button would
// have no state of its own to show and nothing would place it.
Rectangle {
    id: button
    width: 375
    height: 52
    radius: 4
    color: current ? Theme.bgDeep : (touch.pressed ? Theme.keyPressed : Theme.bg)
    border.width: current ? 2 : 0
    border.color: Theme.highlight

    property alias text: label.text
    property bool current: false
    property int fontPx: 24

    signal clicked()

    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: button.fontPx
        color: button.current ? Theme.text : Theme.textSoft
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
