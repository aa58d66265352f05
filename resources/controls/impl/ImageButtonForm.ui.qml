import QtQuick 2.12
import "qrc:/"

Item {
    id: form

    readonly property var res1280: ({ "iconSize": 64, "fontSize": 22, "spacing": 10 })
    readonly property var res1024: ({ "iconSize": 48, "fontSize": 18, "spacing": 8 })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias icon: icon
    property alias text: label.text
    property alias label: label
    property alias content: content
    property alias mouseArea: mouseArea

    implicitWidth: Math.max(icon.width, label.implicitWidth)
    implicitHeight: content.implicitHeight

    Column {
        id: content
        anchors.centerIn: parent
        spacing: form.res.spacing

        Image {
            id: icon
            anchors.horizontalCenter: content.horizontalCenter
            width: form.res.iconSize
            height: form.res.iconSize
        }

        Text {
            id: label
            anchors.horizontalCenter: content.horizontalCenter
            color: Theme.textSoft
            font.pixelSize: form.res.fontSize
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
    }
}
