pragma Singleton
import QtQuick 2.12
import DeviceStatus 1.0
import SettingsModels 1.0

// The device's ids under their established names: card, controller and
// interface ids as the status document carries them, and the device-view
// helpers. Most are read by no screen: they stay so that the device's whole
// id table is named in one place, under the names it is known by. The tables
// and the rules behind them are DeviceStatus's (Card, Controller, Chassis,
// Interface and StatusRules). Card ids depend on the series of the control
// card, read from the status document's "modelId"; every value that depends
// on it is a binding, so it follows the document as it arrives.
QtObject {
    id: com

    // The status document's model. Read straight from the registry: the
    // constants must not depend on the screens' model cache.
    property DeviceDetailModel deviceDetailModel: ModelManager.getModel("DeviceDetailModel")

    // Controller ids (the status document's top-level "modelId").
    readonly property int mODELID_CTRL_T_2U: Controller.T_2U
    readonly property int mODELID_CTRL_T_5U: Controller.T_5U
    readonly property int mODELID_CTRL_T_9U: Controller.T_9U
    readonly property int mODELID_CTRL_T_15U: Controller.T_15U
    readonly property int mODELID_CTRL_T_15U_PRO: Controller.T_15U_PRO
    readonly property int mODELID_CTRL_C_2U: Controller.C_2U
    readonly property int mODELID_CTRL_C_5U: Controller.C_5U
    readonly property int mODELID_CTRL_C_9U: Controller.C_9U
    readonly property int mODELID_CTRL_C_15U: Controller.C_15U
    readonly property int mODELID_CTRL_C_15U_PRO: Controller.C_15U_PRO
    readonly property int mODELID_CTRL_C_20U: Controller.C_20U
    readonly property int mODELID_CTRL_V_2U: Controller.V_2U
    readonly property int mODELID_CTRL_V_5U: Controller.V_5U
    readonly property int mODELID_CTRL_V_9U: Controller.V_9U
    readonly property int mODELID_CTRL_V_15U: Controller.V_15U
    readonly property int mODELID_CTRL_V_15U_PRO: Controller.V_15U_PRO

    readonly property int mODELID_CTRLCARD_Kite: StatusRules.controllerModelId(Chassis.U9, getSeriesDeviceType())
    readonly property int mODELID_CTRLCARD_Wren: StatusRules.controllerModelId(Chassis.U5, getSeriesDeviceType())
    readonly property int mODELID_CTRLCARD_Lark: StatusRules.controllerModelId(Chassis.U2, getSeriesDeviceType())
    readonly property int mODELID_CTRLCARD_Ibis: StatusRules.controllerModelId(Chassis.U15, getSeriesDeviceType())
    readonly property int mODELID_CTRLCARD_IbisPRO: Controller.T_15U_PRO

    // Card ids: the series base plus the card's offset.
    readonly property int mODELID_F: StatusRules.cardBase(com.deviceDetailModel !== null ? com.deviceDetailModel.modelId : -1)
    readonly property int mODELID_INPUT_MIN: mODELID_F + Card.INPUT_SLDVI
    readonly property int mODELID_INPUT_SLDVI: mODELID_F + Card.INPUT_SLDVI
    readonly property int mODELID_INPUT_3GSDI: mODELID_F + Card.INPUT_3GSDI
    readonly property int mODELID_INPUT_12GSDI: mODELID_F + Card.INPUT_12GSDI
    readonly property int mODELID_INPUT_HDMI2P0: mODELID_F + Card.INPUT_HDMI2P0
    readonly property int mODELID_INPUT_DP1P1: mODELID_F + Card.INPUT_DP1P1
    readonly property int mODELID_INPUT_IPC: mODELID_F + Card.INPUT_IPC
    readonly property int mODELID_INPUT_HDMI_DP: mODELID_F + Card.INPUT_HDMI_DP
    readonly property int mODELID_INPUT_DP1P2: mODELID_F + Card.INPUT_DP1P2
    readonly property int mODELID_INPUT_HDMI2P0_DP1P2: mODELID_F + Card.INPUT_HDMI2P0_DP1P2
    readonly property int mODELID_INPUT_2xHDMI2P0_2xDP1P2: mODELID_F + Card.INPUT_2xHDMI2P0_2xDP1P2
    readonly property int mODELID_INPUT_HDBASET: mODELID_F + Card.INPUT_HDBASET
    readonly property int mODELID_INPUT_NDI: mODELID_F + Card.INPUT_NDI
    readonly property int mODELID_INPUT_AUDIO: mODELID_F + Card.INPUT_AUDIO
    readonly property int mODELID_INPUT_HDMI_AUDIO: mODELID_F + Card.INPUT_HDMI_AUDIO
    readonly property int mODELID_INPUT_2xHDMI2P0_2xDP12_AUDIO: mODELID_F + Card.INPUT_2xHDMI2P0_2xDP12_AUDIO
    readonly property int mODELID_INPUT_FIBER: mODELID_F + Card.INPUT_FIBER
    readonly property int mODELID_INPUT_ST2110: mODELID_F + Card.INPUT_ST2110
    readonly property int mODELID_INPUT_VQ_4xHDMI_4xAUDIO: Card.INPUT_VQ_4xHDMI_4xAUDIO
    readonly property int mODELID_INPUT_MAX: Card.INPUT_VQ_4xHDMI_4xAUDIO
    readonly property int mODELID_OUTPUT_MIN: mODELID_F + Card.OUTPUT_SLDVI
    readonly property int mODELID_OUTPUT_SLDVI: mODELID_F + Card.OUTPUT_SLDVI
    readonly property int mODELID_OUTPUT_HDMI1_3: mODELID_F + Card.OUTPUT_HDMI1_3
    readonly property int mODELID_OUTPUT_DP1P1: mODELID_F + Card.OUTPUT_DP1P1
    readonly property int mODELID_OUTPUT_DECODE: mODELID_F + Card.OUTPUT_DECODE
    readonly property int mODELID_OUTPUT_TWOINONE4FIBER: mODELID_F + Card.OUTPUT_TWOINONE4FIBER
    readonly property int mODELID_OUTPUT_TWOINONE: mODELID_F + Card.OUTPUT_TWOINONE
    readonly property int mODELID_MVR: mODELID_F + Card.MVR
    readonly property int mODELID_OUTPUT_TWOINONE20ETH: mODELID_F + Card.OUTPUT_TWOINONE20ETH
    readonly property int mODELID_OUTPUT_HDMI2_0_COPY: mODELID_F + Card.OUTPUT_HDMI2_0_COPY
    readonly property int mODELID_OUTPUT_FIBER: mODELID_F + Card.OUTPUT_FIBER
    readonly property int mODELID_OUTPUT_4RJ45: mODELID_F + Card.OUTPUT_4RJ45
    readonly property int mODELID_OUTPUT_3GSDI: mODELID_F + Card.OUTPUT_3GSDI
    readonly property int mODELID_OUTPUT_12GSDI: mODELID_F + Card.OUTPUT_12GSDI
    readonly property int mODELID_OUTPUT_HDBASET: mODELID_F + Card.OUTPUT_HDBASET
    readonly property int mODELID_OUTPUT_MAX: mODELID_F + Card.OUTPUT_HDBASET
    readonly property int mODELID_AUX_9U: mODELID_F + Card.AUX_9U
    readonly property int mODELID_AUX_5U: mODELID_F + Card.AUX_5U
    readonly property int mODELID_AUX_2U: mODELID_F + Card.AUX_2U
    readonly property int mODELID_AUX_15U: mODELID_F + Card.AUX_15U
    readonly property int mODELID_BACKBOARD_15U: mODELID_F + Card.BACKBOARD_15U
    readonly property int mODELID_AUX_15U_PRO: mODELID_F + Card.AUX_15U_PRO
    readonly property int mODELID_BACKBOARD_15U_PRO: mODELID_F + Card.BACKBOARD_15U_PRO

    // The status document's "interfaceType" codes.
    readonly property int interfaceType_SL_DVI: Interface.SL_DVI
    readonly property int interfaceType_DL_DVI: Interface.DL_DVI
    readonly property int interfaceType_HDMI1_3: Interface.HDMI1_3
    readonly property int interfaceType_HDMI1_4: Interface.HDMI1_4
    readonly property int interfaceType_HDMI2_0: Interface.HDMI2_0
    readonly property int interfaceType_DP1_1: Interface.DP1_1
    readonly property int interfaceType_DP1_2: Interface.DP1_2
    readonly property int interfaceType_3G_SDI: Interface.SDI_3G
    readonly property int interfaceType_VGA: Interface.VGA
    readonly property int interfaceType_CVBS: Interface.CVBS
    readonly property int interfaceType_YPBPR: Interface.YPBPR
    readonly property int interfaceType_RJ45: Interface.RJ45
    readonly property int interfaceType_USB: Interface.USB
    readonly property int interfaceType_HDBT: Interface.HDBT
    readonly property int interfaceType_HDBT_4K: Interface.HDBT_4K
    readonly property int interfaceType_FIBER: Interface.FIBER
    readonly property int interfaceType_12G_SDI: Interface.SDI_12G
    readonly property int interfaceType_HDBT_DL: Interface.HDBT_DL
    readonly property int interfaceType_AUDIO_PHOENIX: Interface.AUDIO_PHOENIX
    readonly property int interfaceType_12G_SDI_OUT: Interface.SDI_12G_OUT
    readonly property int interfaceType_FIBER_INPUT: Interface.FIBER_INPUT
    readonly property int interfaceType_NDI: Interface.NDI

    // Signal states of an interface, and the function type of one switched off.
    readonly property int interfaceNormal: Interface.NoSignal
    readonly property int interfaceLink: Interface.SignalPresent
    readonly property int interfaceDrop: Interface.SignalDropped
    readonly property int interfaceDisabled: 255

    // 0 standard series, 1 customised series, 3 the other product line; 0
    // while there is no status document.
    function getSeriesDeviceType() {
        return StatusRules.seriesGroup(com.deviceDetailModel !== null ? com.deviceDetailModel.modelId : -1)
    }

    // ---- Device view ----
    // The device-status rules are StatusRules' (C++), which also draws the
    // slot model's roles; the device view reads those roles, and these
    // helpers keep the rules reachable under their established names.

    // The slot at slotId with its connectors at the positions the views draw
    // them (a copy; the document is left as it is).
    function getSlotViewModel(devModelId, slotList, slotId) {
        return StatusRules.slotViewModel(devModelId, slotList, slotId)
    }

    // Whether a card sits in a slot that cannot drive it.
    function getWrongPosInfo(modelId, slotList) {
        return StatusRules.wrongPosition(modelId, slotList)
    }

    // The label of slot `slot` (from 0) where the control card and the
    // chassis variant decide it; "" where the chassis' own label stands.
    // `model` carries the status document's "modelId" and "deviceType".
    function getText(model, slot) {
        return StatusRules.slotLabel(model, slot)
    }

    // Background of a slot's connector area by slot state.
    function getVisColor(slot) {
        return StatusRules.connectorAreaColor(slot)
    }

    // Background of a sender card: tinted while the card is busy.
    function getSlotWorkStatusColor(slot) {
        return StatusRules.senderCardColor(slot)
    }
}
