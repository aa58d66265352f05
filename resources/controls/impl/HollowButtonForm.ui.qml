import QtQuick 2.12
import "qrc:/"

Rectangle {
    id: form

    readonly property var res1280: ({ "width": 150, "height": 60, "fontSize": 24 })
    readonly property var res1024: ({ "width": 148, "height": 50, "fontSize": 21 })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias label: label
    property alias text: label.text
    property alias mouseArea: mouseArea

    implicitWidth: res.width
    implicitHeight: res.height
    radius: height / 2
    border.width: 2

    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: form.res.fontSize
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
    }
}
