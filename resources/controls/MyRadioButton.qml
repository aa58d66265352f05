import QtQuick 2.12
import "qrc:/"
import "impl"

// A round choice button with its label; the owner decides what is checked.
MyRadioButtonForm {
    id: radio

    property bool checked: false

    signal clicked()

    opacity: enabled ? 1 : 0.5
    dot.visible: checked
    dot.color: mouseArea.pressed ? Theme.bg : Theme.highlight
    mouseArea.onClicked: radio.clicked()
}
