import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"

// The notices of the settings panes and the screen-saver hold around them,
// and the one place where the outcome of a pane's write becomes the notice
// the operator reads.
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

    // Holds the return-home and LCD-off times the notices hold off.
    required property ConfigModel configModel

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

    // ---- Outcomes of writes ----
    // The texts keep the translation context of the pane that shows them, so
    // the catalogues read them where they always were.

    // A DeviceIpModel.Outcome. An automatic-address write that worked says
    // nothing: the address it brings is not known yet.
    function showAddressOutcome(outcome, manual) {
        var ok = qsTranslate("ConfigureNetSubWin", "确定")
        if (outcome === DeviceIpModel.Applied) {
            if (manual)
                show(qsTranslate("ConfigureNetSubWin", " IP设置成功。"), "", ok, closeOnly)
        } else if (outcome === DeviceIpModel.AddressConflict) {
            show(qsTranslate("ConfigureNetSubWin", " IP地址冲突，请重试。"), "", ok, closeOnly)
        } else {
            show(qsTranslate("ConfigureNetSubWin", " IP设置失败。"), "", ok, closeOnly)
        }
    }

    // A DeviceGuideData.Outcome of an import. The device restarts with the
    // imported settings, so that notice keeps its place: its button only
    // gives the return-home time back.
    function showImportOutcome(outcome) {
        var ok = qsTranslate("ConfigureUsbTransferPage", "确定")
        if (outcome === DeviceGuideData.Applied) {
            show(qsTranslate("ConfigureUsbTransferPage", "载入成功"), "", ok, function () {
                notices.restoreReturnHome()
                return false
            })
        } else {
            show(qsTranslate("ConfigureUsbTransferPage", "载入失败"),
                 qsTranslate("ConfigureUsbTransferPage", "失败原因：未知原因"), ok, restoreAllAndClose)
        }
    }

    // A DeviceGuideData.Outcome of an export.
    function showExportOutcome(outcome) {
        var ok = qsTranslate("ConfigureUsbTransferPage", "确定")
        if (outcome === DeviceGuideData.Applied) {
            show(qsTranslate("ConfigureUsbTransferPage", "备份成功"), "", ok, restoreAllAndClose)
            return
        }
        var reason = outcome === DeviceGuideData.TargetExists
                ? qsTranslate("ConfigureUsbTransferPage", "失败原因：文件已存在")
                : outcome === DeviceGuideData.NoSpace ? qsTranslate("ConfigureUsbTransferPage", "失败原因：空间不足")
                                                      : qsTranslate("ConfigureUsbTransferPage", "失败原因：未知原因")
        show(qsTranslate("ConfigureUsbTransferPage", "备份失败"), reason, ok, restoreAllAndClose)
    }

    // A firmware upgrade did not start: the package does not suit, or the
    // request never reached the device. The notice holds the return-home
    // time until it is closed.
    function showUpgradeNotStarted() {
        holdScreenSaver()
        show(qsTranslate("ConfigureUpgradePage", "固件升级失败"),
             qsTranslate("ConfigureUpgradePage", "请检测升级包，并尝试重新升级。"),
             qsTranslate("ConfigureUpgradePage", "关闭"), restoreReturnHomeAndClose)
    }

    // A DeviceUpgradeSta.Outcome that ends an upgrade started here, Succeeded
    // or Failed. Either way the device restarts: the button calls `restart`
    // and the notice stays until the device goes. restartLine is the success
    // notice's second line, which its page counts down.
    function showUpgradeOutcome(outcome, restartLine, restart) {
        var restartAndStay = function () {
            restart()
            return false
        }
        if (outcome === DeviceUpgradeSta.Succeeded)
            show(qsTranslate("ConfigureUpgradePage", "固件升级成功"), restartLine,
                 qsTranslate("ConfigureUpgradePage", "立即重启"), restartAndStay)
        else
            show(qsTranslate("ConfigureUpgradePage", "固件升级失败"), qsTranslate("ConfigureUpgradePage", "请重启"),
                 qsTranslate("ConfigureUpgradePage", "确定"), restartAndStay)
    }
}
