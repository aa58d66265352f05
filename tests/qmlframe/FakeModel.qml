import QtQuick 2.12

// Stands in for a registry model: a plain `json` document and the model
// signals and operations the screens use, with a record of the calls.
QtObject {
    property string modelName: ""
    property var json: ({})
    // Follows json as the status model's own does: the document's "modelId"
    // when it is a whole number that fits an int, otherwise -1.
    readonly property int modelId: typeof json.modelId === "number" && (json.modelId | 0) === json.modelId
                                   ? json.modelId : -1
    property int limitedStatus: 0
    property var deviceNetInfo: ({})
    property int rate: 0
    property int ack: 0
    property int flushes: 0
    property int initCompletes: 0
    property int reverts: 0
    // Shared list of "stop <modelName>" / "start <modelName>" entries.
    property var syncLog: null

    signal langChanged()
    signal webLockChanged()
    signal sigRemoteRate()
    signal sigUpgradeEnd()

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
