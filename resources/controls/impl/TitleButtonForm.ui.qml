import QtQuick 2.12
import "qrc:/"

Item {
    id: form

    readonly property var res1280: ({ "fontSize": 28 })
    readonly property var res1024: ({ "fontSize": 22 })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias background: background
    property alias text: label.text
    property alias label: label
    property alias mouseArea: mouseArea

    implicitWidth: background.implicitWidth
    implicitHeight: background.implicitHeight

    Image {
        id: background
        anchors.fill: parent
    }

    Text {
        id: label
        anchors.centerIn: parent
        color: Theme.white
        font.pixelSize: form.res.fontSize
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
    }
}
