import QtQuick 2.12
import "qrc:/"
import "impl"

// A picture button with a centred text; the picture dims while pressed.
TitleButtonForm {
    id: button

    property url backgroundImage: ""

    signal clicked()

    background.source: backgroundImage
    background.opacity: mouseArea.pressed ? 0.5 : 1
    mouseArea.onClicked: button.clicked()
}
