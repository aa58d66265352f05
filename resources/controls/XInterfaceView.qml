import QtQuick 2.12
import "impl"

// One connector of a card, its picture chosen by the slot model. A blink pair
// shows its second picture while the shared blink clock is in its second
// half; a steady picture never reads the clock, so it is not re-evaluated
// every second.
XInterfaceViewForm {
    id: view

    // The picture, and the other half of its blink pair (the same picture
    // when it does not blink); "" draws nothing.
    property string mainPicture
    property string blinkPicture
    // The audio mark beside the connector; "" for none.
    property string audioPicture
    property int interfaceId: 0
    // Connectors side by side (Wren) rather than stacked.
    property bool across: false
    property QtObject blinkClock: null

    readonly property bool blinks: mainPicture !== blinkPicture
    readonly property bool showBackup: blinks && blinkClock !== null && blinkClock.phase
    readonly property string source: showBackup ? blinkPicture : mainPicture

    picture.source: source
    picture.visible: source !== ""

    audioMark.visible: audioPicture !== ""
    audioMark.source: audioPicture
    // Side by side, the mark goes left of even ports and right of odd ones;
    // stacked, above even and below odd.
    audioMark.x: across
                 ? (interfaceId % 2 === 0 ? picture.x - audioMark.width - 2 : picture.x + picture.width + 2)
                 : (width - audioMark.width) / 2
    audioMark.y: across
                 ? (height - audioMark.height) / 2
                 : (interfaceId % 2 === 0 ? picture.y - audioMark.height - 1 : picture.y + picture.height + 1)
}
