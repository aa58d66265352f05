// The frame's screens: boot, first-run language, home and the floating panels.
// They run first (files run in name order) because only they may see the boot.

function model(g, name) {
    return g.ModelSet.getModel(name)
}

// Writes one key into a model's working copy, as a screen does.
function assign(g, name, key, value, flush) {
    var m = model(g, name)
    var json = m.json
    json[key] = value
    m.json = json
    if (flush)
        m.flush()
}

function storeLanguage(g, lang) {
    g.sim('set 1/21 lang "' + lang + '"')
    assign(g, "LanguageModel", "lang", lang, true)
}

function panel(g, name, properties, context) {
    g.Locator.hideFloating()
    var p = g.Locator.getFloatingWin(name)
    for (var key in properties)
        p[key] = properties[key]
    g.Locator.showFloating(name, context === undefined ? null : context)
}

function panelUp(g, name) {
    var p = g.Locator.getFloatingWin(name)
    return p !== null && p.visible && p.opacity === 1
}

// Set once the lock state has opened the about screen with the lock off.
var aboutOpenedUnlocked = false

function onHome(g) {
    return g.topName() === "MainWinTop" && g.Locator.getWin("MainWinTop").visible
}

var states = [
    {
        name: "boot",
        setup: function (g) {
            // No language stored yet, so that the boot goes on to the first-run window.
            g.sim('set 1/21 lang "null"')
            assign(g, "LanguageModel", "lang", "null", false)
        },
        ready: function (g) {
            // The simulator's start-up rate rises over a few seconds; read it
            // at every poll and take the window while it is half way.
            if (!g.ModelManager.initStated)
                return false
            model(g, "DeviceInitStatusModel").load()
            var boot = g.Locator.getFloatingWin("BootUIWin")
            return boot !== null && boot.value >= 0.25 && boot.value <= 0.75
        },
        settle: 0
    },
    {
        name: "first-run-language",
        // After the boot state the boot itself opens the first-run window.
        // Asked for on its own, the state stores no language first; should
        // the boot already have gone home, it opens the window as the boot
        // would have.
        setup: function (g) {
            g.sim('set 1/21 lang "null"')
            assign(g, "LanguageModel", "lang", "null", false)
            if (g.Locator.hasHomePage())
                g.Locator.showWin("InitWin")
        },
        ready: function (g) {
            return g.topName() === "InitWin"
        },
        settle: 500
    },
    {
        name: "home-zh",
        setup: function (g) {
            storeLanguage(g, "zh")
        },
        ready: function (g) {
            return onHome(g) && model(g, "DeviceDetailModel").json.modelId !== undefined
        },
        settle: 600
    },
    {
        name: "home-locked",
        setup: function (g) {
            g.sim("weblock on")
            model(g, "LcdConfigModel").load()
        },
        ready: function (g) {
            if (model(g, "LcdConfigModel").json.webLockEnable !== 1)
                return false
            if (!g.Locator.getFloatingWin("WebLockPanel").visible)
                g.Locator.showFloating("WebLockPanel", null)
            return panelUp(g, "WebLockPanel")
        },
        settle: 200
    },
    {
        // The notice has gone again; the lock icon stays while the lock is on.
        name: "home-locked-icon",
        setup: function (g) {
            g.Locator.hideFloating()
        },
        ready: function (g) {
            return onHome(g) && g.Locator.getWin("MainWinTop").lockIcon.visible
                && !g.Locator.getFloatingWin("WebLockPanel").visible
        },
        settle: 300
    },
    {
        // Locking while another screen is open sends it home: unlocked first,
        // then the about screen opened, then the lock turned on.
        name: "weblock-sends-home",
        setup: function (g) {
            aboutOpenedUnlocked = false
            g.sim("weblock off")
            model(g, "LcdConfigModel").load()
        },
        ready: function (g) {
            var lcd = model(g, "LcdConfigModel")
            if (!aboutOpenedUnlocked) {
                if (lcd.json.webLockEnable !== 0) {
                    lcd.load()
                    return false
                }
                g.Locator.showWin("AboutWinTop")
                g.sim("weblock on")
                aboutOpenedUnlocked = true
            }
            if (lcd.json.webLockEnable !== 1)
                lcd.load()
            return lcd.json.webLockEnable === 1 && onHome(g)
        },
        settle: 300
    },
    {
        name: "home-unlocked",
        setup: function (g) {
            g.sim("weblock off")
            model(g, "LcdConfigModel").load()
            g.Locator.hideFloating()
        },
        ready: function (g) {
            return model(g, "LcdConfigModel").json.webLockEnable === 0
                && !g.Locator.getFloatingWin("WebLockPanel").visible
        },
        settle: 300
    },
    {
        name: "panel-combobox",
        setup: function (g) {
            panel(g, "CustomizingComboBoxPanel", {}, {
                name: "输出分辨率",
                models: ["1920x1080@60", "2560x1440@60", "3840x2160@30", "3840x2160@60"],
                currentIndex: 1
            })
        },
        ready: function (g) {
            return g.Locator.getFloatingWin("CustomizingComboBoxPanel").visible
        },
        settle: 400
    },
    {
        name: "panel-netaddr",
        setup: function (g) {
            panel(g, "NetAddrPanel", {}, { addr: [192, 168, 0, 10], title: "IP地址:", tisp: "IP地址无效" })
        },
        ready: function (g) {
            return g.Locator.getFloatingWin("NetAddrPanel").visible
        },
        settle: 400
    },
    {
        name: "panel-number",
        setup: function (g) {
            panel(g, "NumberInputPanel", {}, {
                text: "1500", title: "亮度", limit: "(10-2000)", unit: "nit", min: 10, max: 2000, realNumber: false
            })
        },
        ready: function (g) {
            return g.Locator.getFloatingWin("NumberInputPanel").visible
        },
        settle: 400
    },
    {
        name: "panel-shutdown",
        setup: function (g) { panel(g, "ShutdownQueryPanel", {}) },
        ready: function (g) { return panelUp(g, "ShutdownQueryPanel") },
        settle: 100
    },
    {
        name: "panel-restore-factory",
        setup: function (g) { panel(g, "RestoreFactoryShutdownQueryPanel", {}) },
        ready: function (g) { return panelUp(g, "RestoreFactoryShutdownQueryPanel") },
        settle: 100
    },
    {
        name: "panel-show-preset",
        setup: function (g) { panel(g, "ShowPresetPanel", {}) },
        ready: function (g) { return panelUp(g, "ShowPresetPanel") },
        settle: 100
    },
    {
        name: "panel-notification",
        setup: function (g) {
            panel(g, "NotificationPanel", { title_tips1: "备份失败", title_tips2: "失败原因：空间不足" })
        },
        ready: function (g) { return panelUp(g, "NotificationPanel") },
        settle: 100
    },
    {
        name: "panel-progress",
        setup: function (g) { panel(g, "ProgressBarPanel", { progressVal: 45 }) },
        ready: function (g) { return panelUp(g, "ProgressBarPanel") },
        settle: 100
    },
    {
        name: "panel-processing",
        setup: function (g) { panel(g, "ProcessingPanel", {}) },
        ready: function (g) { return panelUp(g, "ProcessingPanel") },
        settle: 100
    },
    {
        name: "panel-fiber-link",
        setup: function (g) {
            panel(g, "FiberLinkPanel", {
                slotJsonModel: {
                    slotId: 3,
                    senderInterfaceStatus: [
                        { id: 0, type: 1, slaveStatus: 0, subsetStatus: [1, 1, 2, 3, 0, 1, 1, 0] },
                        { id: 1, type: 1, slaveStatus: 1, subsetStatus: [1, 0, 0, 1] }
                    ]
                }
            })
        },
        ready: function (g) { return panelUp(g, "FiberLinkPanel") },
        settle: 100
    },
    {
        // An upgrade started from the web page while a settings screen is
        // open: the panel goes home and shows the upgrade's progress.
        name: "remote-upgrade",
        setup: function (g) {
            g.Locator.hideFloating()
            g.Locator.showWin("AboutWinTop")
            g.sim("remote-upgrade")
        },
        ready: function (g) {
            var progress = g.Locator.getFloatingWin("ProgressBarPanel")
            return onHome(g) && panelUp(g, "ProgressBarPanel") && progress.progressVal >= 20
        },
        settle: 100
    },
    {
        // It ends well (status 12): the progress goes and the data flows again.
        name: "remote-upgrade-done",
        ready: function (g) {
            return onHome(g) && !g.Locator.getFloatingWin("ProgressBarPanel").visible
        },
        settle: 300
    },
    {
        name: "home-en",
        setup: function (g) {
            g.Locator.hideFloating()
            storeLanguage(g, "en")
        },
        ready: function (g) {
            return onHome(g) && model(g, "LanguageModel").json.lang === "en"
        },
        settle: 600
    }
]
