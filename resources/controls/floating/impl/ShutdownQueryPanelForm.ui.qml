import QtQuick 2.12
import "qrc:/controls"
import "qrc:/controls/floating/base"
import "qrc:/"

BaseNoticePanel {
    id: form

    readonly property var res1280: ({
        "margin": 30, "titleY": 40, "titleHeight": 150, "titleSize": 30, "buttonsY": 211, "buttonSpacing": 40
    })
    readonly property var res1024: ({
        "margin": 24, "titleY": 36, "titleHeight": 140, "titleSize": 21, "buttonsY": 200, "buttonSpacing": 30
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias title: title
    property alias leftButton: leftButton
    property alias rightButton: rightButton

    Text {
        id: title
        x: form.res.margin
        y: form.res.titleY
        width: form.boxWidth - 2 * form.res.margin
        height: form.res.titleHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: Theme.white
        font.pixelSize: form.res.titleSize
    }

    Row {
        anchors.horizontalCenter: form.box.horizontalCenter
        y: form.res.buttonsY
        spacing: form.res.buttonSpacing

        HollowButton {
            id: leftButton
        }

        HollowButton {
            id: rightButton
            buttonType: 1
        }
    }
}
