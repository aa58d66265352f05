import QtQuick 2.12
import "qrc:/"
import "impl"

// Digits, point and delete; each key emits key() with "0" to "9", "." or "back".
NumberKeyboardForm {
    id: keyboard

    signal key(string value)


    keys.delegate: Rectangle {
        id: keyCell

        width: keyboard.keyWidth
        height: keyboard.keyHeight
        color: keyArea.pressed ? Theme.keyPressed : Theme.bg
        border.color: Theme.stroke
        border.width: 1

        Text {
            anchors.centerIn: parent
            visible: modelData !== "back"
            text: modelData
            color: Theme.text
            font.pixelSize: keyboard.res.fontSize
        }

        Image {
            anchors.centerIn: parent
            visible: modelData === "back"
            width: keyboard.res.deleteSize
            height: keyboard.res.deleteSize
            source: modelData === "back" ? keyboard.res["delete"] : ""
        }

        MouseArea {
            id: keyArea
            anchors.fill: parent
            onClicked: keyboard.key(modelData)
        }
    }
}
