import QtQuick 2.12
import "qrc:/view" as View

View.ConfigurationWin {
    id: win
    tabX: 27
    tabY: 76
    tabWidth: 84
    tabHeight: 107
    tabIconSize: 40
    tabFontPx: 18
    dividerHeight: 2
    contentX: 171
    contentY: 76
    contentWidth: 826
    contentHeight: 500
    imagePath: "qrc:/image/1024x600/config_page/"
    netPane: netSub
    firmwarePane: firmwareSub
    advancePane: advanceSub
    screenPane: screenSub

    ConfigureNetSubWinTop {
        id: netSub
        objectName: "netPane"
        parent: win.contentFrame
        anchors.fill: parent
        anchors.margins: 2
    }
    ConfigureFirewareVersionWinTop {
        id: firmwareSub
        objectName: "firmwarePane"
        parent: win.contentFrame
        anchors.fill: parent
        anchors.margins: 2
    }
    ConfigureAdvanceWinTop {
        id: advanceSub
        objectName: "advancePane"
        parent: win.contentFrame
        anchors.fill: parent
        anchors.margins: 2
    }
    ConfigureScreenWinTop {
        id: screenSub
        objectName: "screenPane"
        parent: win.contentFrame
        anchors.fill: parent
        anchors.margins: 2
    }
}
