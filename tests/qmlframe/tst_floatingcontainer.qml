import QtQuick 2.12
import QtTest 1.2
import SettingsModels 1.0
import "qrc:/"
import "qrc:/controls/floating"

// The panels answer their container, which acts on the answers: the power-off
// question's OK powers the device off; a caller's own handler replaces that.
GuardedTestCase {
    name: "FloatingContainer"
    width: 1280
    height: 800
    when: windowShown

    property DeviceDetailModel detail: testModels.create("DeviceDetailModel")

    // What the model sends: power-off is command 1/10 with the mode as its
    // second argument byte.
    SignalSpy {
        id: writes
        target: detail
        signalName: "sigWriteJsonToMiddleWare"
    }

    FloatingContainer {
        id: container
        width: 1280
        height: 800
    }

    function initTestCase() {
        Locator.resolution = 0
        ModelSet.models = Object.assign({}, ModelSet.models, { "DeviceDetailModel": detail })
    }

    function init() {
        Locator.hideFloating()
        for (var i = 0; i < container.children.length; ++i)
            container.children[i].visible = false
        writes.clear()
    }

    function test_powerOffQuestion() {
        var query = Locator.getFloatingWin("ShutdownQueryPanel")
        Locator.showFloating("ShutdownQueryPanel")
        mouseClick(query.leftButton)
        compare(writes.count, 0, "Cancel does nothing")
        Locator.showFloating("ShutdownQueryPanel")
        mouseClick(query.rightButton)
        compare(writes.count, 1)
        compare([writes.signalArguments[0][0], writes.signalArguments[0][1], writes.signalArguments[0][3]], [1, 10, 1])
        compare(query.state, "hide")
    }

    function test_callersHandlerReplacesThePowerOff() {
        var query = Locator.getFloatingWin("RestoreFactoryShutdownQueryPanel")
        var asked = 0
        query.onOK = function () { asked += 1; return false }
        Locator.showFloating("RestoreFactoryShutdownQueryPanel")
        mouseClick(query.rightButton)
        compare(asked, 1)
        compare(writes.count, 0)
        compare(query.state, "show", "the handler keeps it up")
    }

    function test_fibrePanelFollowsTheStatusModel() {
        compare(Locator.getFloatingWin("FiberLinkPanel").statusModel, detail)
    }
}
