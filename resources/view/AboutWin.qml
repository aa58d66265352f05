import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "impl"
import "qrc:/view/config"

// About window. Standard branding shows the firmware version and the maker's
// contacts; a custom branding file brings its own rows and logo, and the
// neutral branding shows neither.
AboutWinForm {
    id: win

    name: "AboutWinTop"
    showBackground: false
    winName: TranslatorHelper.translator.tr(qsTr("主界面"))

    readonly property int nomarkMode: DeviceNoMarkModel.nomarkMode
    readonly property QtObject versionModel: ModelSet.firmwareVersions
    readonly property QtObject languageModel: ModelSet.language
    readonly property QtObject detailModel: ModelSet.deviceDetail
    // -1 until the status document carries a model id.
    readonly property int controllerId: detailModel ? detailModel.modelId : -1

    MakerContacts {
        id: contacts
    }
    WebLockWatcher {
        watched: win
        lcdConfig: ModelSet.lcdConfig
    }

    function standardRows() {
        var version = versionModel ? versionModel.mainControlVersion : ""
        var language = languageModel ? languageModel.storedLang : ""
        return [
            {"key": TranslatorHelper.translator.tr(qsTr("系统版本:")), "value": version},
            {"key": TranslatorHelper.translator.tr(qsTr("公司官网:")), "value": contacts.website(language)},
            {"key": TranslatorHelper.translator.tr(qsTr("公司邮箱:")), "value": contacts.supportEmail}
        ]
    }

    function modelLogo() {
        if (controllerId === ComMethods.mODELID_CTRLCARD_Kite)
            return res.kiteLogo
        if (controllerId === ComMethods.mODELID_CTRLCARD_Wren)
            return res.wrenLogo
        if (controllerId === ComMethods.mODELID_CTRLCARD_Ibis || controllerId === ComMethods.mODELID_CTRLCARD_IbisPRO)
            return res.ibisLogo
        return ""
    }

    rows.model: nomarkMode === Branding.Neutral ? [] : nomarkMode === Branding.Custom ? DeviceNoMarkModel.customRows
                                                                                      : standardRows()
    logo.source: ComMethods.logoSource("icon", modelLogo())
}
