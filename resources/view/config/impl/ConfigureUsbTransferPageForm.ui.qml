import QtQuick 2.12
import "qrc:/view/config"

// USB tab: import and export buttons, then the archives or disks found.
Item {
    id: root
    width: 1056
    height: 500

    property int fontPx: 28
    property int rowHeight: 60
    property int buttonMargin: 40
    property int pictureWidth: 260
    property int pictureHeight: 220
    property int pictureIconSize: 96
    property string imagePath: "qrc:/image/config_page/"

    property alias firstPage: firstPage
    property alias importButton: importButton
    property alias exportButton: exportButton
    property alias choices: choices

    Row {
        id: firstPage
        anchors.centerIn: parent
        spacing: root.pictureWidth / 3

        ConfigurePictureButton {
            id: importButton
            objectName: "importButton"
            width: root.pictureWidth
            height: root.pictureHeight
            iconSize: root.pictureIconSize
            fontPx: root.fontPx - 2
            icon.source: root.imagePath + "usb_import.png"
        }
        ConfigurePictureButton {
            id: exportButton
            objectName: "exportButton"
            width: root.pictureWidth
            height: root.pictureHeight
            iconSize: root.pictureIconSize
            fontPx: root.fontPx - 2
            icon.source: root.imagePath + "usb_export.png"
        }
    }

    ConfigureChoiceList {
        id: choices
        objectName: "transferList"
        anchors.fill: parent
        fontPx: root.fontPx
        rowHeight: root.rowHeight
        buttonMargin: root.buttonMargin
    }
}
