pragma Singleton
import QtQuick 2.12

// Every model the screens use, fetched from the registry once and then served
// from here. Keeping the reference on the UI side also means the script
// engine never decides on its own when a model object may go.
QtObject {
    id: modelSet

    property var models: ({})

    // The models whose periodic reads stop while a firmware upgrade runs, in
    // the order they are stopped and restarted.
    readonly property var syncModelNames: ["DeviceDetailModel", "DeviceFirwareVersionModel", "DeviceComModel",
        "DeviceIpModel", "deviceSlotModel"]

    function getModel(name) {
        if (modelSet.models.hasOwnProperty(name))
            return modelSet.models[name]
        var model = ModelManager.getModel(name)
        if (model === null) {
            // Not cached: the next caller asks the registry again.
            console.log(name + " not found!")
            return null
        }
        modelSet.models[name] = model
        return model
    }

    function stopDataSync() {
        for (var i = 0; i < syncModelNames.length; ++i) {
            var model = getModel(syncModelNames[i])
            if (model !== null)
                model.stopLoadDate()
        }
    }

    function startDataSync() {
        for (var i = 0; i < syncModelNames.length; ++i) {
            var model = getModel(syncModelNames[i])
            if (model !== null)
                model.startLoadData()
        }
    }
}
