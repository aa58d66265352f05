import QtQuick 2.12

Rectangle {
    id: form

    property int res_index: 0
    readonly property var res1280: ({ "width": 200, "height": 56, "fontSize": 24 })
    readonly property var res1024: ({ "width": 160, "height": 44, "fontSize": 20 })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[res_index]

    property alias display: display
    property alias mouseArea: mouseArea

    implicitWidth: res.width
    implicitHeight: res.height
    radius: 4
    color: "#1f1f3c"
    border.color: mouseArea.pressed ? "#0a8ef4" : "#4a5485"
    border.width: 2

    Text {
        id: display
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: "#e1e1e1"
        font.pixelSize: form.res.fontSize
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
    }
}
