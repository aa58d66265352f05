import QtQuick 2.12
import "qrc:/view" as View

View.ConfigurationWin {
    id: win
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
    // The screen pane keeps its own, smaller size: centred across the frame,
    // with its tab box on the same line as the other panes' tab boxes.
    ConfigureScreenWinTop {
        id: screenSub
        objectName: "screenPane"
        parent: win.contentFrame
        x: (win.contentWidth - width) / 2
        y: 2 + netSub.tabBoxTop - tabBoxTop
    }
}
