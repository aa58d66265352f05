pragma Singleton
import QtQuick 2.12

// Device constants of the touch UI. Card ids depend on the series of the
// control card, read from the status document's "modelId"; every value that
// depends on it is a binding, so it follows the document as it arrives.
QtObject {
    id: com

    // The status document's model. Read straight from the registry: the
    // constants must not depend on the screens' model cache.
    property QtObject deviceDetailModel: ModelManager.getModel("DeviceDetailModel")

    // Controller ids (the status document's top-level "modelId").
    readonly property int mODELID_CTRL_T_2U: 0x750D
    readonly property int mODELID_CTRL_T_5U: 0x750B
    readonly property int mODELID_CTRL_T_9U: 0x750A
    readonly property int mODELID_CTRL_T_15U: 0x750E
    readonly property int mODELID_CTRL_T_15U_PRO: 0x7510
    readonly property int mODELID_CTRL_C_2U: 0x7523
    readonly property int mODELID_CTRL_C_5U: 0x7524
    readonly property int mODELID_CTRL_C_9U: 0x7525
    readonly property int mODELID_CTRL_C_15U: 0x752D
    readonly property int mODELID_CTRL_C_15U_PRO: 0x752D
    readonly property int mODELID_CTRL_C_20U: 0x752E
    readonly property int mODELID_CTRL_V_2U: 0x7521
    readonly property int mODELID_CTRL_V_5U: 0x7522
    readonly property int mODELID_CTRL_V_9U: 0x751C
    readonly property int mODELID_CTRL_V_15U: 0x751D
    readonly property int mODELID_CTRL_V_15U_PRO: 0x751D

    // 0 standard series, 1 customised series, 3 the other product line.
    readonly property int seriesGroup: getSeriesDeviceType()

    readonly property int mODELID_CTRLCARD_Kite: seriesGroup === 1 ? mODELID_CTRL_C_9U
                                                : seriesGroup === 0 ? mODELID_CTRL_T_9U : mODELID_CTRL_V_9U
    readonly property int mODELID_CTRLCARD_Wren: seriesGroup === 1 ? mODELID_CTRL_C_5U
                                                : seriesGroup === 0 ? mODELID_CTRL_T_5U : mODELID_CTRL_V_5U
    readonly property int mODELID_CTRLCARD_Lark: seriesGroup === 1 ? mODELID_CTRL_C_2U
                                                : seriesGroup === 0 ? mODELID_CTRL_T_2U : mODELID_CTRL_V_2U
    readonly property int mODELID_CTRLCARD_Ibis: seriesGroup === 1 ? mODELID_CTRL_C_15U
                                                : seriesGroup === 0 ? mODELID_CTRL_T_15U : mODELID_CTRL_V_15U
    readonly property int mODELID_CTRLCARD_IbisPRO: mODELID_CTRL_T_15U_PRO

    // Card ids: the series base plus the card's offset.
    readonly property int mODELID_F: seriesGroup === 1 ? 0x9000 : 0x7B00
    readonly property int mODELID_INPUT_MIN: mODELID_F + 0x00
    readonly property int mODELID_INPUT_SLDVI: mODELID_F + 0x00
    readonly property int mODELID_INPUT_3GSDI: mODELID_F + 0x01
    readonly property int mODELID_INPUT_12GSDI: mODELID_F + 0x02
    readonly property int mODELID_INPUT_HDMI2P0: mODELID_F + 0x03
    readonly property int mODELID_INPUT_DP1P1: mODELID_F + 0x04
    readonly property int mODELID_INPUT_IPC: mODELID_F + 0x05
    readonly property int mODELID_INPUT_HDMI_DP: mODELID_F + 0x06
    readonly property int mODELID_INPUT_DP1P2: mODELID_F + 0x07
    readonly property int mODELID_INPUT_HDMI2P0_DP1P2: mODELID_F + 0x08
    readonly property int mODELID_INPUT_2xHDMI2P0_2xDP1P2: mODELID_F + 0x09
    readonly property int mODELID_INPUT_HDBASET: mODELID_F + 0x0A
    readonly property int mODELID_INPUT_NDI: mODELID_F + 0x0B
    readonly property int mODELID_INPUT_AUDIO: mODELID_F + 0x0C
    readonly property int mODELID_INPUT_HDMI_AUDIO: mODELID_F + 0x0E
    readonly property int mODELID_INPUT_2xHDMI2P0_2xDP12_AUDIO: mODELID_F + 0x0F
    readonly property int mODELID_INPUT_FIBER: mODELID_F + 0x10
    readonly property int mODELID_INPUT_ST2110: mODELID_F + 0x11
    readonly property int mODELID_INPUT_VQ_4xHDMI_4xAUDIO: 0x9100
    readonly property int mODELID_INPUT_MAX: 0x9100
    readonly property int mODELID_OUTPUT_MIN: mODELID_F + 0x40
    readonly property int mODELID_OUTPUT_SLDVI: mODELID_F + 0x40
    readonly property int mODELID_OUTPUT_HDMI1_3: mODELID_F + 0x41
    readonly property int mODELID_OUTPUT_DP1P1: mODELID_F + 0x42
    readonly property int mODELID_OUTPUT_DECODE: mODELID_F + 0x44
    readonly property int mODELID_OUTPUT_TWOINONE4FIBER: mODELID_F + 0x45
    readonly property int mODELID_OUTPUT_TWOINONE: mODELID_F + 0x46
    readonly property int mODELID_MVR: mODELID_F + 0x47
    readonly property int mODELID_OUTPUT_TWOINONE20ETH: mODELID_F + 0x48
    readonly property int mODELID_OUTPUT_HDMI2_0_COPY: mODELID_F + 0x49
    readonly property int mODELID_OUTPUT_FIBER: mODELID_F + 0x4A
    readonly property int mODELID_OUTPUT_4RJ45: mODELID_F + 0x4B
    readonly property int mODELID_OUTPUT_3GSDI: mODELID_F + 0x4C
    readonly property int mODELID_OUTPUT_12GSDI: mODELID_F + 0x4D
    readonly property int mODELID_OUTPUT_HDBASET: mODELID_F + 0x4E
    readonly property int mODELID_OUTPUT_MAX: mODELID_F + 0x4E
    readonly property int mODELID_AUX_9U: mODELID_F + 0x80
    readonly property int mODELID_AUX_5U: mODELID_F + 0x81
    readonly property int mODELID_AUX_2U: mODELID_F + 0x82
    readonly property int mODELID_AUX_15U: mODELID_F + 0x83
    readonly property int mODELID_BACKBOARD_15U: mODELID_F + 0x84
    readonly property int mODELID_AUX_15U_PRO: mODELID_F + 0x85
    readonly property int mODELID_BACKBOARD_15U_PRO: mODELID_F + 0x86

    // The status document's "interfaceType" codes.
    readonly property int interfaceType_SL_DVI: 2
    readonly property int interfaceType_DL_DVI: 3
    readonly property int interfaceType_HDMI1_3: 4
    readonly property int interfaceType_HDMI1_4: 5
    readonly property int interfaceType_HDMI2_0: 6
    readonly property int interfaceType_DP1_1: 7
    readonly property int interfaceType_DP1_2: 8
    readonly property int interfaceType_3G_SDI: 9
    readonly property int interfaceType_VGA: 10
    readonly property int interfaceType_CVBS: 11
    readonly property int interfaceType_YPBPR: 12
    readonly property int interfaceType_RJ45: 13
    readonly property int interfaceType_USB: 14
    readonly property int interfaceType_HDBT: 15
    readonly property int interfaceType_HDBT_4K: 16
    readonly property int interfaceType_FIBER: 17
    readonly property int interfaceType_12G_SDI: 18
    readonly property int interfaceType_HDBT_DL: 19
    readonly property int interfaceType_AUDIO_PHOENIX: 20
    readonly property int interfaceType_12G_SDI_OUT: 25
    readonly property int interfaceType_FIBER_INPUT: 27
    readonly property int interfaceType_NDI: 28

    // Signal states of an interface.
    readonly property int interfaceNormal: 0
    readonly property int interfaceLink: 1
    readonly property int interfaceDrop: 2
    readonly property int interfaceDisabled: 255

    // The status document's "modelId", or -1 while there is none.
    function deviceModelId() {
        if (com.deviceDetailModel === null)
            return -1
        var id = com.deviceDetailModel.json.modelId
        return typeof id === "number" ? id : -1
    }

    function getSeriesDeviceType() {
        switch (deviceModelId()) {
        case mODELID_CTRL_T_2U:
        case mODELID_CTRL_T_5U:
        case mODELID_CTRL_T_9U:
        case mODELID_CTRL_T_15U:
        case mODELID_CTRL_T_15U_PRO:
            return 0
        case mODELID_CTRL_C_2U:
        case mODELID_CTRL_C_5U:
        case mODELID_CTRL_C_9U:
        case mODELID_CTRL_C_15U:
        case mODELID_CTRL_C_20U:
            return 1
        case mODELID_CTRL_V_2U:
        case mODELID_CTRL_V_5U:
        case mODELID_CTRL_V_9U:
        case mODELID_CTRL_V_15U:
            return 3
        default:
            return 0
        }
    }

    // The logo a screen shows: the branding file's picture under `key` in
    // custom mode (none when it names none or names a missing file), nothing
    // in neutral mode, the screen's built-in picture otherwise.
    function logoSource(key, builtIn) {
        var branding = DeviceNoMarkModel.json
        if (branding.nomarkMode === 2) {
            var url = DeviceNoMarkModel.pictureUrl(key)
            console.log("Custom logo path:" + url)
            return url
        }
        if (branding.nomarkMode === 1)
            return ""
        return builtIn
    }
}
