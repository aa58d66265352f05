import QtQuick 2.12

// A notice: a dark veil over the whole screen and a centred box holding the
// panel's content. Notices fade in and out instead of sliding.
BaseFloatingPanel {
    id: notice

    default property alias content: box.data
    property alias box: box
    property int boxWidth: res_index === 0 ? 516 : 440
    property int boxHeight: res_index === 0 ? 301 : 280

    fades: true

    Rectangle {
        anchors.fill: parent
        color: "#80000000"
    }

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: notice.boxWidth
        height: notice.boxHeight
        radius: 8
        color: "#2f2e5c"
    }
}
