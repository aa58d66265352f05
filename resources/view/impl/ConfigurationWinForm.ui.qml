import QtQuick 2.12
import "qrc:/view/base"
import "qrc:/view/config"
import "qrc:/"

// The settings window: a column of four tabs and the frame holding the four
// panes, of which the current one shows.
BaseView {
    id: root

    readonly property var res1280: ({
        "tabX": 38, "tabY": 108, "tabWidth": 118, "tabHeight": 122, "tabIconSize": 48, "tabFontPx": 22,
        "dividerHeight": 1, "contentX": 188, "contentY": 108, "contentWidth": 1060, "contentHeight": 660,
        "imagePath": "qrc:/image/config_page/"
    })
    readonly property var res1024: ({
        "tabX": 27, "tabY": 76, "tabWidth": 84, "tabHeight": 107, "tabIconSize": 40, "tabFontPx": 18,
        "dividerHeight": 2, "contentX": 171, "contentY": 76, "contentWidth": 826, "contentHeight": 500,
        "imagePath": "qrc:/image/1024x600/config_page/"
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias netTab: netTab
    property alias firmwareTab: firmwareTab
    property alias advanceTab: advanceTab
    property alias screenTab: screenTab
    property alias screenTabDivider: screenTabDivider
    property alias contentFrame: contentFrame
    property alias netPane: netPane
    property alias firmwarePane: firmwarePane
    property alias advancePane: advancePane
    property alias screenPane: screenPane

    Column {
        x: root.res.tabX
        y: root.res.tabY

        ConfigureTabButton {
            id: netTab
            objectName: "netTab"
            width: root.res.tabWidth
            height: root.res.tabHeight
            iconSize: root.res.tabIconSize
            fontPx: root.res.tabFontPx
            releaseImg: root.res.imagePath + "tab_network.png"
            pressedImg: root.res.imagePath + "tab_network_pressed.png"
        }
        Rectangle {
            width: root.res.tabWidth
            height: root.res.dividerHeight
            color: Theme.stroke
        }
        ConfigureTabButton {
            id: firmwareTab
            objectName: "firmwareTab"
            width: root.res.tabWidth
            height: root.res.tabHeight
            iconSize: root.res.tabIconSize
            fontPx: root.res.tabFontPx
            releaseImg: root.res.imagePath + "tab_firmware.png"
            pressedImg: root.res.imagePath + "tab_firmware_pressed.png"
        }
        Rectangle {
            width: root.res.tabWidth
            height: root.res.dividerHeight
            color: Theme.stroke
        }
        ConfigureTabButton {
            id: advanceTab
            objectName: "advanceTab"
            width: root.res.tabWidth
            height: root.res.tabHeight
            iconSize: root.res.tabIconSize
            fontPx: root.res.tabFontPx
            releaseImg: root.res.imagePath + "tab_advanced.png"
            pressedImg: root.res.imagePath + "tab_advanced_pressed.png"
        }
        Rectangle {
            width: root.res.tabWidth
            height: root.res.dividerHeight
            color: Theme.stroke
        }
        ConfigureTabButton {
            id: screenTab
            objectName: "screenTab"
            width: root.res.tabWidth
            height: root.res.tabHeight
            iconSize: root.res.tabIconSize
            fontPx: root.res.tabFontPx
            releaseImg: root.res.imagePath + "tab_screen.png"
            pressedImg: root.res.imagePath + "tab_screen_pressed.png"
        }
        Rectangle {
            id: screenTabDivider
            width: root.res.tabWidth
            height: root.res.dividerHeight
            color: Theme.stroke
        }
    }

    Rectangle {
        id: contentFrame
        x: root.res.contentX
        y: root.res.contentY
        width: root.res.contentWidth
        height: root.res.contentHeight
        radius: 8
        color: Theme.transparent
        border.width: 2
        border.color: Theme.stroke

        // The panes are embedded as the components themselves, not as
        // per-size "...Top" files (the screen pane is ConfigureScreenPanel,
        // not a ConfigureScreenWinTop): each pane carries both sizes in its
        // own tables and takes its row from the panel's size, so a per-size
        // file would hold nothing of its own. Unlike a window, a pane is
        // never created from a size folder by its name, so no file needs to
        // stand there under one.
        ConfigureNetSubWin {
            id: netPane
            objectName: "netPane"
            anchors.fill: parent
            anchors.margins: 2
        }
        ConfigureFirewareVersionWin {
            id: firmwarePane
            objectName: "firmwarePane"
            anchors.fill: parent
            anchors.margins: 2
        }
        ConfigureAdvanceWin {
            id: advancePane
            objectName: "advancePane"
            anchors.fill: parent
            anchors.margins: 2
        }
        // The screen pane keeps its own size: centred across the frame, with
        // its tab box on the same line as the other panes' tab boxes.
        ConfigureScreenPanel {
            id: screenPane
            objectName: "screenPane"
            x: (contentFrame.width - width) / 2
            y: 2 + netPane.res.tabBoxTop - screenPane.res.tabBoxTop
        }
    }
}
