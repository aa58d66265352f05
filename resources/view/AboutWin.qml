import QtQuick 2.12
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

    readonly property var branding: DeviceNoMarkModel.json
    readonly property int nomarkMode: branding.nomarkMode !== undefined ? branding.nomarkMode : 0
    readonly property QtObject versionModel: ModelSet.getModel("DeviceFirwareVersionModel")
    readonly property QtObject languageModel: ModelSet.getModel("LanguageModel")
    readonly property QtObject detailModel: ModelSet.getModel("DeviceDetailModel")
    // -1 until the status document carries a model id.
    readonly property int controllerId: detailModel ? detailModel.modelId : -1

    MakerContacts {
        id: contacts
    }
    WebLockWatcher {
        watched: win
    }

    function customRows(list) {
        var result = []
        if (!Array.isArray(list))
            return result
        for (var order = 0; order < 7; ++order) {
            for (var i = 0; i < list.length; ++i) {
                if (list[i].order === order) {
                    result.push({"key": String(list[i].key), "value": String(list[i].value)})
                    break
                }
            }
        }
        return result
    }

    function standardRows() {
        var version = versionModel && versionModel.json.mainControl ? versionModel.json.mainControl.version : ""
        var language = languageModel ? languageModel.json.lang : ""
        return [
            {"key": TranslatorHelper.translator.tr(qsTr("系统版本:")), "value": version !== undefined ? String(version) : ""},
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

    rows.model: nomarkMode === 1 ? [] : nomarkMode === 2 ? customRows(branding.customList) : standardRows()
    logo.source: ComMethods.logoSource("icon", modelLogo())
}
