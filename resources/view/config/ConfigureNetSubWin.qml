import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "impl"

// Network pane. The fields are a draft: they are loaded from the models each
// time the pane shows, Reset only fills them, and nothing reaches the device
// until Apply.
ConfigureNetSubWinForm {
    id: pane

    // Handed down by the settings window.
    required property DeviceIpModel ipModel
    required property DeviceComModel comModel
    required property LcdConfigModel lcdConfig
    required property ConfigModel configModel

    readonly property var baudRates: ["115200", "57600", "38400", "19200", "9600", "4800", "2400"]
    readonly property var dataBitsList: ["8", "7", "6", "5"]
    readonly property var stopBitsList: ["1", "2"]
    readonly property var parityList: ["None", "Odd", "Even"]
    readonly property var ports: [DeviceComModel.InPort, DeviceComModel.OutPort]

    property bool manualMode: false
    // The port whose values the drop-downs show: 0 IN, 1 OUT.
    property int currentPort: 0
    // The edited values of both ports: drop-down indexes (-1: the device's
    // value is not in the list), the wait time as text, and the device's own
    // values, which stay when a drop-down shows nothing.
    property var portDrafts: [({}), ({})]
    // False until the fields have been filled from the device's answers:
    // settings that arrive after the pane showed must still reach it.
    property bool filledFromDevice: false
    // A manual address reports every outcome to the operator; automatic
    // addressing is applied without a notice and reports only a failure.
    property bool manualApplied: false

    PanelNotices {
        id: notices
        configModel: pane.configModel
    }
    WebLockWatcher {
        watched: pane
        lcdConfig: pane.lcdConfig
    }

    function indexOfNumber(list, value) {
        for (var i = 0; i < list.length; ++i) {
            if (Number(list[i]) === value)
                return i
        }
        return -1
    }

    function draftOf(port) {
        var device = comModel ? comModel.port(ports[port]) : ({})
        var parity = device.parity
        return {
            "baud": indexOfNumber(baudRates, device.baudRate),
            "dataBits": indexOfNumber(dataBitsList, device.dataBits),
            "stopBits": indexOfNumber(stopBitsList, device.stopBits),
            "parity": (parity === DeviceComModel.NoParity || parity === DeviceComModel.OddParity
                       || parity === DeviceComModel.EvenParity) ? parity : -1,
            "waitTime": device.waitTime !== undefined ? String(device.waitTime) : ""
        }
    }

    function showPort(port) {
        currentPort = port
        var draft = portDrafts[port]
        baudBox.currentIndex = draft.baud
        dataBitsBox.currentIndex = draft.dataBits
        stopBitsBox.currentIndex = draft.stopBits
        parityBox.currentIndex = draft.parity
        waitTimeField.text = draft.waitTime
    }

    function keepDraft() {
        var drafts = portDrafts
        var draft = drafts[currentPort]
        draft.baud = baudBox.currentIndex
        draft.dataBits = dataBitsBox.currentIndex
        draft.stopBits = stopBitsBox.currentIndex
        draft.parity = parityBox.currentIndex
        draft.waitTime = waitTimeField.text
        portDrafts = drafts
    }

    function bytesOf(dotted) {
        return dotted.split(".").map(Number)
    }

    function reload() {
        filledFromDevice = ipModel !== null && comModel !== null && ipModel.loaded && comModel.loaded
        if (ipModel) {
            manualMode = !ipModel.dhcp
            ipField.addr = bytesOf(ipModel.address)
            maskField.addr = bytesOf(ipModel.mask)
            gatewayField.addr = bytesOf(ipModel.gateway)
        }
        portDrafts = [draftOf(0), draftOf(1)]
        showPort(currentPort)
    }

    function reset() {
        if (tabBox.currentIndex === 0) {
            manualMode = true
            ipField.addr = [192, 168, 0, 10]
            maskField.addr = [255, 255, 255, 0]
            gatewayField.addr = [192, 168, 0, 1]
            return
        }
        var defaults = {"baud": baudRates.indexOf("9600"), "dataBits": 0, "stopBits": 0, "parity": 0,
                        "waitTime": "200"}
        var drafts = portDrafts
        for (var port = 0; port < 2; ++port) {
            for (var key in defaults)
                drafts[port][key] = defaults[key]
        }
        portDrafts = drafts
        showPort(currentPort)
    }

    function applyAddress() {
        if (!ipModel)
            return
        ipModel.setDhcp(!manualMode)
        if (manualMode) {
            ipModel.setAddress(ipField.dotted())
            ipModel.setMask(maskField.dotted())
            ipModel.setGateway(gatewayField.dotted())
        }
        manualApplied = manualMode
        ipModel.apply()
    }

    // A drop-down that shows nothing (-1) keeps the device's value: its empty
    // text is no number to send.
    function chosen(list, index) {
        return index >= 0 ? parseInt(list[index], 10) : -1
    }

    function applyPort(port) {
        var draft = portDrafts[port]
        var wait = parseInt(draft.waitTime, 10)
        comModel.setPort(ports[port], chosen(baudRates, draft.baud), chosen(dataBitsList, draft.dataBits),
                         chosen(stopBitsList, draft.stopBits), draft.parity, isNaN(wait) ? -1 : wait)
    }

    function applySerial() {
        if (!comModel)
            return
        keepDraft()
        applyPort(0)
        applyPort(1)
        comModel.apply()
    }

    tabBox.model: [TranslatorHelper.translator.tr(qsTr("IP设置")), TranslatorHelper.translator.tr(qsTr("串口设置"))]
    ipPage.visible: tabBox.currentIndex === 0
    serialPage.visible: tabBox.currentIndex === 1

    modeLabel.text: TranslatorHelper.translator.tr(qsTr("网络模式："))
    autoRadio.text: TranslatorHelper.translator.tr(qsTr("自动"))
    manualRadio.text: TranslatorHelper.translator.tr(qsTr("手动"))
    autoRadio.checked: !manualMode
    manualRadio.checked: manualMode
    autoRadio.onClicked: manualMode = false
    manualRadio.onClicked: manualMode = true
    addressRows.visible: manualMode

    ipLabel.text: TranslatorHelper.translator.tr(qsTr("IP地址："))
    maskLabel.text: TranslatorHelper.translator.tr(qsTr("子网掩码："))
    gatewayLabel.text: TranslatorHelper.translator.tr(qsTr("网关："))
    ipField.addrKind: NetAddress.Ip
    maskField.addrKind: NetAddress.Mask
    gatewayField.addrKind: NetAddress.Gateway
    ipField.title: TranslatorHelper.translator.tr(qsTr("IP地址:"))
    maskField.title: TranslatorHelper.translator.tr(qsTr("子网掩码:"))
    gatewayField.title: TranslatorHelper.translator.tr(qsTr("网关:"))
    ipField.tisp: TranslatorHelper.translator.tr(qsTr("IP地址不合规"))
    maskField.tisp: TranslatorHelper.translator.tr(qsTr("子网掩码不合规"))
    gatewayField.tisp: TranslatorHelper.translator.tr(qsTr("网关不合规"))

    portLabel.text: TranslatorHelper.translator.tr(qsTr("串口选择："))
    inRadio.text: "IN RS232"
    outRadio.text: "OUT RS232"
    inRadio.checked: currentPort === 0
    outRadio.checked: currentPort === 1
    inRadio.onClicked: { keepDraft(); showPort(0) }
    outRadio.onClicked: { keepDraft(); showPort(1) }

    baudLabel.text: TranslatorHelper.translator.tr(qsTr("波特率："))
    dataBitsLabel.text: TranslatorHelper.translator.tr(qsTr("数据位："))
    stopBitsLabel.text: TranslatorHelper.translator.tr(qsTr("停止位："))
    parityLabel.text: TranslatorHelper.translator.tr(qsTr("校验位："))
    waitTimeLabel.text: TranslatorHelper.translator.tr(qsTr("等待时间(毫秒)："))
    baudBox.models: baudRates
    dataBitsBox.models: dataBitsList
    stopBitsBox.models: stopBitsList
    parityBox.models: parityList
    baudBox.name: baudLabel.text
    dataBitsBox.name: dataBitsLabel.text
    stopBitsBox.name: stopBitsLabel.text
    parityBox.name: parityLabel.text
    waitTimeField.title: waitTimeLabel.text
    waitTimeField.limit: ""
    waitTimeField.unit: "ms"

    resetButton.text: TranslatorHelper.translator.tr(qsTr("恢复默认"))
    applyButton.text: TranslatorHelper.translator.tr(qsTr("应用"))
    resetButton.onClicked: reset()
    applyButton.onClicked: tabBox.currentIndex === 0 ? applyAddress() : applySerial()

    onVisibleChanged: {
        if (visible)
            reload()
    }

    Component.onCompleted: {
        tabBox.currentIndex = 1
        reload()
    }

    Connections {
        target: pane.comModel
        enabled: !pane.filledFromDevice

        function onDataChanged() {
            pane.reload()
        }
    }

    Connections {
        target: pane.ipModel

        function onDataChanged() {
            if (!pane.filledFromDevice)
                pane.reload()
        }

        function onApplied(outcome) {
            notices.showAddressOutcome(outcome, pane.manualApplied)
        }
    }
}
