import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "qrc:/controls"
import "impl"
import "qrc:/view/config"

// Language window. Choosing another language stores it on the device and
// closes the window; the texts follow through the translator.
LanguageWinForm {
    id: win

    name: "LanguageWinTop"
    showBackground: false
    winName: TranslatorHelper.translator.tr(qsTr("主界面"))

    readonly property LanguageModel languageModel: ModelSet.language
    readonly property string storedLanguage: languageModel ? languageModel.storedLang : ""
    readonly property var offered: DeviceNoMarkModel.langList

    WebLockWatcher {
        watched: win
        lcdConfig: ModelSet.lcdConfig
    }

    function choose(language) {
        if (!languageModel || language === storedLanguage)
            return
        languageModel.setLang(language)
        Locator.hideWin()
    }

    languages.model: offered
    languages.delegate: MyRadioButton {
        required property var modelData
        objectName: "language_" + modelData.langName
        width: (languages.width - languages.spacing * Math.max(0, win.offered.length - 1))
               / Math.max(1, win.offered.length)
        height: languages.height
        text: modelData.displayName
        checked: modelData.langName === win.storedLanguage
        onClicked: win.choose(modelData.langName)
    }
}
