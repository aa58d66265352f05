import QtQuick 2.12
import "qrc:/controls"
import "qrc:/controls/floating/base"
import "qrc:/"

BaseNoticePanel {
    id: form

    readonly property var res1280: ({
        "margin": 20, "line1Y": 30, "line1Height": 90, "line1Size": 31, "line2Y": 118, "line2Height": 70,
        "line2Size": 22, "buttonY": 211, "buttonWidth": 160, "buttonHeight": 60
    })
    readonly property var res1024: ({
        "margin": 24, "line1Y": 36, "line1Height": 80, "line1Size": 21, "line2Y": 116, "line2Height": 70,
        "line2Size": 18, "buttonY": 200, "buttonWidth": 148, "buttonHeight": 50
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias line1: line1
    property alias line2: line2
    property alias button: button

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

    HollowButton {
        id: button
        anchors.horizontalCenter: form.box.horizontalCenter
        y: form.res.buttonY
        width: form.res.buttonWidth
        height: form.res.buttonHeight
        buttonType: 1
    }
}
