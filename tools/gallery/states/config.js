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

// True once no floating panel shows, a fading one included: a notice of the
// state before fades out over 500 ms and must not end up in the shot.
function noPanelShown(g) {
    var container = g.Locator.floatingContainer
    if (container === null)
        return true
    for (var i = 0; i < container.children.length; ++i) {
        if (container.children[i].visible)
            return false
    }
    return true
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
        ready: function (g) { return g.topName() !== "MainWinTop" && noPanelShown(g) },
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

// The gallery's branding file with other contents; the language list stays.
function brand(g, fields) {
    var branding = {
        "langList": [{"langName": "zh", "displayName": "中文", "enable": 1},
                     {"langName": "en", "displayName": "English", "enable": 1}]
    }
    for (var key in fields)
        branding[key] = fields[key]
    g.writeBranding(branding)
    g.DeviceNoMarkModel.getContent()
}

function speak(g, lang) {
    g.sim('set 1/21 lang "' + lang + '"')
    var m = model(g, "LanguageModel")
    var json = m.json
    json.lang = lang
    m.json = json
    m.flush()
}

// The same state with the panel speaking Chinese. The state is brought up
// once the catalogue has switched, so that texts it sets itself are Chinese too.
function inChinese(state) {
    var broughtUp = false
    return {
        name: state.name + "-zh",
        setup: function (g) {
            broughtUp = false
            speak(g, "zh")
        },
        ready: function (g) {
            if (qsTranslate("ConfigurationWin", "主界面") !== "主界面")
                return false
            if (!broughtUp) {
                state.setup(g)
                broughtUp = true
                return false
            }
            return !state.ready || state.ready(g)
        },
        settle: state.settle
    }
}

var presetTour = {
    name: "settings-screen-preset-tour",
    setup: function (g) {
        var pane = settings(g, 3).screenPane
        pane.tabBox.currentIndex = 0
        pane.selectScreen(2)
    },
    ready: function (g) { return g.Locator.getWin("ConfigurationWin").screenPane.tourRunning },
    settle: 600
}

function openWindow(name) {
    return function (g) {
        g.Locator.hideFloating()
        g.Locator.goHomePage()
        g.Locator.showWin(name)
    }
}

function brandedState(name, windowName, fields) {
    return {
        name: name,
        setup: function (g) {
            brand(g, fields)
            openWindow(windowName)(g)
        },
        ready: function (g) { return g.topName() === windowName && g.DeviceNoMarkModel.json.nomarkMode === fields.nomarkMode },
        settle: 600
    }
}

var customBranding = {
    "nomarkMode": 2,
    "customList": [
        {"order": 0, "key": "Company:", "value": "Northlight Stage Systems"},
        {"order": 1, "key": "Web:", "value": "www.northlight.example"},
        {"order": 3, "key": "Hotline:", "value": "+49 30 1234 5678"},
        {"order": 2, "key": "Email:", "value": "service@northlight.example"}
    ]
}

// States shown in English and again in Chinese.
var networkIp = windowState("settings-network-ip", function (g) {
        var pane = settings(g, 0).netPane
        pane.tabBox.currentIndex = 0
        pane.manualMode = true
    })
var networkSerial = windowState("settings-network-serial", function (g) { settings(g, 0).netPane.tabBox.currentIndex = 1 })
var firmwareGeneral = windowState("settings-firmware-general", function (g) { settings(g, 1).firmwarePane.tabBox.currentIndex = 0 })
var advancedGeneral = windowState("settings-advanced-general", function (g) { advanced(g, 0) })
var advancedFactory = windowState("settings-advanced-factory", function (g) { advanced(g, 1) })
// A list of the USB tabs, up once the disk search (off the GUI thread) has answered.
function usbListState(name, tab, open, pageState) {
    return {
        name: name,
        setup: function (g) { open(advanced(g, tab)) },
        ready: function (g) {
            var pane = g.Locator.getWin("ConfigurationWin").advancePane
            var page = tab === 2 ? pane.upgradePage : pane.usbPage
            return page.pageState === pageState && noPanelShown(g)
        },
        settle: 600
    }
}
var updateList = usbListState("settings-advanced-update-list", 2, function (pane) { pane.upgradePage.search() }, 1)
var exportList = usbListState("settings-advanced-usb-export-list", 3, function (pane) { pane.usbPage.search(2) }, 2)
var networkIpAutomatic = windowState("settings-network-ip-automatic", function (g) {
        var pane = settings(g, 0).netPane
        pane.tabBox.currentIndex = 0
        pane.manualMode = false
    })
// The address panel over the IP tab after a first byte of 256 was refused,
// with the field's invalid-input text up.
var addressRefused = {
    name: "panel-netaddr-refused",
    setup: function (g) {
        var pane = settings(g, 0).netPane
        pane.tabBox.currentIndex = 0
        pane.manualMode = true
        g.Locator.showFloating("NetAddrPanel", pane.ipField)
        var panel = g.Locator.getFloatingWin("NetAddrPanel")
        panel.handleKey("2")
        panel.handleKey("5")
        panel.handleKey("6")
    },
    ready: function (g) {
        var panel = g.Locator.getFloatingWin("NetAddrPanel")
        return panel !== null && panel.visible && panel.tip.visible
    },
    settle: 500
}
// The side screen is not a 3D screen and has no presets: no eye or brightness
// rows, and the empty-list text instead of the presets.
// The first screen offers 3D and brightness: every row of the pane shows.
var screenWithStereo = windowState("settings-screen", function (g) {
    var pane = settings(g, 3).screenPane
    pane.tabBox.currentIndex = 0
    pane.selectScreen(0)
})

var screenWithoutPresets = {
    name: "settings-screen-no-presets",
    setup: function (g) {
        var pane = settings(g, 3).screenPane
        pane.tabBox.currentIndex = 0
        pane.selectScreen(1)
    },
    ready: function (g) {
        var pane = g.Locator.getWin("ConfigurationWin").screenPane
        return pane.noPresets.visible && !pane.brightnessRow.visible
    },
    settle: 600
}
var ipConflictNotice = noticeState("notice-ip-conflict", "ConfigureNetSubWin", " IP地址冲突，请重试。", "", "确定", 0)
var diskFullNotice = noticeState("notice-export-disk-full", "ConfigureUsbTransferPage", "备份失败", "失败原因：空间不足", "确定", 2, 3)
var upgradeStartFailedNotice = noticeState("notice-upgrade-start-failed", "ConfigureUpgradePage", "固件升级失败", "请检测升级包，并尝试重新升级。", "关闭", 2, 2)

var states = [
    networkIp,
    networkIpAutomatic,
    addressRefused,
    networkSerial,
    firmwareGeneral,
    windowState("settings-firmware-input", function (g) { settings(g, 1).firmwarePane.tabBox.currentIndex = 1 }),
    windowState("settings-firmware-output", function (g) { settings(g, 1).firmwarePane.tabBox.currentIndex = 2 }),
    advancedGeneral,
    advancedFactory,
    windowState("settings-advanced-update", function (g) { advanced(g, 2) }),
    updateList,
    windowState("settings-advanced-usb", function (g) { advanced(g, 3) }),
    usbListState("settings-advanced-usb-import-list", 3, function (pane) { pane.usbPage.search(1) }, 1),
    exportList,
    screenWithStereo,
    presetTour,
    screenWithoutPresets,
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
    ipConflictNotice,
    noticeState("notice-ip-failed", "ConfigureNetSubWin", " IP设置失败。", "", "确定", 0),
    noticeState("notice-no-usb", "ConfigureUsbTransferPage", "请插入U盘", "", "确定", 2, 2),
    noticeState("notice-no-package", "ConfigureUpgradePage", "未检测到固件升级包", "", "确定", 2, 2),
    upgradeStartFailedNotice,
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
    {
        // The notice as the page shows it at the start of its countdown, without
        // starting the countdown, which would restart the simulated device.
        name: "notice-upgrade-success-countdown",
        setup: function (g) {
            advanced(g, 2)
            notice(g, qsTranslate("ConfigureUpgradePage", "固件升级成功"),
                   qsTranslate("ConfigureUpgradePage", "设备将在") + 10
                   + qsTranslate("ConfigureUpgradePage", "s后自动重启"),
                   qsTranslate("ConfigureUpgradePage", "立即重启"))
        },
        ready: function (g) { return panelUp(g, "NotificationPanel") },
        settle: 700
    },
    {
        name: "notice-upgrade-failed",
        setup: function (g) { advanced(g, 2).upgradePage.showFailed() },
        ready: function (g) { return panelUp(g, "NotificationPanel") },
        settle: 700
    },
    {
        name: "notice-preparing-package",
        setup: function (g) {
            advanced(g, 2)
            g.Locator.showFloating("ProcessingPanel", qsTranslate("ConfigureUpgradePage", "正在准备升级包..."))
        },
        ready: function (g) { return panelUp(g, "ProcessingPanel") },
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
    diskFullNotice,
    noticeState("notice-export-target-exists", "ConfigureUsbTransferPage", "备份失败", "失败原因：文件已存在", "确定", 2, 3),
    {
        name: "notice-factory-reset-query",
        setup: function (g) {
            advanced(g, 1)
            g.Locator.showFloating("RestoreFactoryShutdownQueryPanel")
        },
        ready: function (g) { return panelUp(g, "RestoreFactoryShutdownQueryPanel") },
        settle: 700
    },
    inChinese(networkIp),
    inChinese(addressRefused),
    inChinese(networkSerial),
    inChinese(firmwareGeneral),
    inChinese(advancedGeneral),
    inChinese(advancedFactory),
    inChinese(updateList),
    inChinese(exportList),
    inChinese(screenWithStereo),
    inChinese(presetTour),
    inChinese(screenWithoutPresets),
    inChinese(ipConflictNotice),
    inChinese(diskFullNotice),
    inChinese(upgradeStartFailedNotice),
    inChinese(windowState("language", openWindow("LanguageWinTop"))),
    inChinese(windowState("about-standard", openWindow("AboutWinTop"))),
    inChinese(brandedState("about-custom", "AboutWinTop", customBranding)),
    {
        name: "language",
        setup: function (g) {
            speak(g, "en")
            openWindow("LanguageWinTop")(g)
        },
        ready: function (g) { return g.topName() === "LanguageWinTop" && model(g, "LanguageModel").json.lang === "en" },
        settle: 600
    },
    brandedState("about-custom", "AboutWinTop", customBranding),
    brandedState("about-neutral", "AboutWinTop", {"nomarkMode": 1}),
    brandedState("language-neutral", "LanguageWinTop", {"nomarkMode": 1}),
    brandedState("about-standard", "AboutWinTop", {"nomarkMode": 0}),
    {
        name: "preview-live",
        setup: function (g) {
            g.startPreviewStream()
            g.Locator.hideFloating()
            g.Locator.goHomePage()
            g.Locator.showWin("MVRWinTop")
        },
        ready: function (g) { return g.topName() === "MVRWinTop" && g.Locator.getWin("MVRWinTop").video.visible },
        // Long enough for the player to start and show a few pictures.
        settle: 2000
    },
    {
        // Last among the settings states: the stored commands stay empty.
        name: "settings-screen-no-commands",
        setup: function (g) {
            g.sim('put 1/61 {"deviceId": 0, "cmdList": []}')
            model(g, "CmdListModel").load()
            settings(g, 3).screenPane.tabBox.currentIndex = 1
        },
        ready: function (g) { return g.Locator.getWin("ConfigurationWin").screenPane.noCommands.visible },
        settle: 600
    },
    {
        name: "preview-offline",
        setup: function (g) {
            var multiviewerSlot = {"kite": 20, "wren": 13, "ibis": 40, "ibis-pro": 40}[g.chassis]
            g.sim("set 1/2:" + multiviewerSlot + " modelId 0")
            g.Locator.hideFloating()
            g.Locator.goHomePage()
            g.Locator.showWin("MVRWinTop")
            model(g, "deviceSlotModel").load()
        },
        ready: function (g) { return g.Locator.getWin("MVRWinTop").offlineText.visible },
        settle: 600
    }
]
