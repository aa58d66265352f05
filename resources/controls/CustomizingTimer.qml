import QtQuick 2.12

// A one-shot timer restarted by every setTimeout(): only the last call runs.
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
