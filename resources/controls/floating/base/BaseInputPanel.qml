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
    property int sheetX: sizes.res.sheetX
    property int sheetWidth: sizes.res.sheetWidth

    // Held by id, which belongs to this file alone, so that a panel's own
    // res1280/res1024 do not replace these.
    QtObject {
        id: sizes
        readonly property var res1280: ({ "sheetX": 706, "sheetWidth": 574 })
        readonly property var res1024: ({ "sheetX": 582, "sheetWidth": 442 })
        readonly property var resolution: [res1280, res1024]
        readonly property var res: resolution[Locator.resolution]
    }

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
