import QtQuick 2.12
import "qrc:/"

// An on/off switch picture; the owner sets `checked` and reacts to clicked().
Image {
    id: switchButton

    property bool checked: false

    signal clicked()

    width: Locator.resolution === 0 ? 80 : 64
    height: Locator.resolution === 0 ? 40 : 32
    opacity: enabled ? 1 : 0.5
    source: Locator.resolution === 0
            ? (checked ? "qrc:/image/controls/switch_on.png" : "qrc:/image/controls/switch_off.png")
            : (checked ? "qrc:/image/1024x600/controls/switch_on.png" : "qrc:/image/1024x600/controls/switch_off.png")

    MouseArea {
        anchors.fill: parent
        onClicked: switchButton.clicked()
    }
}
