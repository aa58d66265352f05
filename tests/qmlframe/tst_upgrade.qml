import QtQuick 2.12
import QtTest 1.2
import "qrc:/"

// An upgrade started outside the panel, seen by the application window.
GuardedTestCase {
    id: testCase
    name: "OutsideUpgrade"
    width: 1280
    height: 800
    when: windowShown

    property var syncLog: []
    property var mainWindow: null

    FakeModel {
        id: upgradeSta
    }

    FakeModel {
        id: detail
        modelName: "DeviceDetailModel"
    }

    FakeModel {
        id: firmware
        modelName: "DeviceFirwareVersionModel"
    }

    FakeModel {
        id: com
        modelName: "DeviceComModel"
    }

    FakeModel {
        id: ip
        modelName: "DeviceIpModel"
    }

    FakeModel {
        id: slot
        modelName: "deviceSlotModel"
    }

    function initTestCase() {
        ModelManager.setInitStated(false)
        Locator.resolution = 0
        var fakes = [detail, firmware, com, ip, slot]
        // Assigned as a whole, so that ModelSet's model properties follow.
        var models = Object.assign({}, ModelSet.models, {"DeviceUpgradeSta": upgradeSta})
        for (var i = 0; i < fakes.length; ++i) {
            fakes[i].syncLog = syncLog
            models[fakes[i].modelName] = fakes[i]
        }
        ModelSet.models = models
        ComMethods.deviceDetailModel = detail
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        mainWindow = component.createObject(null)
        verify(mainWindow !== null)
    }

    function cleanupTestCase() {
        mainWindow.destroy()
    }

    function current() {
        return Locator.viewStack[Locator.viewStack.length - 1]
    }

    function test_upgradeFromOutside() {
        compare(current().name, "BootUIWin")
        tryVerify(function() { return Locator.floatingContainer !== null }, 5000,
                  "the floating panels are built once the first frame is shown")
        compare(Locator.floatingContainer.children.length, 11)
        Locator.showWin("MainWinTop")
        Locator.showWin("ConfigurationWin")
        var progress = Locator.getFloatingWin("ProgressBarPanel")

        upgradeSta.rate = 30
        upgradeSta.sigRemoteRate()
        compare(current().name, "MainWinTop", "the first progress goes home")
        compare(progress.state, "show")
        compare(progress.progressVal, 30)
        compare(syncLog, ["stop DeviceDetailModel", "stop DeviceFirwareVersionModel", "stop DeviceComModel",
                          "stop DeviceIpModel", "stop deviceSlotModel"])

        Locator.showWin("AboutWinTop")
        upgradeSta.rate = 60
        upgradeSta.sigRemoteRate()
        compare(progress.progressVal, 60)
        compare(current().name, "AboutWinTop", "later progress only updates the percentage")
        compare(syncLog.length, 5)

        upgradeSta.ack = 7
        upgradeSta.sigUpgradeEnd()
        compare(progress.state, "show", "an end other than 12 leaves the panel up")
        compare(syncLog.length, 5)

        upgradeSta.ack = 12
        upgradeSta.sigUpgradeEnd()
        compare(progress.state, "hide")
        compare(syncLog.slice(5), ["start DeviceDetailModel", "start DeviceFirwareVersionModel",
                                   "start DeviceComModel", "start DeviceIpModel", "start deviceSlotModel"])
        verify(!mainWindow.remoteUpgradFlag)

        upgradeSta.sigUpgradeEnd()
        compare(syncLog.length, 10, "a repeated end changes nothing")
    }

    // The settings pane's own upgrade asks its window to stop the reads and,
    // when the request never went out, to start them again.
    function test_upgradeFromTheSettingsPane() {
        Locator.showWin("ConfigurationWin")
        var page = current().advancePane.upgradePage
        var before = syncLog.length
        page.showUpgrading()
        compare(syncLog.slice(before), ["stop DeviceDetailModel", "stop DeviceFirwareVersionModel",
                                        "stop DeviceComModel", "stop DeviceIpModel", "stop deviceSlotModel"])
        page.requestNotSent()
        compare(syncLog.slice(before + 5), ["start DeviceDetailModel", "start DeviceFirwareVersionModel",
                                            "start DeviceComModel", "start DeviceIpModel", "start deviceSlotModel"])
        Locator.hideFloating()
    }
}
