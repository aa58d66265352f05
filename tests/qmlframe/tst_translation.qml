import QtQuick 2.12
import QtTest 1.2
import "qrc:/"
import "qrc:/controls/floating"

// A language change reaches every text at once, hidden ones included,
// without rebuilding anything.
GuardedTestCase {
    id: testCase
    name: "Translation"
    width: 1280
    height: 800
    when: windowShown

    Item {
        id: windowRoot
        width: 1280
        height: 800
    }

    Item {
        id: floating

        WebLockPanel {
            id: webLockPanel
        }

        NotificationPanel {
            id: notification
        }
    }

    property QtObject language: ModelManager.getModel("LanguageModel")

    function initTestCase() {
        Locator.resolution = 0
        Locator.rootUI = windowRoot
        Locator.floatingContainer = floating
    }

    function setLanguage(lang) {
        language.json = { lang: lang }
        TranslatorHelper.update()
    }

    function cleanupTestCase() {
        setLanguage("zh")
    }

    function test_everyTextFollowsTheLanguage_data() {
        return [
            { tag: "en", lang: "en", device: "Device", about: "About Us", locked: "Screen locked", close: "Close",
              main: "Main" },
            { tag: "back to zh", lang: "zh", device: "设备", about: "关于", locked: "屏幕已锁定", close: "关闭",
              main: "主界面" },
            { tag: "a language without catalogue reads English", lang: "fr", device: "Device", about: "About Us",
              locked: "Screen locked", close: "Close", main: "Main" },
            { tag: "same language again", lang: "fr", device: "Device", about: "About Us",
              locked: "Screen locked", close: "Close", main: "Main" }
        ]
    }

    function test_everyTextFollowsTheLanguage(data) {
        var home = Locator.getWin("MainWinTop")
        var settings = Locator.getWin("ConfigurationWin")
        setLanguage(data.lang)
        compare(home.deviceText.text, data.device)
        compare(home.aboutText.text, data.about)
        compare(webLockPanel.line1.text, data.locked)
        compare(notification.button.text, data.close)
        verify(!settings.visible)
        compare(settings.winName, data.main)
    }
}
