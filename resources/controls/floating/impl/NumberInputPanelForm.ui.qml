import QtQuick 2.12
import "qrc:/controls"
import "qrc:/controls/floating/base"
import "qrc:/"

BaseInputPanel {
    id: form

    readonly property var res1280: ({
        "sheetX": 686, "sheetWidth": 592, "headingY": 60, "headingSize": 28, "limitY": 112, "limitSize": 20, "numberY": 150, "numberWidth": 360,
        "numberHeight": 64, "numberSize": 40, "unitSize": 24, "keyboardY": 250, "buttonsY": 676,
        "buttonSpacing": 40
    })
    readonly property var res1024: ({
        "sheetX": 582, "sheetWidth": 442, "headingY": 36, "headingSize": 24, "limitY": 80, "limitSize": 18, "numberY": 106, "numberWidth": 280,
        "numberHeight": 50, "numberSize": 32, "unitSize": 21, "keyboardY": 176, "buttonsY": 515,
        "buttonSpacing": 30
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias heading: heading
    property alias limitText: limitText
    property alias number: number
    property alias unitText: unitText
    property alias keyboard: keyboard
    property alias cancelButton: cancelButton
    property alias okButton: okButton

    sheetX: res.sheetX
    sheetWidth: res.sheetWidth

    Text {
        id: heading
        y: form.res.headingY
        width: form.sheet.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        font.pixelSize: form.res.headingSize
    }

    Text {
        id: limitText
        y: form.res.limitY
        width: form.sheet.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textDim
        font.pixelSize: form.res.limitSize
    }

    Item {
        id: numberLine
        anchors.horizontalCenter: form.sheet.horizontalCenter
        y: form.res.numberY
        width: form.res.numberWidth
        height: form.res.numberHeight

        Text {
            id: number
            anchors.left: numberLine.left
            anchors.right: unitText.left
            anchors.rightMargin: 8
            height: numberLine.height - 4
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.text
            font.pixelSize: form.res.numberSize
        }

        Text {
            id: unitText
            anchors.right: numberLine.right
            anchors.verticalCenter: number.verticalCenter
            color: Theme.textDim
            font.pixelSize: form.res.unitSize
        }

        Rectangle {
            anchors.bottom: numberLine.bottom
            width: numberLine.width
            height: 4
            color: Theme.highlight
        }
    }

    NumberKeyboard {
        id: keyboard
        anchors.horizontalCenter: form.sheet.horizontalCenter
        y: form.res.keyboardY
    }

    Row {
        anchors.horizontalCenter: form.sheet.horizontalCenter
        y: form.res.buttonsY
        spacing: form.res.buttonSpacing

        HollowButton {
            id: cancelButton
        }

        HollowButton {
            id: okButton
            buttonType: 1
        }
    }
}
