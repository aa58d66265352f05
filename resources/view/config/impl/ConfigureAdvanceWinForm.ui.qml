import QtQuick 2.12
import "qrc:/controls"
import "qrc:/view/config"
import "qrc:/"

// Advanced pane: a tab box over the general, factory reset, upgrade and USB tabs.
Item {
    id: root
    width: 1056
    height: 656

    readonly property var res1280: ({
        "fontPx": 28, "smallFontPx": 22, "markFontPx": 20, "rowHeight": 60, "rowSpacing": 50, "tabBoxTop": 40,
        "pageTop": 150, "labelWidth": 330, "valueWidth": 110, "sliderWidth": 390, "lcdButtonWidth": 100,
        "lcdButtonHeight": 56, "buttonMargin": 40, "pictureWidth": 260, "pictureHeight": 220,
        "pictureIconSize": 96, "imagePath": "qrc:/image/config_page/"
    })
    readonly property var res1024: ({
        "fontPx": 21, "smallFontPx": 18, "markFontPx": 16, "rowHeight": 50, "rowSpacing": 36, "tabBoxTop": 24,
        "pageTop": 100, "labelWidth": 250, "valueWidth": 90, "sliderWidth": 338, "lcdButtonWidth": 80,
        "lcdButtonHeight": 46, "buttonMargin": 24, "pictureWidth": 210, "pictureHeight": 180,
        "pictureIconSize": 80, "imagePath": "qrc:/image/1024x600/config_page/"
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias tabBox: tabBox
    property alias generalPage: generalPage
    property alias factoryPage: factoryPage
    property alias upgradePage: upgradePage
    property alias usbPage: usbPage

    ToggleButtonBox {
        id: tabBox
        objectName: "advanceTabBox"
        anchors.horizontalCenter: root.horizontalCenter
        y: root.res.tabBoxTop
    }

    Item {
        x: 0
        y: root.res.pageTop
        width: root.width
        height: root.height - root.res.pageTop

        ConfigureAdvanceBaseWin {
            id: generalPage
            objectName: "generalPage"
            anchors.fill: parent
            fontPx: root.res.fontPx
            markFontPx: root.res.markFontPx
            rowHeight: root.res.rowHeight
            rowSpacing: root.res.rowSpacing
            labelWidth: root.res.labelWidth
            valueWidth: root.res.valueWidth
            sliderWidth: root.res.sliderWidth
            lcdButtonWidth: root.res.lcdButtonWidth
            lcdButtonHeight: root.res.lcdButtonHeight
        }
        ConfigureFactoryResetPage {
            id: factoryPage
            objectName: "factoryPage"
            anchors.fill: parent
            fontPx: root.res.fontPx
            noteFontPx: root.res.smallFontPx
            rowHeight: root.res.rowHeight
            buttonMargin: root.res.buttonMargin
        }
        ConfigureUpgradePage {
            id: upgradePage
            objectName: "upgradePage"
            anchors.fill: parent
            fontPx: root.res.fontPx
            rowHeight: root.res.rowHeight
            buttonMargin: root.res.buttonMargin
        }
        ConfigureUsbTransferPage {
            id: usbPage
            objectName: "usbPage"
            anchors.fill: parent
            fontPx: root.res.fontPx
            rowHeight: root.res.rowHeight
            buttonMargin: root.res.buttonMargin
            pictureWidth: root.res.pictureWidth
            pictureHeight: root.res.pictureHeight
            pictureIconSize: root.res.pictureIconSize
            imagePath: root.res.imagePath
        }
    }
}
