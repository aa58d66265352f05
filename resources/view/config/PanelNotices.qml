import QtQuick 2.12
import "qrc:/"

// The notices of the settings panes and the screen-saver hold around them.
//
// A notice always sets both lines, the button text and the button handler:
// the notification panel keeps whatever its last caller left, and a line or a
// button of an earlier notice must not show under a new one.
//
// While some notices are up the return-home timer must not fire, so they
// first write a thirty-day return-home time; their button gives the
// operator's own time back (savedScreemTimeout), and for some also the
// LCD-off time.
QtObject {
    id: notices

    // Thirty days: Utility leaves its timer stopped for a value this large.
    readonly property int holdSeconds: 2592000
    readonly property QtObject configModel: ModelSet.getModel("ConfigModel")

    // handler: called by the button; the notice closes when it returns true.
    function show(firstLine, secondLine, buttonText, handler) {
        var panel = Locator.getFloatingWin("NotificationPanel")
        if (!panel)
            return
        panel.title_tips1 = firstLine
        panel.title_tips2 = secondLine
        panel.button_tips = buttonText
        panel.onOK = handler
        Locator.showFloating("NotificationPanel")
    }

    function _writeConfig(withLcdOff, returnHomeSeconds) {
        if (!configModel)
            return
        var json = configModel.json
        json.ScreenSaverTimeout = returnHomeSeconds
        if (withLcdOff)
            json.lcdOffTimeOut = configModel.lcdOffTimeOut
        configModel.json = json
        configModel.flush()
    }

    function holdScreenSaver() {
        _writeConfig(false, holdSeconds)
    }

    function restoreReturnHome() {
        if (configModel)
            _writeConfig(false, configModel.savedScreemTimeout)
    }

    function restoreReturnHomeAndLcdOff() {
        if (configModel)
            _writeConfig(true, configModel.savedScreemTimeout)
    }

    // Button handlers of the notices, by what they restore.
    function closeOnly() {
        return true
    }

    function restoreReturnHomeAndClose() {
        restoreReturnHome()
        return true
    }

    function restoreAllAndClose() {
        restoreReturnHomeAndLcdOff()
        return true
    }
}
