import QtQuick 2.12
import QtTest 1.2
import "qrc:/"
import "qrc:/view/base"
import "qrc:/controls/floating/base"

GuardedTestCase {
    id: testCase
    name: "Locator"
    width: 1280
    height: 800
    when: windowShown

    Item {
        id: windowRoot
        width: 1280
        height: 800

        BaseView {
            id: bottomWin
            name: "TestBottomWin"
        }

        BaseView {
            id: countingWin
            name: "CountingWin"
            property int shows: 0
            property int hides: 0
            function preShow() { shows += 1 }
            function preHide() { hides += 1 }
        }

        BaseView {
            id: homeWin
            name: "MainWinTop"
        }
    }

    Item {
        id: floating
        width: 1280
        height: 800

        BaseFloatingPanel {
            id: inputPanel
            name: "TestInputPanel"
            property int preShows: 0
            function preShow(control) {
                context = control
                preShows += 1
            }
        }

        BaseFloatingPanel {
            id: noticePanel
            name: "TestNoticePanel"
            property int preShows: 0
            function preShow() { preShows += 1 }
        }
    }

    QtObject {
        id: controlA
    }

    QtObject {
        id: controlB
    }

    function initTestCase() {
        Locator.resolution = 0
        Locator.rootUI = windowRoot
        Locator.floatingContainer = floating
    }

    function prepare() {
        Locator.hideFloating()
        for (var i = 0; i < windowRoot.children.length; ++i)
            windowRoot.children[i].visible = false
        Locator.viewStack = []
        Locator.initWin("TestBottomWin")
        countingWin.shows = 0
        countingWin.hides = 0
        inputPanel.preShows = 0
        noticePanel.preShows = 0
    }

    function current() {
        return Locator.viewStack[Locator.viewStack.length - 1]
    }

    function test_resolutionFromScreenWidth_data() {
        return [
            { tag: "1280 wide", width: 1280, index: 0 },
            { tag: "1024 wide", width: 1024, index: 1 },
            { tag: "1920 wide", width: 1920, index: 1 },
            { tag: "800 wide", width: 800, index: 1 }
        ]
    }

    function test_resolutionFromScreenWidth(data) {
        compare(Locator.resolutionFor(data.width), data.index)
    }

    function test_windowsComeFromTheResolutionFolder_data() {
        return [
            { tag: "1280x800", resolution: 0, path: "./view/1280x800/", name: "ConfigurationWin", width: 1280 },
            { tag: "1024x600", resolution: 1, path: "./view/1024x600/", name: "AboutWinTop", width: 1024 }
        ]
    }

    function test_windowsComeFromTheResolutionFolder(data) {
        Locator.resolution = data.resolution
        var win = Locator.getWin(data.name)
        verify(win !== null)
        compare(Locator.viewPath, data.path)
        compare(win.name, data.name)
        compare(win.width, data.width)
        Locator.resolution = 0
        compare(win.parent, windowRoot)
        verify(!win.visible, "getWin creates the window hidden")
        compare(Locator.getWin(data.name), win, "a window is created once")
    }

    function test_showAndHideWindow() {
        Locator.showWin("CountingWin")
        compare(current(), countingWin)
        verify(countingWin.visible)
        verify(!bottomWin.visible, "showWin hides the window below")
        compare(countingWin.shows, 1)

        Locator.hideWin("ignored")
        compare(Locator.viewStack.length, 1)
        verify(bottomWin.visible)
        verify(!countingWin.visible)
        compare(countingWin.hides, 1)
    }

    function test_initWinKeepsTheWindowBelowVisible() {
        Locator.initWin("CountingWin")
        verify(bottomWin.visible)
        verify(countingWin.visible)
    }

    function test_reopeningCallsPreShowAgainAndPushesAgain() {
        Locator.showWin("CountingWin")
        Locator.hideWin()
        Locator.showWin("CountingWin")
        compare(countingWin.shows, 2)
        compare(Locator.viewStack.length, 2)
        Locator.showWin("CountingWin")
        compare(countingWin.shows, 3)
        compare(Locator.viewStack.length, 3)
        verify(countingWin.visible, "opening the current window again keeps it visible")
    }

    function test_bottomWindowIsNeverClosed() {
        Locator.hideWin()
        compare(Locator.viewStack.length, 1)
        verify(bottomWin.visible)
    }

    function test_hideWinHidesPanels() {
        Locator.showWin("CountingWin")
        Locator.showFloating("TestInputPanel", controlA)
        compare(inputPanel.state, "show")
        Locator.hideWin()
        compare(inputPanel.state, "hide")
    }

    function test_goHomePage() {
        Locator.goHomePage()
        compare(current(), bottomWin, "no home window in the stack: nothing happens")

        Locator.showWin("MainWinTop")
        Locator.goHomePage()
        compare(current(), homeWin, "home is current: nothing happens")
        compare(Locator.viewStack.length, 2)

        Locator.showWin("CountingWin")
        Locator.showWin("ConfigurationWin")
        verify(Locator.hasHomePage())
        Locator.goHomePage()
        compare(current(), homeWin)
        compare(Locator.viewStack.length, 2)
        verify(homeWin.visible)
        verify(!countingWin.visible)
        compare(countingWin.hides, 1)
    }

    function test_showFloatingContexts() {
        Locator.showFloating("TestInputPanel", controlA)
        compare(inputPanel.state, "show")
        compare(inputPanel.context, controlA)
        compare(inputPanel.preShows, 1)

        Locator.showFloating("TestInputPanel", controlA)
        compare(inputPanel.preShows, 1, "same context: nothing happens")

        Locator.showFloating("TestInputPanel", controlB)
        compare(inputPanel.preShows, 2, "another context: shown afresh")
        compare(inputPanel.context, controlB)
        compare(inputPanel.state, "show")
    }

    function test_noticeWithoutContextShowsAfresh() {
        Locator.showFloating("TestNoticePanel")
        Locator.showFloating("TestNoticePanel")
        compare(noticePanel.preShows, 2)
        compare(noticePanel.state, "show")
    }

    function test_showingAPanelHidesTheOther() {
        Locator.showFloating("TestInputPanel", controlA)
        Locator.showFloating("TestNoticePanel")
        compare(inputPanel.state, "hide")
        compare(noticePanel.state, "show")
        Locator.hideFloating("TestNoticePanel")
        compare(noticePanel.state, "hide")
        Locator.showFloating("TestNoticePanel")
        Locator.hideFloating(noticePanel)
        compare(noticePanel.state, "hide")
    }

    function test_unregisteredNamesShowNothing() {
        qmlWarningGuard.expect("not found floating win: NoSuchPanel.")
        Locator.showFloating("NoSuchPanel", controlA)
        compare(Locator.getFloatingWin("NoSuchPanel"), null)
        compare(inputPanel.state, "hide")

        qmlWarningGuard.expect("cannot create window NoSuchWin")
        Locator.showWin("NoSuchWin")
        compare(current(), bottomWin)
        compare(Locator.viewStack.length, 1)
    }

    function test_itemsWithoutNameAreNotRegistered() {
        qmlWarningGuard.expect("is not set name property.")
        var view = Qt.createQmlObject('import "qrc:/view/base"; BaseView {}', windowRoot)
        qmlWarningGuard.expect("is not set name property.")
        var panel = Qt.createQmlObject('import "qrc:/controls/floating/base"; BaseFloatingPanel {}', floating)
        compare(Locator.getFloatingWin(""), null)
        view.destroy()
        panel.destroy()
    }
}
