import QtQuick 2.12

// The one clock every blink pair of a view follows: its phase flips every
// 1000 ms. Pictures read the phase only while they blink.
Timer {
    property bool phase: false
    interval: 1000
    repeat: true
    onTriggered: phase = !phase
}
