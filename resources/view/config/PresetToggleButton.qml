import QtQuick 2.12

// A preset in the preset list; the current one is darker. It is the pane's
// only preset button: a preset is either the current one or not, and its
// colour says which, so a second, check-marked kind of preset button would
// have no state of its own to show and nothing would place it.
Rectangle {
    id: button
    width: 375
    height: 52
    radius: 4
    color: current ? "#1f1f3c" : (touch.pressed ? "#213963" : "#292952")
    border.width: current ? 2 : 0
    border.color: "#0a8ef4"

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
        color: button.current ? "#fdfdfd" : "#e1e1e1"
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
