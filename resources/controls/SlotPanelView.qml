import QtQuick 2.12
import DeviceStatus 1.0
import "qrc:/"
import "impl"

// One card slot of the device view. What it shows is decided by the slot
// model's roles for this slot (StatusSlotModel), handed in by the chassis:
// this file only puts them on screen, so a slot whose roles did not change
// evaluates nothing.
SlotPanelViewForm {
    id: view

    // The slot object of the status document; the fibre-link panel reads it.
    property var slotModel
    // Picture family of the chassis ("kite", "wren", "ibis") and its layout:
    // connectors side by side (Wren) or stacked, and how many slot tiles this
    // view covers across and down.
    property string family: "kite"
    property bool across: false
    property int columnSpan: 2
    property int rowSpan: 1
    property int cardType: Slot.NoCardType
    // Colours by card kind and state (StateColours, through the roles).
    property color titleColor
    property color titleTextColor
    property color listColor
    property color senderColor
    // Card marks: file names in the chassis' card and title folders ("": none).
    property string titleImage
    property string audioBadgeImage
    property string statusIconImage
    property bool statusIconTurns: false
    property string copyMark1Image
    property string copyMark2Image
    property bool singleCopyMark: false
    property string modeMarkImage
    property bool isSender: false
    property bool opensFiberLinks: false
    // Connector and sender-port pictures (StatusSlotModel's "connectors",
    // "senderPorts", "senderFibers").
    property var connectors: []
    property var ports: []
    property var fibers: []
    property QtObject blinkClock: null

    width: geo.tileW * columnSpan
    height: geo.tileH * rowSpan

    tile.visible: !isSender
    title.color: titleColor
    titleText.text: cardType === Slot.InputCard ? TranslatorHelper.translator.tr(qsTr("IN"))
                 : cardType === Slot.OutputCard ? TranslatorHelper.translator.tr(qsTr("OUT"))
                 : cardType === Slot.MultiviewerCard ? TranslatorHelper.translator.tr(qsTr("MVR")) : ""
    titleText.color: titleTextColor
    titleText.visible: titlePicture.source == ""
    // Room for the audio badge at the title's right end.
    titleText.anchors.horizontalCenterOffset: audioBadge.source == "" ? 0 : -audioBadge.width / 2
    titlePicture.source: titleImage === "" ? "" : geo.titles + titleImage
    audioBadge.source: audioBadgeImage === "" ? "" : geo.cards + audioBadgeImage

    listBackground.color: listColor
    interfaceList.visible: !isSender
    interfaceList.connectors: connectors
    interfaceList.across: across
    interfaceList.blinkClock: blinkClock

    // The ST 2110 card's own state: failed to load, or loading (the spinner
    // turns a step with the shared clock rather than animating every frame).
    statusIcon.source: statusIconImage === "" ? "" : geo.cards + statusIconImage
    statusIcon.rotation: statusIconTurns && blinkClock !== null && blinkClock.phase ? 22.5 : 0

    // Marks load their picture only while shown.
    copyMark1.visible: copyMark1Image !== ""
    copyMark1.source: copyMark1Image === "" ? "" : geo.cards + copyMark1Image
    copyMark1.x: singleCopyMark ? geo.copy3[0] : geo.copy1[0]
    copyMark1.y: singleCopyMark ? geo.copy3[1] : geo.copy1[1]
    copyMark2.visible: copyMark2Image !== ""
    copyMark2.source: copyMark2Image === "" ? "" : geo.cards + copyMark2Image
    copyMark2.x: geo.copy2[0]
    copyMark2.y: geo.copy2[1]
    modeMark1.visible: modeMarkImage !== ""
    modeMark1.source: modeMarkImage === "" ? "" : geo.cards + modeMarkImage
    modeMark1.x: geo.mode1[0]
    modeMark1.y: geo.mode1[1]
    modeMark2.visible: modeMarkImage !== ""
    modeMark2.source: modeMarkImage === "" ? "" : geo.cards + modeMarkImage
    modeMark2.x: geo.mode2[0]
    modeMark2.y: geo.mode2[1]

    senderCard.visible: isSender
    senderCard.color: senderColor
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

    // The sender card of the chassis family.
    Component {
        id: kiteSender
        Sender16x2PanelView {
            ports: view.ports
            fibers: view.fibers
            blinkClock: view.blinkClock
        }
    }
    Component {
        id: wrenSender
        Sender16x2PanelViewWren {
            ports: view.ports
            fibers: view.fibers
            blinkClock: view.blinkClock
        }
    }
    Component {
        id: ibisSender
        Sender16x2PanelViewIbis {
            ports: view.ports
            fibers: view.fibers
            blinkClock: view.blinkClock
        }
    }
}
