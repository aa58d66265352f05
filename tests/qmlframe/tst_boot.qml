import QtQuick 2.12
import QtTest 1.2
import "qrc:/"
import "qrc:/view"

GuardedTestCase {
    id: testCase
    name: "Boot"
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
    }

    FakeModel {
        id: initStatus
    }

    FakeModel {
        id: detail
    }

    FakeModel {
        id: language
    }

    Component {
        id: bootComponent
        BootUIWin {
        }
    }

    property var boot: null

    function initTestCase() {
        Locator.resolution = 0
        Locator.rootUI = windowRoot
        Locator.floatingContainer = floating
        // Assigned as a whole, so that ModelSet's model properties follow.
        ModelSet.models = Object.assign({}, ModelSet.models, {
            "DeviceInitStatusModel": initStatus, "DeviceDetailModel": detail, "LanguageModel": language
        })
        ComMethods.deviceDetailModel = detail
    }

    function prepare() {
        Locator.viewStack = []
        ModelManager.setInitStated(true)
        initStatus.json = {}
        initStatus.initCompletes = 0
        detail.json = {}
        detail.limitedStatus = 0
        language.json = { lang: "zh" }
        language.flushes = 0
        boot = bootComponent.createObject(windowRoot)
    }

    function tidy() {
        boot.destroy()
        boot = null
    }

    function current() {
        return Locator.viewStack[Locator.viewStack.length - 1]
    }

    function test_waitsForTheRegistry() {
        ModelManager.setInitStated(false)
        initStatus.json = { rate: 100 }
        boot.tick()
        compare(boot.value, 0)
        compare(initStatus.initCompletes, 0)
    }

    function test_waitsForARate() {
        boot.tick()
        compare(boot.value, 0)
        compare(initStatus.initCompletes, 0)
    }

    function test_progressBelow100() {
        initStatus.json = { rate: 42 }
        boot.tick()
        compare(boot.value, 0.42)
        compare(boot.rateText.text, "Starting the system...... 42%")
        compare(initStatus.initCompletes, 0)
        compare(current(), boot)
    }

    function test_100WithoutStatusDocumentRepeatsInitComplete() {
        initStatus.json = { rate: 100 }
        boot.tick()
        boot.tick()
        compare(initStatus.initCompletes, 2)
        compare(boot.value, 0.9999)
        verify(!boot.finished)
        compare(current(), boot)
    }

    function test_finishes_data() {
        return [
            { tag: "status document arrived, language stored", detailJson: { modelId: 0x750A }, limited: 0,
              lang: "en", next: "MainWinTop" },
            { tag: "limited status 10, language stored", detailJson: {}, limited: 10, lang: "zh",
              next: "MainWinTop" },
            { tag: "no language yet", detailJson: { modelId: 0x750A }, limited: 0, lang: "null", next: "InitWin" }
        ]
    }

    function test_finishes(data) {
        detail.json = data.detailJson
        detail.limitedStatus = data.limited
        language.json = { lang: data.lang }
        initStatus.json = { rate: 100 }
        boot.tick()
        compare(boot.value, 1)
        verify(boot.finished)
        compare(initStatus.initCompletes, 1)
        verify(Locator.getFloatingWin("DeviceInfoWin") !== null, "the device view is created during boot")
        compare(current().name, data.next)
        compare(Locator.viewStack[0], boot, "the boot window stays at the bottom")
        verify(!boot.visible)
    }

    function openFirstRun() {
        language.json = { lang: "null" }
        Locator.showWin("InitWin")
        var win = current()
        compare(win.name, "InitWin")
        compare(win.languages.count, 2, "one button per offered language")
        return win
    }

    function test_firstRunStoresChineseByDefault() {
        var win = openFirstRun()
        verify(win.languages.itemAt(0).checked, "zh is preselected")
        verify(!win.languages.itemAt(1).checked)
        win.okButton.clicked()
        compare(language.json.lang, "zh")
        compare(language.flushes, 1)

        language.langChanged()
        compare(current().name, "MainWinTop")
        verify(!win.visible)
    }

    function test_firstRunWaitsForTheStoredLanguage() {
        var win = openFirstRun()
        language.langChanged()
        compare(current(), win, "still no language stored")
    }

    function test_firstRunGoesBackToAnOpenHome() {
        Locator.showWin("MainWinTop")
        var home = current()
        var win = openFirstRun()
        win.languages.itemAt(1).clicked()
        verify(win.languages.itemAt(1).checked)
        verify(!win.languages.itemAt(0).checked)
        win.okButton.clicked()
        compare(language.json.lang, "en")
        language.langChanged()
        compare(current(), home)
        compare(Locator.viewStack.length, 2)
    }
}
