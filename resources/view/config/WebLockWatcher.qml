import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"

// Sends the operator home when the panel is locked from the web side while
// the watched screen is up. Screens stay alive hidden; a hidden one must not
// close whatever window is in front.
Connections {
    required property Item watched
    // The LCD settings model, which tells of the web lock.
    required property LcdConfigModel lcdConfig

    target: lcdConfig
    enabled: watched.visible

    function onWebLockChanged() {
        if (lcdConfig && lcdConfig.webLocked)
            Locator.goHomePage()
    }
}
