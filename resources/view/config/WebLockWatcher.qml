import QtQuick 2.12
import "qrc:/"

// Sends the operator home when the panel is locked from the web side while
// the watched screen is up. Screens stay alive hidden; a hidden one must not
// close whatever window is in front.
Connections {
    property Item watched: null
    readonly property QtObject lcdConfig: ModelSet.getModel("LcdConfigModel")

    target: lcdConfig
    enabled: watched !== null && watched.visible

    function onWebLockChanged() {
        if (lcdConfig && lcdConfig.json.webLockEnable === 1)
            Locator.goHomePage()
    }
}
