import QtQuick 2.12
import "qrc:/"

// A notice: a dark veil over the whole screen and a centred box holding the
// panel's content. Notices fade in and out instead of sliding.
BaseFloatingPanel {
    id: notice

    default property alias content: box.data
    property alias box: box
    // The box's size unless the panel sets its own.
    property int boxWidth: sizes.res.boxWidth
    property int boxHeight: sizes.res.boxHeight

    // Held by id, which belongs to this file alone, so that a panel's own
    // res1280/res1024 do not replace these.
    QtObject {
        id: sizes
        readonly property var res1280: ({ "boxWidth": 516, "boxHeight": 301 })
        readonly property var res1024: ({ "boxWidth": 440, "boxHeight": 280 })
        readonly property var resolution: [res1280, res1024]
        readonly property var res: resolution[Locator.resolution]
    }

    fades: true

    Rectangle {
        anchors.fill: parent
        color: Theme.veil
    }

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: notice.boxWidth
        height: notice.boxHeight
        radius: 8
        color: Theme.panel
    }
}
