import QtQuick 2.12
import "qrc:/"

// Put in a window or pane that must not stay open while the device is
// locked from its web interface: when the lock turns on while it is
// visible, the panel goes back to the home screen.
Item {
    id: watcher

    readonly property QtObject lcdConfigModel: ModelSet.getModel("LcdConfigModel")

    Connections {
        target: watcher.lcdConfigModel
        enabled: watcher.visible
        ignoreUnknownSignals: true

        function onWebLockChanged() {
            if (Number(watcher.lcdConfigModel.json.webLockEnable) === 1)
                Locator.goHomePage()
        }
    }
}
