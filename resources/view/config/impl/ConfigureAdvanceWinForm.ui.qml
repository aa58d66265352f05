import QtQuick 2.12
import "qrc:/controls"
import "qrc:/view/config"

// Advanced pane: a tab box over the general, factory reset, upgrade and USB tabs.
Item {
    id: root
    width: 1056
    height: 656

    property int fontPx: 28
    property int smallFontPx: 22
    property int markFontPx: 20
    property int rowHeight: 60
    property int rowSpacing: 50
    property int tabBoxTop: 40
    property int pageTop: 150
    property int labelWidth: 330
    property int valueWidth: 110
    property int sliderWidth: 390
    property int lcdButtonWidth: 100
    property int lcdButtonHeight: 56
    property int buttonMargin: 40
    property int pictureWidth: 260
    property int pictureHeight: 220
    property int pictureIconSize: 96
    property string imagePath: "qrc:/image/config_page/"

    property alias tabBox: tabBox
    property alias generalPage: generalPage
    property alias factoryPage: factoryPage
    property alias upgradePage: upgradePage
    property alias usbPage: usbPage

    ToggleButtonBox {
        id: tabBox
        objectName: "advanceTabBox"
        anchors.horizontalCenter: root.horizontalCenter
        y: root.tabBoxTop
    }

    Item {
        x: 0
        y: root.pageTop
        width: root.width
        height: root.height - root.pageTop

        ConfigureAdvanceBaseWin {
            id: generalPage
            objectName: "generalPage"
            anchors.fill: parent
            fontPx: root.fontPx
            markFontPx: root.markFontPx
            rowHeight: root.rowHeight
            rowSpacing: root.rowSpacing
            labelWidth: root.labelWidth
            valueWidth: root.valueWidth
            sliderWidth: root.sliderWidth
            lcdButtonWidth: root.lcdButtonWidth
            lcdButtonHeight: root.lcdButtonHeight
        }
        ConfigureFactoryResetPage {
            id: factoryPage
            objectName: "factoryPage"
            anchors.fill: parent
            fontPx: root.fontPx
            noteFontPx: root.smallFontPx
            rowHeight: root.rowHeight
            buttonMargin: root.buttonMargin
        }
        ConfigureUpgradePage {
            id: upgradePage
            objectName: "upgradePage"
            anchors.fill: parent
            fontPx: root.fontPx
            rowHeight: root.rowHeight
            buttonMargin: root.buttonMargin
        }
        ConfigureUsbTransferPage {
            id: usbPage
            objectName: "usbPage"
            anchors.fill: parent
            fontPx: root.fontPx
            rowHeight: root.rowHeight
            buttonMargin: root.buttonMargin
            pictureWidth: root.pictureWidth
            pictureHeight: root.pictureHeight
            pictureIconSize: root.pictureIconSize
            imagePath: root.imagePath
        }
    }
}
