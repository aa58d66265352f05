import QtQuick 2.12
import QtTest 1.2
import SettingsModels 1.0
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

    property DeviceInitStatusModel initStatus: testModels.create("DeviceInitStatusModel")
    property DeviceDetailModel detail: testModels.create("DeviceDetailModel")
    property LanguageModel language: testModels.create("LanguageModel")

    SignalSpy {
        id: languageFlushes
        target: language
        signalName: "sigflush"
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
        // Windows the last case opened close, so that none of them answers
        // the documents set here (a language document tells the first-run
        // window that a language is stored).
        for (var i = 0; i < Locator.viewStack.length; ++i)
            Locator.viewStack[i].visible = false
        Locator.viewStack = []
        ModelManager.setInitStated(true)
        testModels.initCompleted = false
        testModels.poll(initStatus, {})
        testModels.poll(detail, {})
        testModels.poll(language, { lang: "zh" })
        languageFlushes.clear()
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
        testModels.poll(initStatus, { rate: 100 })
        boot.tick()
        compare(boot.value, 0)
        verify(!testModels.initCompleted)
    }

    function test_waitsForARate() {
        boot.tick()
        compare(boot.value, 0)
        verify(!testModels.initCompleted)
    }

    function test_progressBelow100() {
        testModels.poll(initStatus, { rate: 42 })
        boot.tick()
        compare(boot.value, 0.42)
        compare(boot.rateText.text, "Starting the system...... 42%")
        verify(!testModels.initCompleted)
        compare(current(), boot)
    }

    function test_100WithoutStatusDocumentRepeatsInitComplete() {
        testModels.poll(initStatus, { rate: 100 })
        boot.tick()
        verify(testModels.initCompleted)
        testModels.initCompleted = false
        boot.tick()
        verify(testModels.initCompleted, "declared again on the next tick")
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
        testModels.poll(detail, data.detailJson, data.limited)
        testModels.poll(language, { lang: data.lang })
        testModels.poll(initStatus, { rate: 100 })
        boot.tick()
        compare(boot.value, 1)
        verify(boot.finished)
        verify(testModels.initCompleted)
        verify(Locator.getFloatingWin("DeviceInfoWin") !== null, "the device view is created during boot")
        compare(current().name, data.next)
        compare(Locator.viewStack[0], boot, "the boot window stays at the bottom")
        verify(!boot.visible)
    }

    function openFirstRun() {
        testModels.poll(language, { lang: "null" })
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
        compare(languageFlushes.count, 1)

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
