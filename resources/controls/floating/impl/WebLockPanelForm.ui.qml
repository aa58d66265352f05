import QtQuick 2.12
import "qrc:/controls/floating/base"
import "qrc:/"

BaseNoticePanel {
    id: form

    readonly property var res1280: ({
        "margin": 24, "line1Y": 150, "line1Height": 46, "line1Size": 31, "line2Y": 200, "line2Height": 46,
        "line2Size": 22
    })
    readonly property var res1024: ({
        "margin": 20, "line1Y": 142, "line1Height": 31, "line1Size": 21, "line2Y": 187, "line2Height": 54,
        "line2Size": 21
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias line1: line1
    property alias line2: line2

    Image {
        id: lockIcon
        anchors.horizontalCenter: form.box.horizontalCenter
        anchors.verticalCenter: form.box.verticalCenter
        anchors.verticalCenterOffset: -50
        height: 36
        fillMode: Image.PreserveAspectFit
        source: "qrc:/image/WebLock/icon_locked.png"
    }

    Text {
        id: line1
        x: form.res.margin
        y: form.res.line1Y
        width: form.boxWidth - 2 * form.res.margin
        height: form.res.line1Height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: Theme.white
        font.pixelSize: form.res.line1Size
    }

    Text {
        id: line2
        x: form.res.margin
        y: form.res.line2Y
        width: form.boxWidth - 2 * form.res.margin
        height: form.res.line2Height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: Theme.white
        font.pixelSize: form.res.line2Size
    }
}
