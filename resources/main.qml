import QtQuick 2.12
import QtQuick.Window 2.12

Window {
    id: root
    visible: true
    visibility: Window.FullScreen
    width: Screen.width
    height: Screen.height
    color: "#161E2E"

    Text {
        anchors.centerIn: parent
        text: "TARNIS"
        color: "#FFFFFF"
        font.pixelSize: 48
    }
}
