import QtQuick 2.12
import "qrc:/"

Item {
    id: form

    readonly property var res1280: ({
        "arrow": "qrc:/image/controls/icon_return.png", "arrowSize": 32, "fontSize": 24, "spacing": 8
    })
    readonly property var res1024: ({
        "arrow": "qrc:/image/1024x600/controls/icon_return.png", "arrowSize": 26, "fontSize": 20, "spacing": 6
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias text: label.text
    property alias mouseArea: mouseArea

    Row {
        id: content
        anchors.verticalCenter: form.verticalCenter
        spacing: form.res.spacing
        opacity: mouseArea.pressed ? 0.5 : 1

        Image {
            id: arrow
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
