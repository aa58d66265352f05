import QtQuick 2.12
import "qrc:/controls"
import "qrc:/"

// A titled list of radio buttons with Cancel and OK below: the second page of
// the upgrade and USB tabs.
Item {
    id: root
    width: 1056
    height: 500

    property int fontPx: 28
    property int rowHeight: 60
    // Long file names get the whole pane before they are elided.
    property int listWidth: root.width - entries.x - root.buttonMargin
    property int buttonMargin: 40

    property alias title: title
    property alias entries: entries
    property alias cancelButton: cancelButton
    property alias okButton: okButton

    Text {
        id: title
        x: 80
        y: 0
        height: root.rowHeight
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: root.fontPx
        color: Theme.textSoft
    }

    ListView {
        id: entries
        objectName: "choiceEntries"
        x: 120
        y: root.rowHeight
        width: root.listWidth
        height: root.height - root.rowHeight * 3
        clip: true
        boundsBehavior: Flickable.StopAtBounds
    }

    Row {
        anchors.right: root.right
        anchors.bottom: root.bottom
        anchors.margins: root.buttonMargin
        spacing: root.buttonMargin / 2

        HollowButton {
            id: cancelButton
            objectName: "choiceCancel"
            buttonType: 0
        }
        HollowButton {
            id: okButton
            objectName: "choiceOk"
            buttonType: 1
        }
    }
}
