import QtQuick 2.12
import "qrc:/"

// A notice: a dark veil over the whole screen and a centred box holding the
// panel's content. Notices fade in and out instead of sliding.
BaseFloatingPanel {
    id: notice

    default property alias content: box.data
    property alias box: box
    // The box's size unless the panel sets its own.
    readonly property var notice1280: ({ "boxWidth": 516, "boxHeight": 301 })
    readonly property var notice1024: ({ "boxWidth": 440, "boxHeight": 280 })
    readonly property var noticeResolution: [notice1280, notice1024]
    property int boxWidth: noticeResolution[res_index].boxWidth
    property int boxHeight: noticeResolution[res_index].boxHeight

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
