import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "impl"

// Advanced pane. Changing tab brings the upgrade and USB tabs back to their
// first page.
ConfigureAdvanceWinForm {
    id: pane

    // Handed down by the settings window, and by this pane to its tabs.
    required property LcdConfigModel lcdConfig
    required property ConfigModel configModel
    required property DeviceDetailModel detailModel
    required property DeviceRestoreFactoryModel restoreModel
    required property DeviceUDiskModel uDisk
    required property DeviceGuideData transfer
    required property DeviceUpgrade upgrader
    required property DeviceUpgradeSta progress

    // The upgrade tab's wish; see ConfigureUpgradePage.
    signal dataSyncWanted(bool on)

    WebLockWatcher {
        watched: pane
        lcdConfig: pane.lcdConfig
    }

    tabBox.model: [TranslatorHelper.translator.tr(qsTr("基本设置")), TranslatorHelper.translator.tr(qsTr("恢复出厂设置")),
                   TranslatorHelper.translator.tr(qsTr("固件升级")), TranslatorHelper.translator.tr(qsTr("U盘载入/备份"))]
    tabBox.onCurrentIndexChanged: {
        upgradePage.returnToFirstPage()
        usbPage.returnToFirstPage()
    }
    generalPage.configModel: configModel
    generalPage.lcdConfig: lcdConfig
    factoryPage.restoreModel: restoreModel
    factoryPage.detailModel: detailModel
    upgradePage.uDisk: uDisk
    upgradePage.upgrader: upgrader
    upgradePage.progress: progress
    upgradePage.detailModel: detailModel
    upgradePage.configModel: configModel
    upgradePage.onDataSyncWanted: pane.dataSyncWanted(on)
    usbPage.uDisk: uDisk
    usbPage.transfer: transfer
    usbPage.detailModel: detailModel
    usbPage.configModel: configModel

    generalPage.visible: tabBox.currentIndex === 0
    factoryPage.visible: tabBox.currentIndex === 1
    upgradePage.visible: tabBox.currentIndex === 2
    usbPage.visible: tabBox.currentIndex === 3
}
