import QtQuick 2.12
import "qrc:/"

// The base of every floating panel: one instance each, created at start in
// Locator's floating container and shown and hidden through Locator. Showing
// is immediate; hiding slides the panel out to the right, then hides it
// (notices fade in and out instead).
// While up, the panel takes every touch, so the window beneath cannot be
// operated. A panel registers itself under its `name` when it completes.
Item {
    id: panel

    property string name: ""
    // Whatever the caller passed when showing the panel; input panels keep the
    // control that opened them here.
    property var context: null
    // Notices fade in and out instead of sliding.
    property bool fades: false

    function show() {
        state = "show"
    }

    function hide() {
        state = "hide"
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: false
    state: "hide"

    states: [
        State {
            name: "show"
            PropertyChanges { target: panel; visible: true; x: 0; opacity: 1 }
        },
        State {
            name: "hide"
            PropertyChanges { target: panel; visible: false; x: panel.fades ? 0 : panel.width; opacity: panel.fades ? 0 : 1 }
        }
    ]
    transitions: [
        Transition {
            from: "hide"
            to: "show"
            NumberAnimation { target: panel; property: "opacity"; duration: panel.fades ? 500 : 0 }
        },
        Transition {
            from: "show"
            to: "hide"
            SequentialAnimation {
                NumberAnimation { target: panel; property: "x"; duration: panel.fades ? 0 : 200 }
                NumberAnimation { target: panel; property: "opacity"; duration: panel.fades ? 500 : 0 }
                PropertyAction { target: panel; property: "visible" }
            }
        }
    ]

    MouseArea {
        anchors.fill: parent
    }

    Component.onCompleted: {
        if (name === "")
            console.error("floating panel : " + panel + " is not set name property.")
        else
            Locator.addFloatWin(panel, name)
    }
}
