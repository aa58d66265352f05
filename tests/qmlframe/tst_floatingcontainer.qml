import QtQuick 2.12
import QtTest 1.2
import "qrc:/"
import "qrc:/controls/floating"

// The panels answer their container, which acts on the answers: the power-off
// question's OK powers the device off; a caller's own handler replaces that.
GuardedTestCase {
    name: "FloatingContainer"
    width: 1280
    height: 800
    when: windowShown

    FakeModel {
        id: detail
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
        detail.shutDowns = []
    }

    function test_powerOffQuestion() {
        var query = Locator.getFloatingWin("ShutdownQueryPanel")
        Locator.showFloating("ShutdownQueryPanel")
        mouseClick(query.leftButton)
        compare(detail.shutDowns, [], "Cancel does nothing")
        Locator.showFloating("ShutdownQueryPanel")
        mouseClick(query.rightButton)
        compare(detail.shutDowns, [1])
        compare(query.state, "hide")
    }

    function test_callersHandlerReplacesThePowerOff() {
        var query = Locator.getFloatingWin("RestoreFactoryShutdownQueryPanel")
        var asked = 0
        query.onOK = function () { asked += 1; return false }
        Locator.showFloating("RestoreFactoryShutdownQueryPanel")
        mouseClick(query.rightButton)
        compare(asked, 1)
        compare(detail.shutDowns, [])
        compare(query.state, "show", "the handler keeps it up")
    }

    function test_fibrePanelFollowsTheStatusModel() {
        compare(Locator.getFloatingWin("FiberLinkPanel").statusModel, detail)
    }
}
