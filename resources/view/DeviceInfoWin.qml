import QtQuick 2.12
import DeviceStatus 1.0
import SettingsModels 1.0
import "qrc:/"
import "qrc:/controls"
import "impl"

// The chassis as the operator sees it from the back, drawn from the device
// status document. The chassis component follows the device model; the
// status row, the serial number and the warning show for any model.
DeviceInfoWinForm {
    id: win

    readonly property DeviceDetailModel detailModel: ModelSet.deviceDetail
    readonly property DeviceFirwareVersionModel firmwareModel: ModelSet.firmwareVersions
    // The chassis start-up identified; only these three are drawn here.
    readonly property int identified: detailModel !== null ? detailModel.chassis : Chassis.Unknown
    readonly property bool drawn: identified === Chassis.U9 || identified === Chassis.U5 || identified === Chassis.U15

    name: "DeviceInfoWin"
    winName: TranslatorHelper.translator.tr(qsTr("主界面"))
    showBackground: false
    chassisKind: drawn ? identified : Chassis.U9

    serialNumber.text: "SN:" + (firmwareModel !== null ? firmwareModel.serialNumber : "")

    chassis.source: drawn ? Locator.chassisPath + geo.chassis : ""
    // The chassis draws from this window's document and clock, objects that
    // live as long as the window; bound, so that a chassis loaded again
    // takes them as well.
    Binding {
        target: win.chassis.item
        property: "slots"
        value: statusSlots
    }
    Binding {
        target: win.chassis.item
        property: "blinkClock"
        value: blinkClock
    }

    statusRow.temperatureOk: statusSlots.temperatureNormal
    statusRow.voltageOk: statusSlots.voltageNormal
    statusRow.fanOk: statusSlots.fansNormal

    wrongPosition.visible: statusSlots.anyWrongPosition
    wrongPosition.text: statusSlots.wrongPositionMovable
                        ? TranslatorHelper.translator.tr(qsTr("当前槽位不支持该规格4K输入卡，请移至I-1至I-8槽位。"))
                        : TranslatorHelper.translator.tr(qsTr("当前设备不支持该规格双4K输入卡。"))

    // The status document, compared slot by slot as it arrives; the chassis
    // draws one row per slot, with the pictures of the panel's size.
    StatusSlotModel {
        id: statusSlots
        source: win.detailModel
        count: win.chassis.status === Loader.Ready ? win.chassis.item.slotCount : 0
        chassis: win.chassisKind
    }

    // One clock for every blinking port of the chassis; it rests while the
    // window is hidden.
    BlinkClock {
        id: blinkClock
        running: win.visible
    }
}
