import QtQuick 2.12
import "qrc:/"
import "impl"

// One button of a ToggleButtonBox. Only the outer buttons of a row are
// rounded, on their outer side: the rounded shape reaches past the clipped
// inner edges.
ToggleButtonForm {
    id: toggle

    property bool selected: false
    property bool first: false
    property bool last: false

    signal clicked()

    shape.x: first ? 0 : -res.radius
    shape.width: width + (first ? 0 : res.radius) + (last ? 0 : res.radius)
    shape.color: selected || mouseArea.pressed ? Theme.bgDeep : Theme.bg
    divider.visible: !first
    mouseArea.onClicked: toggle.clicked()
}
