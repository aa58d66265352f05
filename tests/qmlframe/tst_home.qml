import QtQuick 2.12
import QtTest 1.2
import SettingsModels 1.0
import "qrc:/"
import "qrc:/view/base"
import "qrc:/controls/floating"

GuardedTestCase {
    id: testCase
    name: "Home"
    width: 1280
    height: 800
    when: windowShown

    Item {
        id: windowRoot
        width: 1280
        height: 800

        BaseView {
            id: bottomWin
            name: "TestBottomWin"
        }
    }

    Item {
        id: floating
        width: 1280
        height: 800

        WebLockPanel {
            id: webLockPanel
        }
    }

    property DeviceDetailModel detail: testModels.create("DeviceDetailModel")
    property LcdConfigModel lcdConfig: testModels.create("LcdConfigModel")
    property LanguageModel language: testModels.create("LanguageModel")
    property DeviceIpModel ip: testModels.create("DeviceIpModel")

    property var home: null

    function initTestCase() {
        Locator.resolution = 0
        Locator.rootUI = windowRoot
        Locator.floatingContainer = floating
        // Assigned as a whole, so that ModelSet's model properties follow.
        ModelSet.models = Object.assign({}, ModelSet.models, {
            "DeviceDetailModel": detail, "LcdConfigModel": lcdConfig, "LanguageModel": language, "DeviceIpModel": ip
        })
        ComMethods.deviceDetailModel = detail
        home = Locator.getWin("MainWinTop")
    }

    function prepare() {
        Locator.hideFloating()
        // A notice fades out over 500 ms and takes touches until it is gone;
        // the next case starts with it gone.
        webLockPanel.visible = false
        // Windows left open by the last case close, as going home would close them.
        for (var i = 0; i < Locator.viewStack.length; ++i)
            Locator.viewStack[i].visible = false
        Locator.viewStack = []
        Locator.initWin("TestBottomWin")
        Locator.showWin("MainWinTop")
        testModels.poll(detail, { modelId: 0x750A, deviceType: 0 })
        testModels.poll(lcdConfig, { webLockEnable: 0 })
        testModels.poll(language, { lang: "zh" })
        testModels.poll(ip, { linkStatus: true })
        home.lockTimer.stop()
    }

    function current() {
        return Locator.viewStack[Locator.viewStack.length - 1]
    }

    function test_tilesOpenTheirWindows_data() {
        return [
            { tag: "Device", area: "deviceArea", win: "DeviceInfoWin" },
            { tag: "Multiviewer", area: "mvrArea", win: "MVRWinTop" },
            { tag: "Settings", area: "settingsArea", win: "ConfigurationWin" },
            { tag: "Language", area: "languageArea", win: "LanguageWinTop" },
            { tag: "About", area: "aboutArea", win: "AboutWinTop" }
        ]
    }

    function test_tilesOpenTheirWindows(data) {
        mouseClick(home[data.area])
        compare(current().name, data.win)
        verify(!home.visible)
        compare(current().winName, "主界面")
        mouseClick(current().returnButton)
        compare(current(), home, "Return comes back home")
        verify(home.visible)
    }

    function test_webLockShowsTheNoticeInsteadOfTheWindow() {
        testModels.poll(lcdConfig, { webLockEnable: 1 })
        verify(home.lockIcon.visible)
        mouseClick(home.deviceArea)
        compare(current(), home)
        compare(webLockPanel.state, "show")
        verify(home.lockTimer.running)
        compare(home.lockTimer.interval, 3500)

        // Still up, the notice is timed again from a second tile press (the
        // notice's veil takes real touches, so the press is made directly).
        home.lockTimer.stop()
        home.open("AboutWinTop")
        compare(current(), home)
        compare(webLockPanel.state, "show")
        verify(home.lockTimer.running, "a second press restarts the 3.5 s")

        home.lockTimer.triggered()
        compare(webLockPanel.state, "hide")
    }

    function test_lockIcon_data() {
        return [
            { tag: "unlocked", json: { webLockEnable: 0 }, icon: false, navigates: true },
            { tag: "locked", json: { webLockEnable: 1 }, icon: true, navigates: false },
            { tag: "value missing", json: {}, icon: true, navigates: true }
        ]
    }

    function test_lockIcon(data) {
        testModels.poll(lcdConfig, data.json)
        compare(home.lockIcon.visible, data.icon)
        mouseClick(home.settingsArea)
        compare(current() !== home, data.navigates)
    }

    function test_logoAndBadge_data() {
        var prefix = "qrc:/image/main_page/"
        return [
            { tag: "Kite", json: { modelId: 0x750A, deviceType: 0 }, lang: "zh", logo: prefix + "Kite_LOGO.png",
              badge: "" },
            { tag: "Kite enhanced", json: { modelId: 0x750A, deviceType: 3 }, lang: "en",
              logo: prefix + "Kite_LOGO.png", badge: prefix + "Enhanced_EN.png" },
            { tag: "Wren customised", json: { modelId: 0x7524 }, lang: "en", logo: prefix + "Wren_LOGO.png",
              badge: "" },
            { tag: "Ibis PRO", json: { modelId: 0x7510 }, lang: "zh", logo: prefix + "Ibis LOGO.png",
              badge: prefix + "Enhanced_CN.png" },
            { tag: "Ibis other line", json: { modelId: 0x751D }, lang: "en", logo: prefix + "Ibis LOGO.png",
              badge: "" },
            { tag: "unknown model", json: { modelId: 0x1234 }, lang: "zh", logo: "", badge: "" },
            { tag: "no modelId", json: {}, lang: "zh", logo: "", badge: "" }
        ]
    }

    function test_logoAndBadge(data) {
        testModels.poll(detail, data.json)
        testModels.poll(language, { lang: data.lang })
        compare(String(home.logo.source), data.logo)
        compare(home.badge.visible, data.badge !== "")
        compare(String(home.badge.source), data.badge)
    }

    // The rule's cases are the branding model's; here the home window asks
    // for its "icon" and follows the branding file as it is read again.
    function test_brandingLogo_data() {
        var picture = brandingFiles.picture()
        return [
            { tag: "custom icon", json: { nomarkMode: 2, icon: picture, logo: picture + ".boot" },
              logo: "file://" + picture },
            { tag: "neutral", json: { nomarkMode: 1, icon: picture }, logo: "" },
            { tag: "standard", json: { nomarkMode: 0, icon: picture }, logo: "qrc:/image/main_page/Kite_LOGO.png" }
        ]
    }

    function test_brandingLogo(data) {
        DeviceNoMarkModel.setFileName(brandingFiles.write("home.json", JSON.stringify(data.json)))
        compare(String(home.logo.source), data.logo)
    }

    function tidy() {
        if (DeviceNoMarkModel.getFileName() !== brandingFiles.standard())
            DeviceNoMarkModel.setFileName(brandingFiles.standard())
    }

    // The address, mask and gateway are this machine's own, as the model
    // reads them; each comes with its own label.
    function test_addressLabel() {
        var label = home.addressLabel
        var netInfo = detail.deviceNetInfo
        verify(!label.reminder.visible)
        compare(String(label.icon.source), "qrc:/image/main_page/ip_icon.png")
        verify(netInfo.ipaddr.indexOf("IP:") === 0)
        compare(label.label.text, netInfo.ipaddr)
        label.rotate()
        verify(netInfo.netmask.indexOf("NetMask:") === 0)
        compare(label.label.text, netInfo.netmask)
        label.rotate()
        verify(netInfo.gateway.indexOf("Gateway:") === 0)
        compare(label.label.text, netInfo.gateway)
        label.rotate()
        compare(label.label.text, netInfo.ipaddr)

        testModels.poll(detail, {})
        testModels.poll(ip, {})
        verify(label.reminder.visible, "no identity yet")
        compare(String(label.icon.source), "qrc:/image/main_page/no_ip_icon.png")
    }

    function test_addressRotatesOnlyWhileShown() {
        var timer = home.addressLabel.rotationTimer
        compare(timer.interval, 3000)
        verify(timer.running)
        Locator.showWin("AboutWinTop")
        verify(!timer.running, "a hidden label costs no repaints")
        Locator.hideWin()
        verify(timer.running)
    }

    function test_screenSaverGoesHome() {
        Locator.showWin("ConfigurationWin")
        Utility.screenSaverTrigger()
        compare(current(), home)
    }

    function test_lockingSendsScreensHome_data() {
        return [
            { tag: "multiviewer", win: "MVRWinTop", home: true },
            { tag: "language", win: "LanguageWinTop", home: true },
            { tag: "about", win: "AboutWinTop", home: true },
            { tag: "device view does not react", win: "DeviceInfoWin", home: false }
        ]
    }

    function test_lockingSendsScreensHome(data) {
        Locator.showWin(data.win)
        lcdConfig.webLockChanged()
        compare(current().name, data.win, "still unlocked")
        testModels.poll(lcdConfig, { webLockEnable: 1 })
        compare(current() === home, data.home)
    }
}
