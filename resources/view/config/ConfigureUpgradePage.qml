import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "impl"

// Firmware upgrade from a package on a USB disk: search, choose, upgrade with
// a progress panel, then restart. States: 0 first page, 1 package list,
// 4 upgrading. Progress signals count only while upgrading.
ConfigureUpgradePageForm {
    id: page

    property int pageState: 0
    property int secondsToRestart: 10
    // A disk search this page started has not answered yet.
    property bool searching: false

    // Handed down by the advanced pane.
    required property DeviceUDiskModel uDisk
    required property DeviceUpgrade upgrader
    required property DeviceUpgradeSta progress
    required property DeviceDetailModel detailModel
    required property ConfigModel configModel

    // The device's periodic reads must stop while the upgrade runs (false)
    // and start again once it has ended without a restart (true).
    signal dataSyncWanted(bool on)

    PanelNotices {
        id: notices
        configModel: page.configModel
    }

    // A tab change returns the page to its first page, except while it
    // upgrades: progress counts only in the upgrading state, so leaving it
    // would leave the progress panel up and the models' reads stopped until
    // the device restarts.
    function returnToFirstPage() {
        searching = false
        if (pageState !== 4)
            pageState = 0
    }

    // The disks are searched off the GUI thread; the button rests until the
    // answer, so one tap starts one search.
    function search() {
        if (uDisk && uDisk.startSearch(true))
            searching = true
    }

    function searched(disks, files) {
        if (disks <= 0) {
            notices.show(qsTr("请插入U盘"), "", qsTr("确定"), notices.closeOnly)
            return
        }
        if (files <= 0) {
            notices.holdScreenSaver()
            notices.show(qsTr("未检测到固件升级包"), "", qsTr("确定"), notices.restoreReturnHomeAndClose)
            return
        }
        packages.model = uDisk.zipFileList
        pageState = 1
    }

    // The package is unpacked and checked off the GUI thread, which can take
    // minutes: the processing panel says so meanwhile, and the return-home
    // timer must not take it away. The outcome arrives from the model.
    function start(name) {
        if (upgrader && upgrader.upgrade(name) === 0) {
            notices.holdScreenSaver()
            Locator.showFloating("ProcessingPanel", qsTr("正在准备升级包..."))
            return
        }
        showNotStarted()
    }

    function showUpgrading() {
        notices.restoreReturnHome()
        pageState = 4
        dataSyncWanted(false)
        var panel = Locator.getFloatingWin("ProgressBarPanel")
        if (panel)
            panel.progressVal = progress ? progress.rate : 0
        Locator.showFloating("ProgressBarPanel")
    }

    function showNotStarted() {
        notices.showUpgradeNotStarted()
    }

    // The request never reached the device (no connection): no progress will
    // come, so the progress panel gives way to a notice the operator can close.
    function requestNotSent() {
        if (pageState !== 4)
            return
        pageState = 0
        if (upgrader)
            upgrader.user = 0
        dataSyncWanted(true)
        showNotStarted()
    }

    function restartNow() {
        countdown.stop()
        notices.restoreReturnHome()
        var detail = detailModel
        if (detail)
            detail.shutDown(0)
    }

    function restartLine() {
        return qsTr("设备将在") + secondsToRestart + qsTr("s后自动重启")
    }

    // Restarting from the success notice also tells the model that the
    // operator has seen the end of the upgrade.
    function showSucceeded() {
        secondsToRestart = 10
        notices.showUpgradeOutcome(DeviceUpgradeSta.Succeeded, restartLine(), function () {
            if (page.upgrader)
                page.upgrader.user = 0
            page.restartNow()
        })
        countdown.start()
    }

    function showFailed() {
        notices.showUpgradeOutcome(DeviceUpgradeSta.Failed, "", page.restartNow)
    }

    function handleProgress() {
        if (pageState !== 4)
            return
        var rate = progress.rate
        var processStatus = progress.processStatus
        var ack = progress.ack
        console.info("upgrade progress, rate:" + rate + ", process:" + processStatus + ", ack:" + ack)
        var outcome = progress.outcomeOf(rate, processStatus, ack)
        if (outcome === DeviceUpgradeSta.Succeeded || outcome === DeviceUpgradeSta.Failed) {
            // The device restarts from here on; later progress changes nothing.
            pageState = 0
            if (outcome === DeviceUpgradeSta.Succeeded)
                showSucceeded()
            else
                showFailed()
        } else if (outcome === DeviceUpgradeSta.Stopped) {
            console.info("upgrade end, process:" + processStatus + ", ack:" + ack)
            Locator.hideFloating("ProgressBarPanel")
            pageState = 0
            if (upgrader)
                upgrader.user = 0
            page.dataSyncWanted(true)
        } else {
            console.info("upgrading, process rate: " + rate)
            var panel = Locator.getFloatingWin("ProgressBarPanel")
            if (panel)
                panel.progressVal = rate
        }
    }

    updateButton.text: TranslatorHelper.translator.tr(qsTr("固件升级"))
    updateButton.visible: pageState === 0
    updateButton.enabled: !searching
    updateButton.onClicked: search()
    packages.visible: pageState !== 0
    packages.title.text: TranslatorHelper.translator.tr(qsTr("固件升级包："))
    packages.onCanceled: pageState = 0
    packages.onAccepted: start(name)

    countdown.onTriggered: {
        secondsToRestart -= 1
        var panel = Locator.getFloatingWin("NotificationPanel")
        if (panel)
            panel.title_tips2 = restartLine()
        if (secondsToRestart <= 0)
            restartNow()
    }

    Connections {
        target: page.uDisk

        function onSearchFinished(disks, files) {
            if (!page.searching)
                return
            page.searching = false
            page.searched(disks, files)
        }
    }

    Connections {
        target: page.upgrader

        function onSigUpgradeStarted() {
            page.showUpgrading()
        }
        function onSigUpgradeNotStarted() {
            page.showNotStarted()
        }
        function onSigWriteNotSent() {
            page.requestNotSent()
        }
    }

    Connections {
        target: page.progress

        function onSigRate() {
            page.handleProgress()
        }
        function onSigUpgradeEnd() {
            page.handleProgress()
        }
    }
}
