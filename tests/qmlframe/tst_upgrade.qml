import QtQuick 2.12
import QtTest 1.2
import SettingsModels 1.0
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

    property DeviceUpgradeSta upgradeSta: testModels.create("DeviceUpgradeSta")
    // The models whose reads an upgrade stops, in the order ModelSet names them.
    readonly property var syncNames: ["DeviceDetailModel", "DeviceFirwareVersionModel", "DeviceComModel",
        "DeviceIpModel", "deviceSlotModel"]

    // Stopping and starting a model's reads are its closeLoad and completed.
    function recordSync(model, name) {
        model.closeLoad.connect(function() { syncLog.push("stop " + name) })
        model.completed.connect(function() { syncLog.push("start " + name) })
    }

    function initTestCase() {
        ModelManager.setInitStated(false)
        Locator.resolution = 0
        // Assigned as a whole, so that ModelSet's model properties follow.
        var models = Object.assign({}, ModelSet.models, {"DeviceUpgradeSta": upgradeSta})
        for (var i = 0; i < syncNames.length; ++i) {
            var model = testModels.create(syncNames[i])
            recordSync(model, syncNames[i])
            models[syncNames[i]] = model
        }
        ModelSet.models = models
        ComMethods.deviceDetailModel = ModelSet.deviceDetail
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

        // Progress of an upgrade the panel did not start.
        testModels.poll(upgradeSta, { processStatus: 1, totalRate: 30 })
        compare(current().name, "MainWinTop", "the first progress goes home")
        compare(progress.state, "show")
        compare(progress.progressVal, 30)
        compare(syncLog, ["stop DeviceDetailModel", "stop DeviceFirwareVersionModel", "stop DeviceComModel",
                          "stop DeviceIpModel", "stop deviceSlotModel"])

        Locator.showWin("AboutWinTop")
        testModels.poll(upgradeSta, { processStatus: 1, totalRate: 60 })
        compare(progress.progressVal, 60)
        compare(current().name, "AboutWinTop", "later progress only updates the percentage")
        compare(syncLog.length, 5)

        testModels.poll(upgradeSta, { processStatus: 0 }, 7)
        compare(progress.state, "show", "an end other than 12 leaves the panel up")
        compare(syncLog.length, 5)

        testModels.poll(upgradeSta, { processStatus: 0 }, 12)
        compare(progress.state, "hide")
        compare(syncLog.slice(5), ["start DeviceDetailModel", "start DeviceFirwareVersionModel",
                                   "start DeviceComModel", "start DeviceIpModel", "start deviceSlotModel"])
        verify(!mainWindow.remoteUpgradFlag)

        testModels.poll(upgradeSta, { processStatus: 0 }, 12)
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
