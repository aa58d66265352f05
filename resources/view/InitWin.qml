import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "qrc:/controls"
import "impl"

// First run: no language stored yet ("null"). The operator picks one of the
// branding file's languages (Chinese preselected) and confirms it; once the
// model reports a stored language the window goes home.
InitWinForm {
    id: initWin

    property string pendingLang: "zh"
    readonly property LanguageModel languageModel: ModelSet.language
    readonly property var langList: DeviceNoMarkModel.langList

    function storeLanguage() {
        if (languageModel === null)
            return
        languageModel.setLang(pendingLang)
    }

    // Every showing starts from the stored language, Chinese while there is none.
    function preShow() {
        var stored = languageModel !== null ? languageModel.storedLang : ""
        pendingLang = stored !== "null" && stored !== "" ? stored : "zh"
    }

    function languageStored() {
        if (languageModel === null || languageModel.storedLang === "null" || languageModel.storedLang === "")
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
        required property var modelData
        // Equal widths that leave the row's spacing between them, as on the
        // language window, so that both rows end at the same place.
        width: (initWin.languageRow.width - initWin.languageRow.spacing * Math.max(0, initWin.langList.length - 1))
               / Math.max(1, initWin.langList.length)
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
