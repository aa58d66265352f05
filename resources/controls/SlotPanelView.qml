import QtQuick 2.12
import QtQml 2.15
import "qrc:/"
import "impl"
import "ConnectorPictures.js" as Pictures

// One card slot of the device view, drawn from its normalised slot object
// (ComMethods.normaliseSlot). Everything here is a function of slotModel,
// so a slot whose object did not change is not re-evaluated.
SlotPanelViewForm {
    id: view

    property var slotModel: ComMethods.neutralSlot(0)
    // Chassis family as its controller constant (ComMethods.mODELID_CTRLCARD_*).
    property int deviceModelId: 0
    property int res_index: 0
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
    readonly property string cardRoot: (res_index === 1 ? "qrc:/image/1024x600/device_page/card/"
                                                        : "qrc:/image/device_page/card/")
    readonly property string markSuffix: (small ? "_s" : "") + ".png"

    // Slot tile, title, connector area, marks and sender card per family:
    // [1280x800, 1024x600].
    readonly property var geometries: ({
        kite: [
            { pitch: 54, tileW: 54, tileH: 389, titleX: 1, titleY: 1, titleW: 52, titleH: 30,
              listX: 1, listY: 31, listW: 52, listH: 357,
              copy1: [38, 76], copy2: [38, 254], copy3: [38, 123], mode1: [3, 74], mode2: [37, 165],
              senderY: 0, senderW: 108, senderH: 389, senderTitleW: 106, senderTitleH: 30,
              senderPortsX: 3, senderPortsY: 33, senderPortsW: 102, senderPortsH: 352 },
            { pitch: 44, tileW: 44, tileH: 318, titleX: 1, titleY: 1, titleW: 42, titleH: 28,
              listX: 1, listY: 29, listW: 42, listH: 288,
              copy1: [29, 62], copy2: [29, 207], copy3: [29, 100], mode1: [2, 60], mode2: [28, 134],
              senderY: 0, senderW: 88, senderH: 318, senderTitleW: 86, senderTitleH: 28,
              senderPortsX: 2, senderPortsY: 31, senderPortsW: 84, senderPortsH: 285 }
        ],
        ibis: [
            { pitch: 54, tileW: 54, tileH: 246, titleX: 1, titleY: 1, titleW: 52, titleH: 18,
              listX: 1, listY: 19, listW: 52, listH: 226,
              copy1: [40, 48], copy2: [40, 161], copy3: [40, 78], mode1: [3, 47], mode2: [39, 104],
              senderY: 0, senderW: 108, senderH: 246, senderTitleW: 106, senderTitleH: 18,
              senderPortsX: 3, senderPortsY: 21, senderPortsW: 102, senderPortsH: 223 },
            { pitch: 42, tileW: 42, tileH: 187, titleX: 1, titleY: 1, titleW: 40, titleH: 17,
              listX: 1, listY: 18, listW: 40, listH: 168,
              copy1: [31, 36], copy2: [31, 120], copy3: [31, 58], mode1: [2, 35], mode2: [30, 78],
              senderY: 0, senderW: 84, senderH: 187, senderTitleW: 82, senderTitleH: 17,
              senderPortsX: 2, senderPortsY: 20, senderPortsW: 80, senderPortsH: 165 }
        ],
        wren: [
            { pitch: 46, tileW: 506, tileH: 46, titleX: 1, titleY: 1, titleW: 44, titleH: 44,
              listX: 45, listY: 1, listW: 460, listH: 44,
              copy1: [152, 2], copy2: [382, 2], copy3: [267, 2], mode1: [49, 2], mode2: [280, 2],
              senderY: -45, senderW: 506, senderH: 91, senderTitleW: 44, senderTitleH: 89,
              senderPortsX: 47, senderPortsY: 2, senderPortsW: 456, senderPortsH: 87 },
            { pitch: 40, tileW: 442, tileH: 40, titleX: 1, titleY: 1, titleW: 38, titleH: 38,
              listX: 39, listY: 1, listW: 402, listH: 38,
              copy1: [132, 2], copy2: [333, 2], copy3: [233, 2], mode1: [42, 2], mode2: [242, 2],
              senderY: -40, senderW: 442, senderH: 80, senderTitleW: 38, senderTitleH: 78,
              senderPortsX: 41, senderPortsY: 2, senderPortsW: 398, senderPortsH: 76 }
        ]
    })
    geo: (geometries[family] || geometries.kite)[res_index === 1 ? 1 : 0]
    width: family === "wren" ? geo.tileW : geo.tileW * 2
    height: family === "wren" ? geo.tileH * 2 : geo.tileH

    tile.visible: !isSender
    title.color: cardType === 1 ? "#222222"
               : (cardType === 2 || cardType === 4) ? "#cccccc"
               : status === 2 ? "#4bff3333" : "#464852"
    titleText.text: cardType === 1 ? TranslatorHelper.translator.tr(qsTr("IN"))
                 : cardType === 2 ? TranslatorHelper.translator.tr(qsTr("OUT"))
                 : cardType === 4 ? TranslatorHelper.translator.tr(qsTr("MVR")) : ""
    titleText.color: cardType === 1 ? "#cccccc" : "#222222"
    titleText.visible: titlePicture.source == ""
    // Room for the audio badge at the title's right end.
    titleText.anchors.horizontalCenterOffset: audioBadge.source == "" ? 0 : -audioBadge.width / 2
    titlePicture.source: {
        var root = res_index === 1 ? "qrc:/image/1024x600/ndi&ipc/" : "qrc:/image/ndi&ipc/"
        var suffix = (small ? "_s" : "") + ".png"
        if (cardModelId === ComMethods.mODELID_INPUT_NDI)
            return root + "ndi" + suffix
        if (cardModelId === ComMethods.mODELID_INPUT_IPC)
            return root + "ipc" + suffix
        return ""
    }
    audioBadge.source: cardModelId === ComMethods.mODELID_INPUT_HDMI_AUDIO
                       || cardModelId === ComMethods.mODELID_INPUT_2xHDMI2P0_2xDP12_AUDIO
                       || cardModelId === ComMethods.mODELID_INPUT_VQ_4xHDMI_4xAUDIO
                       ? cardRoot + "audio_badge" + markSuffix : ""

    listBackground.color: ComMethods.getVisColor(slot)
    interfaceList.visible: !isSender
    interfaceList.listModel: Array.isArray(slot.interfaces) ? slot.interfaces : []
    interfaceList.loadstatusModel: loadStatus
    interfaceList.fiberSlaveStatusModel: Array.isArray(slot.senderInterfaceStatus) ? slot.senderInterfaceStatus : []
    interfaceList.modelId: deviceModelId
    interfaceList.slotModelId: cardModelId
    interfaceList.slotHardWareType: ComMethods.intOf(slot.hardwareType, 1)
    interfaceList.blinkClock: blinkClock
    interfaceList.res_index: res_index

    // The ST 2110 card's own state: failed to load, or loading (the spinner
    // turns a step with the shared clock rather than animating every frame).
    statusIcon.source: !isST2110 || loadStatus === 1 ? ""
                     : loadStatus === 2 ? cardRoot + "st2110_loading" + markSuffix
                     : cardRoot + "st2110_warning" + markSuffix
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
    readonly property string copyMark: cardRoot + "copy_mark" + markSuffix
    readonly property string modeMark: cardRoot + (cardMode === 1 ? "copy_mark" : "backup_mark") + markSuffix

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
    senderPorts.active: isSender
    senderPorts.source: !isSender ? ""
                      : family === "wren" ? "Sender16x2PanelViewWren.qml"
                      : family === "ibis" ? "Sender16x2PanelViewIbis.qml" : "Sender16x2PanelView.qml"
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

    Binding {
        target: senderPorts.item
        when: senderPorts.status === Loader.Ready
        restoreMode: Binding.RestoreNone
        property: "listModel"
        value: ComMethods.objectOf(view.slot.linkstatus)
    }
    Binding {
        target: senderPorts.item
        when: senderPorts.status === Loader.Ready
        restoreMode: Binding.RestoreNone
        property: "fiberModel"
        value: ComMethods.objectOf(view.slot.lightstatus)
    }
    Binding {
        target: senderPorts.item
        when: senderPorts.status === Loader.Ready
        restoreMode: Binding.RestoreNone
        property: "slaveStatusModel"
        value: Array.isArray(view.slot.senderInterfaceStatus) ? view.slot.senderInterfaceStatus : []
    }
    Binding {
        target: senderPorts.item
        when: senderPorts.status === Loader.Ready
        restoreMode: Binding.RestoreNone
        property: "modelId"
        value: view.cardModelId
    }
    Binding {
        target: senderPorts.item
        when: senderPorts.status === Loader.Ready
        restoreMode: Binding.RestoreNone
        property: "blinkClock"
        value: view.blinkClock
    }
    Binding {
        target: senderPorts.item
        when: senderPorts.status === Loader.Ready
        restoreMode: Binding.RestoreNone
        property: "res_index"
        value: view.res_index
    }
}
