import QtQuick 2.12
import "qrc:/"

// The notices of the settings panes and the screen-saver hold around them.
//
// A notice always sets both lines, the button text and the button handler:
// the notification panel keeps whatever its last caller left, and a line or a
// button of an earlier notice must not show under a new one.
//
// While some notices are up the return-home timer must not fire, so they
// first hold it off (ConfigModel.holdScreenSaver); their button gives the
// operator's own time back, and for some also the LCD-off time.
QtObject {
    id: notices

    readonly property QtObject configModel: ModelSet.config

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

    function holdScreenSaver() {
        if (configModel)
            configModel.holdScreenSaver()
    }

    function restoreReturnHome() {
        if (configModel)
            configModel.restoreScreenSaver(false)
    }

    function restoreReturnHomeAndLcdOff() {
        if (configModel)
            configModel.restoreScreenSaver(true)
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
