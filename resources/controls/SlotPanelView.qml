import QtQuick 2.12
import DeviceStatus 1.0
import "qrc:/"
import "impl"

// One card slot of the device view, the chassis' delegate of the slot model
// (StatusSlotModel). Its required properties are the model's roles, by name:
// the model decides them once per changed slot, and this file only puts them
// on screen, so a slot whose roles did not change evaluates nothing.
SlotPanelViewForm {
    id: view

    required property int index
    // The slot object of the status document; the fibre-link panel reads it.
    required property var slotModel
    // The chassis (Chassis.U9, U5, U15) and its layout: connectors side by
    // side (Wren) or stacked, and how many slot tiles this view covers across
    // and down.
    required property int chassis
    required property bool across
    required property int columnSpan
    required property int rowSpan
    required property int cardType
    // Colours by card kind and state.
    required property color titleColor
    required property color titleTextColor
    required property color listColor
    required property color senderColor
    // Card marks: file names in the chassis' card and title folders ("": none).
    required property string titleImage
    required property string audioBadgeImage
    required property string statusIconImage
    required property bool statusIconTurns
    required property string copyMark1Image
    required property string copyMark2Image
    required property bool singleCopyMark
    required property string modeMarkImage
    required property bool isSender
    required property bool opensFiberLinks
    // Connector and sender-port pictures.
    required property var connectors
    required property var ports
    required property var fibers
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
                               : chassis === Chassis.U5 ? wrenSender
                               : chassis === Chassis.U15 ? ibisSender : kiteSender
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
