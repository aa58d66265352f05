// Settings, language, about, screen-control and preview windows, with the
// notices their panes show. Each state opens its window from home.

function model(g, name) {
    return g.ModelSet.getModel(name)
}

function settings(g, state) {
    g.Locator.hideFloating()
    g.Locator.goHomePage()
    g.Locator.showWin("ConfigurationWin")
    var win = g.Locator.getWin("ConfigurationWin")
    win.currentState = state
    return win
}

function advanced(g, tab) {
    var pane = settings(g, 2).advancePane
    pane.tabBox.currentIndex = tab
    return pane
}

function up(g, name) {
    var w = g.Locator.getWin(name)
    return w !== null && w.visible
}

function panelUp(g, name) {
    var p = g.Locator.getFloatingWin(name)
    return p !== null && p.visible && p.opacity === 1
}

function notice(g, line1, line2, button) {
    var p = g.Locator.getFloatingWin("NotificationPanel")
    p.title_tips1 = line1
    p.title_tips2 = line2
    p.button_tips = button
    g.Locator.showFloating("NotificationPanel")
}

function windowState(name, open) {
    return {
        name: name,
        setup: open,
        ready: function (g) { return g.topName() !== "MainWinTop" },
        settle: 600
    }
}

function noticeState(name, context, line1, line2, button, state, tab) {
    return {
        name: name,
        setup: function (g) {
            if (tab === undefined)
                settings(g, state)
            else
                advanced(g, tab)
            notice(g, qsTranslate(context, line1), line2 === "" ? "" : qsTranslate(context, line2),
                   qsTranslate(context, button))
        },
        ready: function (g) { return panelUp(g, "NotificationPanel") },
        settle: 700
    }
}

var states = [
    windowState("settings-network-ip", function (g) {
        var pane = settings(g, 0).netPane
        pane.tabBox.currentIndex = 0
        pane.manualMode = true
    }),
    windowState("settings-network-serial", function (g) { settings(g, 0).netPane.tabBox.currentIndex = 1 }),
    windowState("settings-firmware-general", function (g) { settings(g, 1).firmwarePane.tabBox.currentIndex = 0 }),
    windowState("settings-firmware-input", function (g) { settings(g, 1).firmwarePane.tabBox.currentIndex = 1 }),
    windowState("settings-firmware-output", function (g) { settings(g, 1).firmwarePane.tabBox.currentIndex = 2 }),
    windowState("settings-advanced-general", function (g) { advanced(g, 0) }),
    windowState("settings-advanced-factory", function (g) { advanced(g, 1) }),
    windowState("settings-advanced-update", function (g) { advanced(g, 2) }),
    windowState("settings-advanced-update-list", function (g) { advanced(g, 2).upgradePage.search() }),
    windowState("settings-advanced-usb", function (g) { advanced(g, 3) }),
    windowState("settings-advanced-usb-import-list", function (g) { advanced(g, 3).usbPage.openImport() }),
    windowState("settings-advanced-usb-export-list", function (g) { advanced(g, 3).usbPage.openExport() }),
    windowState("settings-screen", function (g) {
        var pane = settings(g, 3).screenPane
        pane.tabBox.currentIndex = 0
        pane.selectScreen(0)
    }),
    {
        name: "settings-screen-preset-tour",
        setup: function (g) {
            var pane = settings(g, 3).screenPane
            pane.tabBox.currentIndex = 0
            pane.selectScreen(2)
        },
        ready: function (g) { return g.Locator.getWin("ConfigurationWin").screenPane.tourRunning },
        settle: 600
    },
    windowState("settings-screen-commands", function (g) { settings(g, 3).screenPane.tabBox.currentIndex = 1 }),
    {
        name: "settings-screen-preset-switched",
        setup: function (g) {
            var pane = settings(g, 3).screenPane
            pane.tabBox.currentIndex = 0
            pane.selectScreen(0)
            g.Locator.showFloating("ShowPresetPanel")
        },
        ready: function (g) { return panelUp(g, "ShowPresetPanel") },
        settle: 700
    },
    noticeState("notice-ip-success", "ConfigureNetSubWin", " IP设置成功。", "", "确定", 0),
    noticeState("notice-ip-conflict", "ConfigureNetSubWin", " IP地址冲突，请重试。", "", "确定", 0),
    noticeState("notice-no-usb", "ConfigureUsbTransferPage", "请插入U盘", "", "确定", 2, 2),
    noticeState("notice-no-package", "ConfigureUpgradePage", "未检测到固件升级包", "", "确定", 2, 2),
    noticeState("notice-upgrade-start-failed", "ConfigureUpgradePage", "固件升级失败", "请检测升级包，并尝试重新升级。", "关闭", 2, 2),
    {
        name: "notice-upgrade-progress",
        setup: function (g) {
            advanced(g, 2)
            g.Locator.getFloatingWin("ProgressBarPanel").progressVal = 42
            g.Locator.showFloating("ProgressBarPanel")
        },
        ready: function (g) { return panelUp(g, "ProgressBarPanel") },
        settle: 700
    },
    noticeState("notice-upgrade-success-countdown", "ConfigureUpgradePage", "固件升级成功", "", "立即重启", 2, 2),
    {
        name: "notice-upgrade-failed",
        setup: function (g) { advanced(g, 2).upgradePage.showFailed() },
        ready: function (g) { return panelUp(g, "NotificationPanel") },
        settle: 700
    },
    {
        name: "notice-importing",
        setup: function (g) { advanced(g, 3).usbPage.showProcessing(qsTranslate("ConfigureUsbTransferPage", "载入中...")) },
        ready: function (g) { return panelUp(g, "ProcessingPanel") },
        settle: 700
    },
    noticeState("notice-no-config-file", "ConfigureUsbTransferPage", "未检测到配置文件", "", "确定", 2, 3),
    noticeState("notice-import-success", "ConfigureUsbTransferPage", "载入成功", "", "确定", 2, 3),
    noticeState("notice-import-failed", "ConfigureUsbTransferPage", "载入失败", "失败原因：未知原因", "确定", 2, 3),
    noticeState("notice-export-success", "ConfigureUsbTransferPage", "备份成功", "", "确定", 2, 3),
    noticeState("notice-export-disk-full", "ConfigureUsbTransferPage", "备份失败", "失败原因：空间不足", "确定", 2, 3),
    {
        name: "notice-factory-reset-query",
        setup: function (g) {
            advanced(g, 1)
            g.Locator.showFloating("RestoreFactoryShutdownQueryPanel")
        },
        ready: function (g) { return panelUp(g, "RestoreFactoryShutdownQueryPanel") },
        settle: 700
    },
    windowState("language", function (g) {
        g.Locator.hideFloating()
        g.Locator.goHomePage()
        g.Locator.showWin("LanguageWinTop")
    }),
    windowState("about-standard", function (g) {
        g.Locator.hideFloating()
        g.Locator.goHomePage()
        g.Locator.showWin("AboutWinTop")
    }),
    windowState("preview-live", function (g) {
        g.Locator.hideFloating()
        g.Locator.goHomePage()
        g.Locator.showWin("MVRWinTop")
    }),
    {
        name: "preview-offline",
        setup: function (g) {
            g.sim("set 1/2:20 modelId 0")
            g.Locator.hideFloating()
            g.Locator.goHomePage()
            g.Locator.showWin("MVRWinTop")
            model(g, "deviceSlotModel").load()
        },
        ready: function (g) { return g.Locator.getWin("MVRWinTop").offlineText.visible },
        settle: 600
    }
]
