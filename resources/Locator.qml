pragma Singleton
import QtQuick 2.12
import QtQuick.Window 2.12
import DeviceStatus 1.0

// Navigation of the touch UI: the window stack, one registry for windows and
// floating panels, and the layout chosen for the panel's screen.
//
// Windows are created the first time they are asked for, from the folder of
// the current layout, and register themselves under their `name` while they
// complete; so a window is found only when its file name equals its name.
// Windows are never destroyed: a closed one stays registered and hidden.
Item {
    id: locator

    property Item rootUI: null
    property Item floatingContainer: null
    // The last element is the current window.
    property var viewStack: []
    // The one choice of size. 0: the 1280x800 layout, only for a screen
    // exactly 1280 wide; 1: the 1024x600 layout. Every component reads the
    // row of its own size tables (res1280, res1024) at this index, the window
    // folder below follows it, and the C++ that draws pictures reads it as
    // PanelSize.size, which only this file sets; so nothing else decides or
    // passes on the size.
    property int resolution: resolutionFor(Screen.width)
    // The folder windows are created from, per size.
    readonly property string viewPath: ["./view/1280x800/", "./view/1024x600/"][resolution]
    // The folder of the device view's chassis components, per size.
    readonly property string chassisPath: ["qrc:/controls/1280x800/", "qrc:/controls/1024x600/"][resolution]
    property var _map: ({})

    Binding {
        target: PanelSize
        property: "size"
        value: locator.resolution
    }

    readonly property Item currentWin: viewStack.length > 0 ? viewStack[viewStack.length - 1] : null

    function resolutionFor(screenWidth) {
        return screenWidth === 1280 ? 0 : 1
    }

    function _registered(name) {
        return locator._map.hasOwnProperty(name) ? locator._map[name] : null
    }

    function _create(name) {
        console.log(viewPath + name + ".qml")
        var component = Qt.createComponent(viewPath + name + ".qml")
        if (component.status !== Component.Ready) {
            console.error("cannot create window " + name + ": " + component.errorString())
            return
        }
        component.createObject(rootUI, { "x": 0, "y": 0 })
    }

    function getWin(name) {
        var win = _registered(name)
        if (win === null) {
            _create(name)
            win = _registered(name)
        }
        return win
    }

    function _push(win) {
        var stack = viewStack
        stack.push(win)
        viewStack = stack
    }

    function initWin(name) {
        var win = getWin(name)
        if (win === null)
            return null
        if (typeof win.preShow === "function")
            win.preShow()
        _push(win)
        win.visible = true
        return win
    }

    function showWin(name) {
        var win = initWin(name)
        if (win === null || viewStack.length < 2)
            return
        var below = viewStack[viewStack.length - 2]
        // Opening the window that is already current must not hide it.
        if (below !== win)
            below.visible = false
    }

    // The argument is not used: it is always the current window that closes.
    function hideWin(name) {
        // The bottom window (boot) is never closed.
        if (viewStack.length < 2)
            return
        hideFloating()
        var stack = viewStack
        var top = stack[stack.length - 1]
        stack[stack.length - 2].visible = true
        top.visible = false
        stack.pop()
        viewStack = stack
        if (typeof top.preHide === "function")
            top.preHide()
    }

    function _homeIndex() {
        for (var i = 0; i < viewStack.length; ++i) {
            if (viewStack[i] === _registered("MainWinTop"))
                return i
        }
        return -1
    }

    function hasHomePage() {
        return _homeIndex() >= 0
    }

    function goHomePage() {
        console.log("go home page")
        var home = _homeIndex()
        if (home < 0)
            return
        while (viewStack.length - 1 > home)
            hideWin()
    }

    function addWin(item, name) {
        locator._map[name] = item
    }

    function addFloatWin(item, name) {
        locator._map[name] = item
    }

    function getFloatingWin(name) {
        return _registered(name)
    }

    function showFloating(name, context) {
        var panel = _registered(name)
        if (panel === null) {
            console.error("not found floating win: " + name + ".")
            return
        }
        // A panel opened without a context (a notice) is shown afresh every time.
        if (panel.state === "show" && context !== undefined && context !== null && panel.context === context)
            return
        hideFloating()
        if (typeof panel.preShow === "function")
            panel.preShow(context)
        panel.show()
    }

    function hideFloating(nameOrPanel) {
        var panel = typeof nameOrPanel === "string" ? _registered(nameOrPanel)
                                                   : (nameOrPanel ? nameOrPanel : null)
        if (panel === null) {
            if (floatingContainer === null)
                return
            var panels = floatingContainer.children
            for (var i = 0; i < panels.length; ++i) {
                if (typeof panels[i].hide === "function")
                    panels[i].hide()
            }
            return
        }
        if (typeof panel.preHide === "function")
            panel.preHide()
        panel.hide()
    }
}
