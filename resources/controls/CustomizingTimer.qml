import QtQuick 2.12

// A one-shot timer restarted by every setTimeout(): only the last call runs,
// its time counted from that call. For a notice that a second press keeps up
// for its full time again.
Timer {
    id: timer

    property var callback: null

    function setTimeout(fn, milliseconds) {
        callback = fn
        interval = milliseconds
        restart()
    }

    repeat: false
    onTriggered: {
        if (typeof callback === "function")
            callback()
    }
}
