import QtQuick 2.12
import "qrc:/controls"
import "qrc:/"

// Factory reset tab: what to keep, what "user data" means, and Apply.
Item {
    id: root
    width: 1056
    height: 500

    property int fontPx: 28
    property int noteFontPx: 22
    property int rowHeight: 60
    property int buttonMargin: 40

    property alias keepRadio: keepRadio
    property alias resetAllRadio: resetAllRadio
    property alias note: note
    property alias applyButton: applyButton

    Column {
        x: 120
        y: 20
        spacing: 30

        Row {
            spacing: 60
            MyRadioButton {
                id: keepRadio
                objectName: "keepUserDataRadio"
                height: root.rowHeight
            }
            MyRadioButton {
                id: resetAllRadio
                objectName: "resetAllRadio"
                height: root.rowHeight
            }
        }
        Text {
            id: note
            width: root.width - 240
            wrapMode: Text.WordWrap
            lineHeight: 1.3
            font.pixelSize: root.noteFontPx
            color: Theme.textDim
        }
    }

    HollowButton {
        id: applyButton
        objectName: "factoryApply"
        anchors.right: root.right
        anchors.bottom: root.bottom
        anchors.margins: root.buttonMargin
        buttonType: 1
    }
}
