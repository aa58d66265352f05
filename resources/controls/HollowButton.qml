import QtQuick 2.12
import "qrc:/"
import "impl"

// A pill button: type 0 outlined, type 1 the accent (filled) button.
HollowButtonForm {
    id: button

    property int buttonType: 0
    readonly property bool accent: buttonType === 1

    signal clicked()

    opacity: enabled ? 1 : 0.5
    color: accent ? (mouseArea.pressed ? Theme.highlightPressed : Theme.highlight) : Theme.transparent
    border.color: accent ? color : (mouseArea.pressed ? Theme.pressed : Theme.highlight)
    label.color: accent ? Theme.white : border.color
    mouseArea.onClicked: button.clicked()
}
