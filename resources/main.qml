import QtQuick 2.12
import QtQuick.Window 2.12
import SettingsModels 1.0
import "qrc:/"
import "qrc:/view"

// The application window: the windows' layer, above it the floating panels,
// and on top a diagnostic clock that is off in normal operation.
Window {
    id: mainWindow

    // Set while an upgrade started from outside the panel is shown.
    property bool remoteUpgradFlag: false
    // Watched from the first frame on, together with the panel that shows
    // an outside upgrade's progress.
    property DeviceUpgradeSta upgradeSta: null

    color: Theme.bg

    // Only a parent: the window's own colour is the backdrop, and a second
    // full-window fill would be drawn again on every frame for nothing.
    Item {
        id: windowRoot
        anchors.fill: parent

        BootUIWin {
        }

        Component.onCompleted: Locator.rootUI = windowRoot
    }

    // The floating panels are built right after the boot window's first
    // frame: the operator sees the start-up progress at once instead of
    // waiting for eleven hidden panels. The registry starts then too, so no
    // model can report an outside upgrade earlier.
    Loader {
        id: floatingLayer
        anchors.fill: parent
        active: false
        source: "qrc:/controls/floating/FloatingContainer.qml"
    }

    Connections {
        target: mainWindow
        enabled: !floatingLayer.active

        // On the next turn of the event loop, so the frame just drawn is on
        // the screen before the panels are built.
        function onFrameSwapped() {
            Qt.callLater(mainWindow.buildFloatingPanels)
        }
    }

    function buildFloatingPanels() {
        floatingLayer.active = true
        upgradeSta = ModelSet.upgradeStatus
    }

    // A diagnostic clock, off in normal operation. It is built only when it is
    // switched on (clockLayer.active), so that otherwise it costs nothing, not
    // even the loading of its font size before the first frame.
    Loader {
        id: clockLayer
        anchors.fill: parent
        active: false

        sourceComponent: Item {
            Text {
                id: clockLabel
                x: 99
                y: 760
                width: 185
                height: 32
                color: Theme.diagnostic
                font.pixelSize: 20
            }

            Timer {
                interval: 100
                repeat: true
                running: true
                triggeredOnStart: true
                onTriggered: clockLabel.text = Qt.formatDateTime(new Date(), "yyyy-MM-dd hh:mm:ss:zzz")
            }
        }
    }

    // An upgrade started elsewhere (the web page): go home, keep the device's
    // data still while it runs, and show its progress until it ends well.
    Connections {
        target: mainWindow.upgradeSta

        function onSigRemoteRate() {
            var progress = Locator.getFloatingWin("ProgressBarPanel")
            if (progress !== null)
                progress.progressVal = mainWindow.upgradeSta.rate
            if (mainWindow.remoteUpgradFlag)
                return
            ModelSet.stopDataSync()
            mainWindow.remoteUpgradFlag = true
            Locator.goHomePage()
            Locator.showFloating("ProgressBarPanel")
        }

        function onSigUpgradeEnd() {
            if (!mainWindow.remoteUpgradFlag || mainWindow.upgradeSta.ack !== 12)
                return
            Locator.hideFloating("ProgressBarPanel")
            mainWindow.remoteUpgradFlag = false
            ModelSet.startDataSync()
        }
    }

    Component.onCompleted: {
        x = 0
        y = 0
        visible = true
        width = Screen.width
        height = Screen.height
        visibility = Window.FullScreen
        console.log("w:" + Screen.width)
        console.log("h:" + Screen.height)
    }
}
