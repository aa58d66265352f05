import QtQuick 2.12
import "qrc:/"

Item {
    id: form

    readonly property var res1280: ({
        "width": 140, "height": 60, "arrow": "qrc:/image/controls/icon_return.png", "arrowSize": 32, "fontSize": 24
    })
    readonly property var res1024: ({
        "width": 120, "height": 48, "arrow": "qrc:/image/1024x600/controls/icon_return.png", "arrowSize": 26,
        "fontSize": 20
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias label: label
    property alias mouseArea: mouseArea

    implicitWidth: res.width
    implicitHeight: res.height

    Row {
        id: content
        anchors.verticalCenter: form.verticalCenter
        spacing: 6
        opacity: mouseArea.pressed ? 0.5 : 1

        Image {
            anchors.verticalCenter: content.verticalCenter
            width: form.res.arrowSize
            height: form.res.arrowSize
            source: form.res.arrow
        }

        Text {
            id: label
            anchors.verticalCenter: content.verticalCenter
            color: Theme.text
            font.pixelSize: form.res.fontSize
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
    }
}
