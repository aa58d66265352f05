import QtQuick 2.12
import "qrc:/"
import "impl"

// Advanced pane. Changing tab brings the upgrade and USB tabs back to their
// first page.
ConfigureAdvanceWinForm {
    id: pane

    WebLockWatcher {
        watched: pane
    }

    tabBox.model: [TranslatorHelper.translator.tr(qsTr("基本设置")), TranslatorHelper.translator.tr(qsTr("恢复出厂设置")),
                   TranslatorHelper.translator.tr(qsTr("固件升级")), TranslatorHelper.translator.tr(qsTr("U盘载入/备份"))]
    tabBox.onCurrentIndexChanged: {
        upgradePage.returnToFirstPage()
        usbPage.returnToFirstPage()
    }
    generalPage.visible: tabBox.currentIndex === 0
    factoryPage.visible: tabBox.currentIndex === 1
    upgradePage.visible: tabBox.currentIndex === 2
    usbPage.visible: tabBox.currentIndex === 3
}
