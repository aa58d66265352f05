import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "impl"
import "qrc:/view/config"

// Settings window (home tile "Settings"): four tabs and their panes. The
// current tab and every pane's own state live as long as the window, which is
// never destroyed, so reopening shows the settings as they were left.
ConfigurationWinForm {
    id: win

    name: "ConfigurationWin"
    showBackground: false
    winName: TranslatorHelper.translator.tr(qsTr("主界面"))

    // 0 network, 1 firmware, 2 advanced, 3 screen.
    property int currentState: 0

    readonly property LcdConfigModel lcdConfig: ModelSet.lcdConfig
    readonly property DeviceIpModel ipModel: ModelSet.deviceIp
    readonly property bool screenTabAllowed: lcdConfig !== null && lcdConfig.screenPaneShown

    function selectTab(state) {
        Locator.hideFloating()
        currentState = state
    }

    function preShow() {
        if (ipModel)
            ipModel.revert()
    }

    onScreenTabAllowedChanged: {
        if (!screenTabAllowed && currentState === 3)
            currentState = 0
    }

    netTab.label.text: TranslatorHelper.translator.tr(qsTr("网络通讯"))
    firmwareTab.label.text: TranslatorHelper.translator.tr(qsTr("固件版本"))
    advanceTab.label.text: TranslatorHelper.translator.tr(qsTr("高级设置"))
    screenTab.label.text: TranslatorHelper.translator.tr(qsTr("屏幕控制"))

    netTab.selected: currentState === 0
    firmwareTab.selected: currentState === 1
    advanceTab.selected: currentState === 2
    screenTab.selected: currentState === 3
    screenTab.visible: screenTabAllowed
    screenTabDivider.visible: screenTabAllowed

    netTab.onClicked: selectTab(0)
    firmwareTab.onClicked: selectTab(1)
    advanceTab.onClicked: selectTab(2)
    screenTab.onClicked: selectTab(3)

    netPane.ipModel: ipModel
    netPane.comModel: ModelSet.deviceCom
    netPane.lcdConfig: lcdConfig
    netPane.configModel: ModelSet.config
    firmwarePane.versionModel: ModelSet.firmwareVersions
    firmwarePane.lcdConfig: lcdConfig
    advancePane.lcdConfig: lcdConfig
    advancePane.configModel: ModelSet.config
    advancePane.detailModel: ModelSet.deviceDetail
    advancePane.restoreModel: ModelSet.restoreFactory
    advancePane.uDisk: ModelSet.uDisk
    advancePane.transfer: ModelSet.settingsTransfer
    advancePane.upgrader: ModelSet.upgrade
    advancePane.progress: ModelSet.upgradeStatus
    advancePane.onDataSyncWanted: on ? ModelSet.startDataSync() : ModelSet.stopDataSync()
    screenPane.screenListModel: ModelSet.screenList
    screenPane.screenDetailModel: ModelSet.screenDetail
    screenPane.presetModel: ModelSet.presetList
    screenPane.osdModel: ModelSet.screenOsd
    screenPane.stereoModel: ModelSet.screen3D
    screenPane.brightnessModel: ModelSet.screenBrightness
    screenPane.cmdListModel: ModelSet.cmdList
    screenPane.cmdPlayModel: ModelSet.cmdPlay
    screenPane.lcdConfig: lcdConfig

    netPane.visible: currentState === 0
    firmwarePane.visible: currentState === 1
    advancePane.visible: currentState === 2
    screenPane.visible: currentState === 3 && screenTabAllowed
}
