import QtQuick 2.12
import "qrc:/"

Rectangle {
    id: form

    readonly property var res1280: ({
        "width": 180, "height": 60, "fontSize": 22, "mark": "qrc:/image/controls/icon_corner_check.png", "markSize": 24
    })
    readonly property var res1024: ({
        "width": 148, "height": 50, "fontSize": 20, "mark": "qrc:/image/1024x600/controls/icon_corner_check.png",
        "markSize": 20
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias text: label.text
    property alias label: label
    property alias mark: mark
    property alias lightTop: lightTop
    property alias lightBottom: lightBottom
    property alias mouseArea: mouseArea

    implicitWidth: res.width
    implicitHeight: res.height
    radius: 4
    border.width: 1
    gradient: Gradient {
        GradientStop {
            id: lightTop
            position: 0
        }
        GradientStop {
            id: lightBottom
            position: 1
        }
    }

    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: Theme.white
        font.pixelSize: form.res.fontSize
    }

    Image {
        id: mark
        anchors.right: form.right
        anchors.bottom: form.bottom
        width: form.res.markSize
        height: form.res.markSize
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
    }
}
