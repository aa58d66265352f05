import QtQuick 2.12
import DeviceStatus 1.0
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
    readonly property DeviceFirwareVersionModel versionModel: ModelSet.firmwareVersions
    readonly property LanguageModel languageModel: ModelSet.language
    readonly property DeviceDetailModel detailModel: ModelSet.deviceDetail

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

    // No logo while the document has no model id or an unknown one.
    function modelLogo() {
        var chassis = detailModel ? detailModel.logoChassis : Chassis.Unknown
        return chassis === Chassis.U9 ? res.kiteLogo : chassis === Chassis.U5 ? res.wrenLogo
             : chassis === Chassis.U15 ? res.ibisLogo : ""
    }

    rows.model: nomarkMode === Branding.Neutral ? [] : nomarkMode === Branding.Custom ? DeviceNoMarkModel.customRows
                                                                                      : standardRows()
    logo.source: DeviceNoMarkModel.logoSource(DeviceNoMarkModel.json, "icon", modelLogo())
}
