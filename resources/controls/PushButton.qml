import QtQuick 2.12
import "qrc:/"
import "impl"

// A selectable button: selected (`check`) it is dark blue with a corner mark,
// otherwise a translucent light one.
PushButtonForm {
    id: button

    property bool check: false

    signal clicked()

    opacity: mouseArea.pressed || !enabled ? 0.6 : 1
    border.color: check ? Theme.checkedBorder : Theme.uncheckedBorder
    lightTop.color: check ? Theme.checkedLight : Theme.glossTop
    lightBottom.color: check ? Theme.checkedLight : Theme.glossBottom
    mark.visible: check
    mark.source: check ? res.mark : ""
    mouseArea.onClicked: button.clicked()
}
