import QtQuick 2.12
import "qrc:/"

// An input panel: a dark veil and a full-height sheet at the right edge
// holding the panel's content. It reloads from the control that opened it
// (its context) on every show, and slides out like every panel.
BaseFloatingPanel {
    id: input

    default property alias content: sheet.data
    property alias sheet: sheet
    // The sheet's place unless the panel sets its own.
    readonly property var sheet1280: ({ "sheetX": 706, "sheetWidth": 574 })
    readonly property var sheet1024: ({ "sheetX": 582, "sheetWidth": 442 })
    readonly property var sheetResolution: [sheet1280, sheet1024]
    property int sheetX: sheetResolution[res_index].sheetX
    property int sheetWidth: sheetResolution[res_index].sheetWidth

    Rectangle {
        anchors.fill: parent
        color: Theme.veil
    }

    Rectangle {
        id: sheet
        x: input.sheetX
        width: input.sheetWidth
        height: input.height
        color: Theme.bg
    }
}
