import QtQuick 2.12
import "qrc:/"

// An on/off switch picture; the owner sets `checked` and reacts to clicked().
Image {
    id: switchButton

    property bool checked: false

    signal clicked()

    readonly property var res1280: ({ "width": 80, "height": 40, "pictures": "qrc:/image/controls/" })
    readonly property var res1024: ({ "width": 64, "height": 32, "pictures": "qrc:/image/1024x600/controls/" })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    width: res.width
    height: res.height
    opacity: enabled ? 1 : 0.5
    source: res.pictures + (checked ? "switch_on.png" : "switch_off.png")

    MouseArea {
        anchors.fill: parent
        onClicked: switchButton.clicked()
    }
}
