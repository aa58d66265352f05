import QtQuick 2.12
import "qrc:/"
import "qrc:/controls"
import "impl"

// First run: no language stored yet ("null"). The operator picks one of the
// branding file's languages (Chinese preselected) and confirms it; once the
// model reports a stored language the window goes home.
InitWinForm {
    id: initWin

    property string pendingLang: "zh"
    readonly property QtObject languageModel: ModelSet.getModel("LanguageModel")
    readonly property var langList: DeviceNoMarkModel.langList

    function storeLanguage() {
        if (languageModel === null)
            return
        var json = languageModel.json
        json.lang = pendingLang
        languageModel.json = json
        languageModel.flush()
    }

    // Every showing starts from the stored language, Chinese while there is none.
    function preShow() {
        var stored = languageModel !== null ? languageModel.json.lang : undefined
        pendingLang = typeof stored === "string" && stored !== "null" && stored !== "" ? stored : "zh"
    }

    function languageStored() {
        if (languageModel === null || languageModel.json.lang === "null" || languageModel.json.lang === undefined)
            return
        if (Locator.hasHomePage())
            Locator.goHomePage()
        else
            Locator.showWin("MainWinTop")
    }

    name: "InitWin"
    languages.model: langList
    okButton.onClicked: storeLanguage()

    languages.delegate: MyRadioButton {
        width: (initWin.width - 500) / Math.max(1, initWin.langList.length)
        text: modelData.displayName !== undefined ? modelData.displayName : ""
        checked: modelData.langName === initWin.pendingLang
        onClicked: initWin.pendingLang = modelData.langName
    }

    Connections {
        target: initWin.languageModel
        enabled: initWin.visible

        function onLangChanged() {
            initWin.languageStored()
        }
    }
}
