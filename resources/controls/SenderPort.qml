import QtQuick 2.12

// One port of a sender card: a steady picture, or a blink pair that follows
// the shared clock.
Item {
    id: port
    property var sources: ({ main: "", backup: "" })
    property QtObject blinkClock: null

    readonly property bool blinks: sources.main !== sources.backup
    readonly property bool showBackup: blinks && blinkClock !== null && blinkClock.phase
    readonly property string source: showBackup ? sources.backup : sources.main

    Image {
        anchors.centerIn: parent
        source: port.source
    }
}
