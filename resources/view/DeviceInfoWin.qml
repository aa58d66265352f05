import QtQuick 2.12
import QtQml 2.15
import "qrc:/"
import "qrc:/controls"
import "impl"

// The chassis as the operator sees it from the back, drawn from the device
// status document. The chassis component follows the device model; the
// status row, the serial number and the warning show for any model.
DeviceInfoWinForm {
    id: win

    readonly property QtObject detailModel: ModelSet.getModel("DeviceDetailModel")
    readonly property QtObject firmwareModel: ModelSet.getModel("DeviceFirwareVersionModel")
    readonly property string designation: detailModel !== null && typeof detailModel.DeviceType === "string"
                                          ? detailModel.DeviceType : ""
    readonly property string chassisFamily: designation === "Kite" ? "kite"
                                          : designation === "Wren" ? "wren"
                                          : designation === "Ibis" ? "ibis" : ""
    // The document is read once per change and shared by every part.
    property var document: ({})
    property var firmware: ({})

    function readDocument() {
        document = ComMethods.objectOf(detailModel !== null ? detailModel.json : null)
    }
    function readFirmware() {
        firmware = ComMethods.objectOf(firmwareModel !== null ? firmwareModel.json : null)
    }

    name: "DeviceInfoWin"
    winName: TranslatorHelper.translator.tr(qsTr("主界面"))
    showBackground: false
    family: chassisFamily === "" ? "kite" : chassisFamily

    serialNumber.text: {
        var sn = ComMethods.objectOf(firmware.mainControl).sn
        return "SN:" + (sn === undefined || sn === null ? "" : sn)
    }

    chassis.source: chassisFamily === "" ? ""
                  : "qrc:/controls/" + (res_index === 1 ? "1024x600/" : "1280x800/")
                    + ({ kite: "SubCardPanel.qml", wren: "SubCardPanelWren.qml", ibis: "SubCardPanelIbis.qml" })[chassisFamily]

    statusRow.document: document
    statusRow.res_index: res_index

    readonly property int ctrlModelId: ComMethods.intOf(document.modelId, 0)
    wrongPosition.visible: ComMethods.getWrongPosInfo(ctrlModelId, document.slotList)
    wrongPosition.text: ctrlModelId === ComMethods.mODELID_CTRLCARD_Ibis || ctrlModelId === ComMethods.mODELID_CTRLCARD_IbisPRO
                        ? TranslatorHelper.translator.tr(qsTr("当前槽位不支持该规格4K输入卡，请移至I-1至I-8槽位。"))
                        : TranslatorHelper.translator.tr(qsTr("当前设备不支持该规格双4K输入卡。"))

    // One clock for every blinking port of the chassis; it rests while the
    // window is hidden.
    BlinkClock {
        id: blinkClock
        running: win.visible
    }

    Binding {
        target: win.chassis.item
        when: win.chassis.status === Loader.Ready
        restoreMode: Binding.RestoreNone
        property: "document"
        value: win.document
    }
    Binding {
        target: win.chassis.item
        when: win.chassis.status === Loader.Ready
        restoreMode: Binding.RestoreNone
        property: "blinkClock"
        value: blinkClock
    }

    Connections {
        target: win.detailModel
        ignoreUnknownSignals: true
        function onDataChanged() { win.readDocument() }
    }
    Connections {
        target: win.firmwareModel
        ignoreUnknownSignals: true
        function onDataChanged() { win.readFirmware() }
    }

    Component.onCompleted: {
        readDocument()
        readFirmware()
    }
}
