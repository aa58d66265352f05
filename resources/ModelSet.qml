pragma Singleton
import QtQuick 2.12
import SettingsModels 1.0

// Every model the screens use, fetched from the registry once and then served
// from here. Keeping the reference on the UI side also means the script
// engine never decides on its own when a model object may go.
QtObject {
    id: modelSet

    property var models: ({})

    // The models the screens use, one property each, so that a screen names
    // the model it binds to rather than looking it up by its registered name.
    // Each reads `models` through getModel(), so assigning `models` (a test
    // putting models of its own in place) hands every screen the new objects.
    // A property carries its model's own type, so that a screen's use of it
    // can be checked.
    readonly property DeviceDetailModel deviceDetail: getModel("DeviceDetailModel")
    readonly property DeviceIpModel deviceIp: getModel("DeviceIpModel")
    readonly property DeviceComModel deviceCom: getModel("DeviceComModel")
    readonly property DeviceSlotModel deviceSlot: getModel("deviceSlotModel")
    readonly property DeviceInitStatusModel initStatus: getModel("DeviceInitStatusModel")
    readonly property DeviceFirwareVersionModel firmwareVersions: getModel("DeviceFirwareVersionModel")
    readonly property LanguageModel language: getModel("LanguageModel")
    readonly property LcdConfigModel lcdConfig: getModel("LcdConfigModel")
    readonly property ConfigModel config: getModel("ConfigModel")
    readonly property DeviceRestoreFactoryModel restoreFactory: getModel("DeviceRestoreFactoryModel")
    readonly property DeviceUDiskModel uDisk: getModel("DeviceUDiskModel")
    readonly property DeviceUpgrade upgrade: getModel("DeviceUpgrade")
    readonly property DeviceUpgradeSta upgradeStatus: getModel("DeviceUpgradeSta")
    readonly property DeviceGuideData settingsTransfer: getModel("DeviceGuideData")
    readonly property ScreenListModel screenList: getModel("ScreenListModel")
    readonly property ScreenDetailModel screenDetail: getModel("ScreenDetailModel")
    readonly property PresetListModel presetList: getModel("PresetListModel")
    readonly property ScreenOsdModel screenOsd: getModel("ScreenOsdModel")
    readonly property Screen3DModel screen3D: getModel("Screen3DModel")
    readonly property ScreenBrightnessModel screenBrightness: getModel("ScreenBrightnessModel")
    readonly property CmdListModel cmdList: getModel("CmdListModel")
    readonly property CmdPlayModel cmdPlay: getModel("CmdPlayModel")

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
