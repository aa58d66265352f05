import QtQuick 2.12
import "qrc:/controls"
import "qrc:/controls/floating/base"
import "qrc:/"

BaseInputPanel {
    id: form

    readonly property var res1280: ({
        "headingY": 60, "headingSize": 28, "bytesY": 140, "byteWidth": 100, "byteHeight": 60, "byteSize": 30,
        "dotWidth": 24, "keyboardY": 240, "buttonsY": 676, "buttonSpacing": 40,
        "tipX": -212, "tipY": 396, "tipWidth": 230, "tipHeight": 58, "tipSize": 26
    })
    readonly property var res1024: ({
        "headingY": 36, "headingSize": 24, "bytesY": 96, "byteWidth": 80, "byteHeight": 48, "byteSize": 24,
        "dotWidth": 20, "keyboardY": 170, "buttonsY": 515, "buttonSpacing": 30,
        "tipX": -150, "tipY": 276, "tipWidth": 160, "tipHeight": 48, "tipSize": 21
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias heading: heading
    property alias byteBoxes: byteBoxes
    property alias keyboard: keyboard
    property alias cancelButton: cancelButton
    property alias okButton: okButton
    property alias tip: tip
    property alias tipText: tipText

    Text {
        id: heading
        y: form.res.headingY
        width: form.sheet.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        font.pixelSize: form.res.headingSize
    }

    Row {
        anchors.horizontalCenter: form.sheet.horizontalCenter
        y: form.res.bytesY

        Repeater {
            id: byteBoxes
            model: 4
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

    Rectangle {
        id: tip
        x: form.res.tipX
        y: form.res.tipY
        width: form.res.tipWidth
        height: form.res.tipHeight
        radius: 6
        color: Theme.tipFill
        border.color: Theme.stroke
        visible: false

        Text {
            id: tipText
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            color: Theme.text
            font.pixelSize: form.res.tipSize
        }
    }
}
