import QtQuick 2.12
import "qrc:/controls"
import "qrc:/view/config"

// Firmware upgrade tab: the Update button, then the packages found.
Item {
    id: root
    width: 1056
    height: 500

    property int fontPx: 28
    property int rowHeight: 60
    property int buttonMargin: 40

    property alias updateButton: updateButton
    property alias packages: packages

    HollowButton {
        id: updateButton
        objectName: "updateButton"
        anchors.centerIn: parent
        buttonType: 1
    }

    ConfigureChoiceList {
        id: packages
        objectName: "packageList"
        anchors.fill: parent
        fontPx: root.fontPx
        rowHeight: root.rowHeight
        buttonMargin: root.buttonMargin
    }

    Timer {
        id: countdown
        objectName: "restartCountdown"
        interval: 1000
        repeat: true
    }
    property alias countdown: countdown
}
