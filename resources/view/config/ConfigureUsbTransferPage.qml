import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "impl"

// Settings import from and export to a USB disk. States: 0 first page,
// 1 import list (archives), 2 export list (disks).
ConfigureUsbTransferPageForm {
    id: page

    property int pageState: 0
    // The list state a disk search of this page is for; 0 when none runs.
    property int searchingFor: 0

    // Handed down by the advanced pane.
    required property DeviceUDiskModel uDisk
    required property DeviceGuideData transfer
    required property DeviceDetailModel detailModel
    required property ConfigModel configModel

    PanelNotices {
        id: notices
        configModel: page.configModel
    }

    // A search still running answers into nothing.
    function returnToFirstPage() {
        pageState = 0
        searchingFor = 0
    }

    function showProcessing(text) {
        Locator.showFloating("ProcessingPanel", text)
    }

    // The disks are searched off the GUI thread; the buttons rest until the
    // answer, which opens the list the search was for.
    function search(forState) {
        if (uDisk && uDisk.startSearch(forState === 1))
            searchingFor = forState
    }

    function openImport(disks, files) {
        if (disks <= 0) {
            notices.holdScreenSaver()
            notices.show(qsTr("请插入U盘"), "", qsTr("确定"), notices.restoreReturnHomeAndClose)
            return
        }
        if (files <= 0) {
            notices.holdScreenSaver()
            notices.show(qsTr("未检测到配置文件"), "", qsTr("确定"), notices.restoreAllAndClose)
            return
        }
        choices.model = uDisk.zipFileList
        pageState = 1
    }

    function openExport(disks) {
        if (disks <= 0) {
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
    importButton.onClicked: search(1)
    exportButton.onClicked: search(2)
    importButton.enabled: searchingFor === 0
    exportButton.enabled: searchingFor === 0
    firstPage.visible: pageState === 0
    choices.visible: pageState !== 0
    choices.title.text: pageState === 2 ? TranslatorHelper.translator.tr(qsTr("U盘列表："))
                                        : TranslatorHelper.translator.tr(qsTr("载入文件："))
    choices.onCanceled: pageState = 0
    choices.onAccepted: startTransfer(name)

    Connections {
        target: page.uDisk

        function onSearchFinished(disks, files) {
            var forState = page.searchingFor
            page.searchingFor = 0
            if (forState === 1)
                page.openImport(disks, files)
            else if (forState === 2)
                page.openExport(disks)
        }
    }

    Connections {
        target: page.transfer

        // The device restarts with the imported settings at once; the notice
        // only tells the operator why.
        function onImported(outcome) {
            page.pageState = 0
            var detail = page.detailModel
            if (outcome === DeviceGuideData.Applied && detail)
                detail.shutDown(0)
            notices.showImportOutcome(outcome)
        }
        function onExported(outcome) {
            page.pageState = 0
            notices.showExportOutcome(outcome)
        }
    }
}
