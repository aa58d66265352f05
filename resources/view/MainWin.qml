import QtQuick 2.12
import DeviceStatus 1.0
import SettingsModels 1.0
import "qrc:/"
import "qrc:/controls"
import "impl"

// The home window: five tiles, the model's logo and the panel's address.
// While the device is locked from its web interface the tiles open nothing
// and show the lock notice for 3.5 s instead.
MainWinForm {
    id: mainWin

    property alias lockTimer: lockTimer
    readonly property DeviceDetailModel detailModel: ModelSet.deviceDetail
    readonly property LanguageModel languageModel: ModelSet.language
    readonly property LcdConfigModel lcdConfigModel: ModelSet.lcdConfig
    readonly property DeviceIpModel ipModel: ModelSet.deviceIp
    // Read on its own: the whole status document would be converted for the
    // script engine at every update only to look at this one key.
    readonly property int modelId: detailModel !== null ? detailModel.modelId : -1
    // 1 locked, 0 unlocked, -1 while the device has not said.
    readonly property int webLockEnable: lcdConfigModel !== null ? lcdConfigModel.webLockEnable : -1
    readonly property bool webLocked: webLockEnable === 1
    readonly property string language: languageModel !== null ? languageModel.storedLang : ""

    // No logo while the document has no model id or an unknown one.
    function modelLogo() {
        var chassis = detailModel !== null ? detailModel.logoChassis : Chassis.Unknown
        return chassis === Chassis.U9 ? res.kiteLogo : chassis === Chassis.U5 ? res.wrenLogo
             : chassis === Chassis.U15 ? res.ibisLogo : ""
    }

    function enhancedModel() {
        return detailModel !== null && detailModel.enhancedModel
    }

    function open(winName) {
        if (webLocked) {
            Locator.showFloating("WebLockPanel")
            lockTimer.restart()
            return
        }
        Locator.showWin(winName)
    }

    name: "MainWinTop"
    logo.source: DeviceNoMarkModel.logoSource(DeviceNoMarkModel.json, "icon", modelLogo())
    badge.visible: enhancedModel()
    badge.source: !badge.visible ? "" : language === "en" ? res.badgeEn : res.badgeCn
    lockIcon.visible: webLockEnable !== 0
    addressLabel.rotating: true
    // The model works the address out anew at every read and announces no
    // change, so the label's every step reads it again.
    addressLabel.netInfo: addressLabel.shown >= 0 && detailModel !== null ? detailModel.deviceNetInfo : ({})
    addressLabel.linked: ipModel !== null && ipModel.linkStatus
    // The model id reads -1 until the status document carries one.
    addressLabel.identified: modelId >= 0

    deviceText.text: TranslatorHelper.translator.tr(qsTr("设备"))
    mvrText.text: TranslatorHelper.translator.tr(qsTr("预监"))
    settingsText.text: TranslatorHelper.translator.tr(qsTr("设置"))
    languageText.text: TranslatorHelper.translator.tr(qsTr("语言"))
    aboutText.text: TranslatorHelper.translator.tr(qsTr("关于"))

    deviceArea.onClicked: open("DeviceInfoWin")
    mvrArea.onClicked: open("MVRWinTop")
    settingsArea.onClicked: open("ConfigurationWin")
    languageArea.onClicked: open("LanguageWinTop")
    aboutArea.onClicked: open("AboutWinTop")

    // The lock notice stays up 3.5 s from the last tap.
    Timer {
        id: lockTimer
        interval: 3500
        onTriggered: Locator.hideFloating("WebLockPanel")
    }

    Connections {
        target: Utility

        function onScreenSaverTrigger() {
            Locator.goHomePage()
        }

        function onScreenOffTrigger() {
            Utility.screenOffTimeoutStop()
            console.log("------Screen to Off")
        }
    }
}
