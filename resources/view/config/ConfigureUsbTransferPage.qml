import QtQuick 2.12
import "qrc:/"
import "impl"

// Settings import from and export to a USB disk. States: 0 first page,
// 1 import list (archives), 2 export list (disks).
ConfigureUsbTransferPageForm {
    id: page

    property int pageState: 0

    readonly property QtObject uDisk: ModelSet.uDisk
    readonly property QtObject transfer: ModelSet.settingsTransfer

    PanelNotices {
        id: notices
    }

    function returnToFirstPage() {
        pageState = 0
    }

    function showProcessing(text) {
        Locator.showFloating("ProcessingPanel", text)
    }

    function openImport() {
        if (!uDisk)
            return
        if (uDisk.uDiskSearch() <= 0) {
            notices.holdScreenSaver()
            notices.show(qsTr("请插入U盘"), "", qsTr("确定"), notices.restoreReturnHomeAndClose)
            return
        }
        if (uDisk.deviceSearchFile() <= 0) {
            notices.holdScreenSaver()
            notices.show(qsTr("未检测到配置文件"), "", qsTr("确定"), notices.restoreAllAndClose)
            return
        }
        choices.model = uDisk.zipFileList
        pageState = 1
    }

    function openExport() {
        if (!uDisk)
            return
        if (uDisk.uDiskSearch() <= 0) {
            notices.show(qsTr("请插入U盘"), "", qsTr("确定"), notices.closeOnly)
            return
        }
        choices.model = uDisk.uDiskList
        pageState = 2
    }

    function startTransfer(name) {
        if (!transfer)
            return
        if (pageState === 1) {
            showProcessing(qsTr("载入中..."))
            transfer.deviceImportData(name)
        } else {
            showProcessing(qsTr("备份中..."))
            transfer.deviceExportData(name)
        }
    }

    importButton.label.text: TranslatorHelper.translator.tr(qsTr("从U盘载入"))
    exportButton.label.text: TranslatorHelper.translator.tr(qsTr("备份到U盘"))
    importButton.onClicked: openImport()
    exportButton.onClicked: openExport()
    firstPage.visible: pageState === 0
    choices.visible: pageState !== 0
    choices.title.text: pageState === 2 ? TranslatorHelper.translator.tr(qsTr("U盘列表："))
                                        : TranslatorHelper.translator.tr(qsTr("载入文件："))
    choices.onCanceled: pageState = 0
    choices.onAccepted: startTransfer(name)

    Connections {
        target: page.transfer

        // The device restarts with the imported settings at once; the notice
        // only tells the operator why.
        function onSigDeviceImportSuccess() {
            page.pageState = 0
            var detail = ModelSet.deviceDetail
            if (detail)
                detail.shutDown(0)
            notices.show(qsTr("载入成功"), "", qsTr("确定"), function () {
                notices.restoreReturnHome()
                return false
            })
        }
        function onSigDeviceImportFailure() {
            page.pageState = 0
            notices.show(qsTr("载入失败"), qsTr("失败原因：未知原因"), qsTr("确定"), notices.restoreAllAndClose)
        }
        function onSigDeviceExportSuccess() {
            page.pageState = 0
            notices.show(qsTr("备份成功"), "", qsTr("确定"), notices.restoreAllAndClose)
        }
        function onSigDeviceExportFailure() {
            page.pageState = 0
            notices.show(qsTr("备份失败"),
                         page.transfer.ack === 20 ? qsTr("失败原因：空间不足") : qsTr("失败原因：未知原因"),
                         qsTr("确定"), notices.restoreAllAndClose)
        }
    }
}
