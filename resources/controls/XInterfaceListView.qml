import QtQuick 2.12
import "qrc:/"

// The connectors of one card, one cell each: stacked on upright chassis,
// side by side on Wren.
Item {
    id: list

    property var listModel: []
    property int loadstatusModel: 1
    property var fiberSlaveStatusModel: []
    // Chassis family as its controller constant (ComMethods.mODELID_CTRLCARD_*).
    property int modelId: 0
    property int slotModelId: 0
    property int slotHardWareType: 0
    property QtObject blinkClock: null

    readonly property bool across: ComMethods.familyOf(modelId) === "wren"
    readonly property int count: Array.isArray(listModel) ? listModel.length : 0
    readonly property real cellWidth: across && count > 0 ? width / count : width
    readonly property real cellHeight: !across && count > 0 ? height / count : height

    Repeater {
        model: list.count
        XInterfaceView {
            objectName: "connector" + index
            readonly property var intf: ComMethods.objectOf(list.listModel[index])
            readonly property var audio: ComMethods.objectOf(intf.audioInterface)
            x: list.across ? index * list.cellWidth : 0
            y: list.across ? 0 : index * list.cellHeight
            width: list.cellWidth
            height: list.cellHeight
            intfType: ComMethods.intOf(intf.interfaceType, 0)
            iSignal: ComMethods.intOf(intf.iSignal, 0)
            funcFlag: ComMethods.intOf(intf.functionType, 0)
            interfaceId: ComMethods.intOf(intf.interfaceId, index)
            hide: ComMethods.intOf(intf.hide, 0) === 1
            withAudioInterface: ComMethods.intOf(audio.withAudioInterface, 0)
            linkStatus: ComMethods.intOf(audio.linkStatus, 0)
            loadStatus: list.loadstatusModel
            fiberSlaveStatus: ComMethods.intOf(ComMethods.objectOf(Array.isArray(list.fiberSlaveStatusModel)
                                                                   ? list.fiberSlaveStatusModel[interfaceId] : undefined).slaveStatus, 0)
            deviceModelId: list.modelId
            subModelId: list.slotModelId
            subHardwareType: list.slotHardWareType
            blinkClock: list.blinkClock
        }
    }
}
