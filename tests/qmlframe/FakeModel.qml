import QtQuick 2.12

// Stands in for a registry model: a plain `json` document and the model
// signals and operations the screens use, with a record of the calls.
QtObject {
    property string modelName: ""
    property var json: ({})
    // Follow json as the status model's own do: the document's "modelId" and
    // "deviceType" when they are whole numbers that fit an int, otherwise -1.
    readonly property int modelId: wholeNumber(json.modelId)
    readonly property int deviceVariant: wholeNumber(json.deviceType)
    property int limitedStatus: 0
    property var deviceNetInfo: ({})
    property int rate: 0
    property int ack: 0
    property int flushes: 0
    property int initCompletes: 0
    property int reverts: 0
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

    onJsonChanged: dataChanged()

    function wholeNumber(value) {
        return typeof value === "number" && (value | 0) === value ? value : -1
    }

    function flush() {
        flushes += 1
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
