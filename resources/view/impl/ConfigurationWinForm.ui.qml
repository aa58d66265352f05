import QtQuick 2.12
import "qrc:/view/base"
import "qrc:/view/config"

// The settings window: a column of four tabs and the frame of the current pane.
BaseView {
    id: root

    property int tabX: 38
    property int tabY: 108
    property int tabWidth: 118
    property int tabHeight: 122
    property int tabIconSize: 48
    property int tabFontPx: 22
    property int dividerHeight: 1
    property int contentX: 188
    property int contentY: 108
    property int contentWidth: 1060
    property int contentHeight: 660
    property string imagePath: "qrc:/image/config_page/"

    property alias netTab: netTab
    property alias firmwareTab: firmwareTab
    property alias advanceTab: advanceTab
    property alias screenTab: screenTab
    property alias screenTabDivider: screenTabDivider
    property alias contentFrame: contentFrame

    Column {
        x: root.tabX
        y: root.tabY

        ConfigureTabButton {
            id: netTab
            objectName: "netTab"
            width: root.tabWidth
            height: root.tabHeight
            iconSize: root.tabIconSize
            fontPx: root.tabFontPx
            releaseImg: root.imagePath + "tab_network.png"
            pressedImg: root.imagePath + "tab_network_pressed.png"
        }
        Rectangle {
            width: root.tabWidth
            height: root.dividerHeight
            color: "#4a5485"
        }
        ConfigureTabButton {
            id: firmwareTab
            objectName: "firmwareTab"
            width: root.tabWidth
            height: root.tabHeight
            iconSize: root.tabIconSize
            fontPx: root.tabFontPx
            releaseImg: root.imagePath + "tab_firmware.png"
            pressedImg: root.imagePath + "tab_firmware_pressed.png"
        }
        Rectangle {
            width: root.tabWidth
            height: root.dividerHeight
            color: "#4a5485"
        }
        ConfigureTabButton {
            id: advanceTab
            objectName: "advanceTab"
            width: root.tabWidth
            height: root.tabHeight
            iconSize: root.tabIconSize
            fontPx: root.tabFontPx
            releaseImg: root.imagePath + "tab_advanced.png"
            pressedImg: root.imagePath + "tab_advanced_pressed.png"
        }
        Rectangle {
            width: root.tabWidth
            height: root.dividerHeight
            color: "#4a5485"
        }
        ConfigureTabButton {
            id: screenTab
            objectName: "screenTab"
            width: root.tabWidth
            height: root.tabHeight
            iconSize: root.tabIconSize
            fontPx: root.tabFontPx
            releaseImg: root.imagePath + "tab_screen.png"
            pressedImg: root.imagePath + "tab_screen_pressed.png"
        }
        Rectangle {
            id: screenTabDivider
            width: root.tabWidth
            height: root.dividerHeight
            color: "#4a5485"
        }
    }

    Rectangle {
        id: contentFrame
        x: root.contentX
        y: root.contentY
        width: root.contentWidth
        height: root.contentHeight
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: "#4a5485"
    }
}
