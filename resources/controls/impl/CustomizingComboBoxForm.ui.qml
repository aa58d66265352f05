import QtQuick 2.12
import "qrc:/"

Rectangle {
    id: form

    readonly property var res1280: ({
        "width": 240, "height": 56, "fontSize": 24, "arrow": "qrc:/image/controls/icon_dropdown.png", "arrowSize": 24
    })
    readonly property var res1024: ({
        "width": 190, "height": 44, "fontSize": 20, "arrow": "qrc:/image/1024x600/controls/icon_dropdown.png",
        "arrowSize": 20
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias display: display
    property alias arrow: arrow
    property alias mouseArea: mouseArea

    implicitWidth: res.width
    implicitHeight: res.height
    radius: 4
    color: Theme.bgDeep
    border.color: mouseArea.pressed ? Theme.highlight : Theme.stroke
    border.width: 2

    Text {
        id: display
        anchors.left: form.left
        anchors.leftMargin: 16
        anchors.right: arrow.left
        anchors.rightMargin: 8
        anchors.verticalCenter: form.verticalCenter
        elide: Text.ElideRight
        color: Theme.textSoft
        font.pixelSize: form.res.fontSize
    }

    Image {
        id: arrow
        anchors.right: form.right
        anchors.rightMargin: 14
        anchors.verticalCenter: form.verticalCenter
        width: form.res.arrowSize
        height: form.res.arrowSize
        source: form.res.arrow
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
    }
}
