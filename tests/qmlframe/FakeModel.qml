import QtQuick 2.12
import DeviceStatus 1.0

// Stands in for a registry model: a plain `json` document and the model
// signals and operations the screens use, with a record of the calls.
QtObject {
    property string modelName: ""
    property var json: ({})
    // Follow json as the status model's own do: the document's "modelId" and
    // "deviceType" when they are whole numbers that fit an int, otherwise -1.
    readonly property int modelId: wholeNumber(json.modelId)
    readonly property int deviceVariant: wholeNumber(json.deviceType)
    // The chassis start-up identified, as the device detail model has it.
    property int chassis: Chassis.Unknown
    readonly property int logoChassis: StatusRules.logoChassis(modelId)
    readonly property bool enhancedModel: StatusRules.enhancedModel(modelId, deviceVariant)
    property int limitedStatus: 0
    property var deviceNetInfo: ({})
    // The start-up progress; an upgrade's progress is assigned instead.
    property int rate: typeof json.rate === "number" ? json.rate : -1
    // The typed reads of the settings models, following json as theirs do.
    readonly property bool loaded: typeof json.ip === "object" || typeof json.comIn === "object"
    readonly property bool dhcp: json.dhcp !== 0
    readonly property string address: dotted(json.ip, "ip")
    readonly property string mask: dotted(json.subnetMask, "subnetMask")
    readonly property string gateway: dotted(json.gateway, "gateway")
    readonly property bool webLocked: json.webLockEnable === 1
    readonly property int webLockEnable: typeof json.webLockEnable === "number" ? json.webLockEnable : -1
    readonly property bool linkStatus: json.linkStatus === true || json.linkStatus === 1
    readonly property int lcdOffSeconds: typeof json.lcdOffTimeOut === "number" ? json.lcdOffTimeOut : -1
    readonly property bool screenPaneShown: typeof json.lcdScreenDisplay === "number" && json.lcdScreenDisplay !== 0
    readonly property string storedLang: typeof json.lang === "string" ? json.lang : ""
    readonly property bool languageChosen: json.lang !== "null"
    // The firmware versions, read as the version model reads them.
    readonly property bool hasMainControl: typeof json.mainControl === "object" && json.mainControl !== null
    readonly property string mainControlVersion: hasMainControl ? text(json.mainControl.version) : ""
    readonly property string serialNumber: hasMainControl ? text(json.mainControl.sn) : ""
    readonly property bool hasMvrCard: typeof json.mvrCard === "object" && json.mvrCard !== null
    readonly property string mvrCardVersion: hasMvrCard ? text(json.mvrCard.version) : ""
    readonly property var inputCards: cards(json.inputCard)
    readonly property var outputCards: cards(json.outputCard)
    readonly property int processStatus: typeof json.processStatus === "number" ? json.processStatus : 0
    property int ack: 0
    property int flushes: 0
    property int initCompletes: 0
    property int reverts: 0
    // The modes of every shutDown() call.
    property var shutDowns: []
    // Shared list of "stop <modelName>" / "start <modelName>" entries.
    property var syncLog: null

    // Every model's own signals; dataChanged follows json.
    signal dataChanged()
    signal sigWriteNotSent(int baseCode, int funcCode)
    // Signals of the models the fake stands in for.
    signal langChanged()
    signal webLockChanged()
    signal lcdoffChanged()
    signal sigRate()
    signal sigRemoteRate()
    signal sigUpgradeEnd()
    signal sigIpModelSuccess()
    signal sigIpModelFailure()
    signal applied(int outcome)

    onJsonChanged: dataChanged()

    function dotted(bytes, prefix) {
        var parts = []
        for (var i = 0; i < 4; ++i)
            parts.push(bytes && typeof bytes[prefix + i] === "number" ? bytes[prefix + i] : 0)
        return parts.join(".")
    }

    // The settings of one serial port (0 IN, 1 OUT).
    function port(which) {
        var settings = json[which === 0 ? "comIn" : "comOut"]
        return settings !== undefined ? settings : ({})
    }

    function text(value) {
        return typeof value === "string" || typeof value === "number" ? String(value) : ""
    }

    function cards(list) {
        var result = []
        for (var i = 0; Array.isArray(list) && i < list.length; ++i)
            result.push({"slotId": wholeNumber(list[i].slotId), "version": text(list[i].version)})
        return result
    }

    function wholeNumber(value) {
        return typeof value === "number" && (value | 0) === value ? value : -1
    }

    function flush() {
        flushes += 1
    }

    function setLang(language) {
        var document = json
        document.lang = language
        json = document
        flush()
    }

    function shutDown(mode) {
        shutDowns = shutDowns.concat([mode])
    }

    function revert() {
        reverts += 1
    }

    function initComplete() {
        initCompletes += 1
    }

    function stopLoadDate() {
        if (syncLog !== null)
            syncLog.push("stop " + modelName)
    }

    function startLoadData() {
        if (syncLog !== null)
            syncLog.push("start " + modelName)
    }
}
