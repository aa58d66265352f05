import QtQuick 2.12

// A picture button with a pressed picture; with `toggle` it keeps showing the
// pressed picture (a selected tab).
Image {
    id: button

    property url pressedImg: ""
    property url releaseImg: ""
    property bool toggle: false

    signal clicked()

    source: toggle || area.pressed ? pressedImg : releaseImg

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
