import QtQuick 2.12
import "qrc:/"
import "impl"
import "ConnectorPictures.js" as Pictures

// One connector of a card, drawn by kind, chassis family and signal state.
// A blink pair shows its backup picture while the shared blink clock is in its
// second half; a steady picture never reads the clock, so it is not re-evaluated
// every second.
XInterfaceViewForm {
    id: view

    property int intfType: 0
    property int iSignal: 0
    property int funcFlag: 0
    property int interfaceId: 0
    property bool hide: false
    property int loadStatus: 1
    property int fiberSlaveStatus: 0
    // Chassis family as its controller constant (ComMethods.mODELID_CTRLCARD_*).
    property int deviceModelId: 0
    property int subModelId: 0
    property int subHardwareType: 0
    property int linkStatus: 0
    property int withAudioInterface: 0
    property QtObject blinkClock: null

    readonly property string family: ComMethods.familyOf(deviceModelId)
    readonly property var sources: {
        console.debug(ComMethods.devviewLog, "interfaceType:", intfType, "iSignal:", iSignal)
        return Pictures.connector({
            type: intfType,
            iSignal: iSignal,
            funcType: funcFlag,
            loadStatus: loadStatus,
            slaveStatus: fiberSlaveStatus,
            family: family,
            size: Locator.res,
            sdiOutputCard: subModelId === ComMethods.mODELID_OUTPUT_12GSDI,
            st2110Card: subModelId === ComMethods.mODELID_INPUT_ST2110,
            facingAlt: (subModelId === ComMethods.mODELID_INPUT_IPC && subHardwareType === 0)
                       || (subModelId === ComMethods.mODELID_OUTPUT_4RJ45 && intfType === ComMethods.interfaceType_RJ45)
                       || (subModelId === ComMethods.mODELID_INPUT_NDI && intfType === ComMethods.interfaceType_NDI)
        })
    }
    // Only the fibre output card's ports blink between their pair. The card is
    // known by the series constant (0x7B4A in the standard series, 0x904A in
    // the customised one), as everywhere else in the view: the customised
    // series' fibre output card gets the same mode marks and the same fibre
    // panel, and without the blink its link-on-backup state (3) would look
    // the same as plain backup (2).
    readonly property bool blinks: subModelId === ComMethods.mODELID_OUTPUT_FIBER && sources.main !== sources.backup
    readonly property bool showBackup: blinks && blinkClock !== null && blinkClock.phase
    readonly property string source: showBackup ? sources.backup : sources.main

    picture.source: source
    picture.visible: !hide && source !== ""

    readonly property bool audioShown: !hide && withAudioInterface !== 0
    audioMark.visible: audioShown
    audioMark.source: audioShown ? Pictures.audioBadge(family, Locator.res, funcFlag, linkStatus) : ""
    // Wren lays connectors side by side: the mark goes left of even ports and
    // right of odd ones; upright chassis put it above even and below odd.
    audioMark.x: family === "wren"
                 ? (interfaceId % 2 === 0 ? picture.x - audioMark.width - 2 : picture.x + picture.width + 2)
                 : (width - audioMark.width) / 2
    audioMark.y: family === "wren"
                 ? (height - audioMark.height) / 2
                 : (interfaceId % 2 === 0 ? picture.y - audioMark.height - 1 : picture.y + picture.height + 1)
}
