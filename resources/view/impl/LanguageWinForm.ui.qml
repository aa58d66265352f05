import QtQuick 2.12
import "qrc:/view/base"

// Language window: one radio button per offered language, in a row.
BaseView {
    id: root

    property int rowLeft: 300
    property int rowRight: 200
    property int rowHeight: 48
    property int rowSpacing: 50

    property alias languages: languages

    ListView {
        id: languages
        objectName: "languageRow"
        x: root.rowLeft
        width: root.width - root.rowLeft - root.rowRight
        height: root.rowHeight
        anchors.verticalCenter: root.verticalCenter
        orientation: ListView.Horizontal
        spacing: root.rowSpacing
        interactive: false
    }
}
