import QtQuick 2.12
import "qrc:/"
import "impl"

// One card slot of the device view, drawn from its normalised slot object
// (ComMethods.normaliseSlot). Everything here is a function of slotModel,
// so a slot whose object did not change is not re-evaluated.
SlotPanelViewForm {
    id: view

    property var slotModel: ComMethods.neutralSlot(0)
    // Chassis family as its controller constant (ComMethods.mODELID_CTRLCARD_*).
    property int deviceModelId: 0
    property QtObject blinkClock: null

    readonly property string family: ComMethods.familyOf(deviceModelId)
    readonly property var slot: ComMethods.objectOf(slotModel)
    readonly property int cardModelId: ComMethods.intOf(slot.modelId, 0)
    readonly property int cardType: ComMethods.intOf(slot.cardType, 0)
    readonly property int status: ComMethods.intOf(slot.status, 0)
    readonly property int loadStatus: ComMethods.intOf(slot.loadStatus, 1)
    readonly property bool isSender: cardModelId === ComMethods.mODELID_OUTPUT_TWOINONE
                                     || cardModelId === ComMethods.mODELID_OUTPUT_TWOINONE20ETH
    readonly property bool isST2110: cardModelId === ComMethods.mODELID_INPUT_ST2110
    readonly property bool opensFiberLinks: cardModelId === ComMethods.mODELID_OUTPUT_TWOINONE
                                            || cardModelId === ComMethods.mODELID_OUTPUT_FIBER
    readonly property bool small: family === "ibis"
    readonly property string markSuffix: (small ? "_s" : "") + ".png"

    width: family === "wren" ? geo.tileW : geo.tileW * 2
    height: family === "wren" ? geo.tileH * 2 : geo.tileH

    tile.visible: !isSender
    title.color: cardType === 1 ? Theme.cardDark
               : (cardType === 2 || cardType === 4) ? Theme.cardLight
               : status === 2 ? Theme.slotFault : Theme.tile
    titleText.text: cardType === 1 ? TranslatorHelper.translator.tr(qsTr("IN"))
                 : cardType === 2 ? TranslatorHelper.translator.tr(qsTr("OUT"))
                 : cardType === 4 ? TranslatorHelper.translator.tr(qsTr("MVR")) : ""
    titleText.color: cardType === 1 ? Theme.cardLight : Theme.cardDark
    titleText.visible: titlePicture.source == ""
    // Room for the audio badge at the title's right end.
    titleText.anchors.horizontalCenterOffset: audioBadge.source == "" ? 0 : -audioBadge.width / 2
    titlePicture.source: cardModelId === ComMethods.mODELID_INPUT_NDI ? geo.titles + "ndi" + markSuffix
                       : cardModelId === ComMethods.mODELID_INPUT_IPC ? geo.titles + "ipc" + markSuffix : ""
    audioBadge.source: cardModelId === ComMethods.mODELID_INPUT_HDMI_AUDIO
                       || cardModelId === ComMethods.mODELID_INPUT_2xHDMI2P0_2xDP12_AUDIO
                       || cardModelId === ComMethods.mODELID_INPUT_VQ_4xHDMI_4xAUDIO
                       ? geo.cards + "audio_badge" + markSuffix : ""

    listBackground.color: ComMethods.getVisColor(slot)
    interfaceList.visible: !isSender
    interfaceList.listModel: Array.isArray(slot.interfaces) ? slot.interfaces : []
    interfaceList.loadstatusModel: loadStatus
    interfaceList.fiberSlaveStatusModel: Array.isArray(slot.senderInterfaceStatus) ? slot.senderInterfaceStatus : []
    interfaceList.modelId: deviceModelId
    interfaceList.slotModelId: cardModelId
    interfaceList.slotHardWareType: ComMethods.intOf(slot.hardwareType, 1)
    interfaceList.blinkClock: blinkClock

    // The ST 2110 card's own state: failed to load, or loading (the spinner
    // turns a step with the shared clock rather than animating every frame).
    statusIcon.source: !isST2110 || loadStatus === 1 ? ""
                     : loadStatus === 2 ? geo.cards + "st2110_loading" + markSuffix
                     : geo.cards + "st2110_warning" + markSuffix
    statusIcon.rotation: loadStatus === 2 && isST2110 && blinkClock !== null && blinkClock.phase ? 22.5 : 0

    readonly property bool outputCard: cardType === 2
    readonly property bool singleCopyCard: cardModelId === ComMethods.mODELID_OUTPUT_HDMI2_0_COPY
                                           || cardModelId === ComMethods.mODELID_OUTPUT_12GSDI
    readonly property bool fiberCard: cardModelId === ComMethods.mODELID_OUTPUT_FIBER
    readonly property var functions: ComMethods.objectOf(slot.functions)
    readonly property bool copy0: ComMethods.intOf(ComMethods.objectOf(functions.id0).functionType, 0) === 1
    readonly property bool copy1: ComMethods.intOf(ComMethods.objectOf(functions.id1).functionType, 0) === 1
    readonly property int cardMode: ComMethods.intOf(slot.cardMode, -1)

    // Marks load their picture only while shown.
    readonly property bool showCopy1: outputCard && !fiberCard && copy0
    readonly property bool showCopy2: outputCard && !fiberCard && !singleCopyCard && copy1
    readonly property bool showModes: outputCard && fiberCard && (cardMode === 0 || cardMode === 1)
    readonly property string copyMark: geo.cards + "copy_mark" + markSuffix
    readonly property string modeMark: geo.cards + (cardMode === 1 ? "copy_mark" : "backup_mark") + markSuffix

    copyMark1.visible: showCopy1
    copyMark1.source: showCopy1 ? copyMark : ""
    copyMark1.x: singleCopyCard ? geo.copy3[0] : geo.copy1[0]
    copyMark1.y: singleCopyCard ? geo.copy3[1] : geo.copy1[1]
    copyMark2.visible: showCopy2
    copyMark2.source: showCopy2 ? copyMark : ""
    copyMark2.x: geo.copy2[0]
    copyMark2.y: geo.copy2[1]
    modeMark1.visible: showModes
    modeMark1.source: showModes ? modeMark : ""
    modeMark1.x: geo.mode1[0]
    modeMark1.y: geo.mode1[1]
    modeMark2.visible: showModes
    modeMark2.source: showModes ? modeMark : ""
    modeMark2.x: geo.mode2[0]
    modeMark2.y: geo.mode2[1]

    senderCard.visible: isSender
    senderCard.color: ComMethods.getSlotWorkStatusColor(slot)
    senderTitleText.text: isSender ? TranslatorHelper.translator.tr(qsTr("OUT")) : ""
    senderPorts.sourceComponent: !isSender ? null
                               : family === "wren" ? wrenSender
                               : family === "ibis" ? ibisSender : kiteSender
    z: isSender ? 1 : 0

    tapArea.enabled: opensFiberLinks
    tapArea.y: isSender ? geo.senderY : 0
    tapArea.width: isSender ? geo.senderW : geo.tileW
    tapArea.height: isSender ? geo.senderH : geo.tileH
    tapArea.onClicked: {
        var panel = Locator.getFloatingWin("FiberLinkPanel")
        if (panel === null)
            return
        panel.slotJsonModel = slotModel
        Locator.showFloating("FiberLinkPanel", view)
    }

    // The sender card of the chassis family, drawn from this slot's object.
    readonly property var senderLinks: ComMethods.objectOf(slot.linkstatus)
    readonly property var senderLights: ComMethods.objectOf(slot.lightstatus)
    readonly property var senderSlaves: Array.isArray(slot.senderInterfaceStatus) ? slot.senderInterfaceStatus : []
    Component {
        id: kiteSender
        Sender16x2PanelView {
            listModel: view.senderLinks
            fiberModel: view.senderLights
            slaveStatusModel: view.senderSlaves
            modelId: view.cardModelId
            blinkClock: view.blinkClock
        }
    }
    Component {
        id: wrenSender
        Sender16x2PanelViewWren {
            listModel: view.senderLinks
            fiberModel: view.senderLights
            slaveStatusModel: view.senderSlaves
            modelId: view.cardModelId
            blinkClock: view.blinkClock
        }
    }
    Component {
        id: ibisSender
        Sender16x2PanelViewIbis {
            listModel: view.senderLinks
            fiberModel: view.senderLights
            slaveStatusModel: view.senderSlaves
            modelId: view.cardModelId
            blinkClock: view.blinkClock
        }
    }
}
