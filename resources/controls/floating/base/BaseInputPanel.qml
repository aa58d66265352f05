import QtQuick 2.12

// An input panel: a dark veil and a full-height sheet at the right edge
// holding the panel's content. It reloads from the control that opened it
// (its context) on every show, and slides out like every panel.
BaseFloatingPanel {
    id: input

    default property alias content: sheet.data
    property alias sheet: sheet
    property int sheetX: res_index === 0 ? 706 : 582
    property int sheetWidth: res_index === 0 ? 574 : 442

    Rectangle {
        anchors.fill: parent
        color: "#80000000"
    }

    Rectangle {
        id: sheet
        x: input.sheetX
        width: input.sheetWidth
        height: input.height
        color: "#292952"
    }
}
