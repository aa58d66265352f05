import QtQuick 2.12
import "qrc:/"
import "impl"

// A picture above a text; dims while pressed.
ImageButtonForm {
    id: button

    property url source: ""

    signal clicked()

    icon.source: source
    content.opacity: mouseArea.pressed || !enabled ? 0.5 : 1
    mouseArea.onClicked: button.clicked()
}
