import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "impl"
import "qrc:/view/config"

// Multiviewer preview window. The player streams for the program's life;
// the window only shows it while the multiviewer card sits in its slot.
MVRWinForm {
    id: win

    name: "MVRWinTop"
    showBackground: false
    winName: TranslatorHelper.translator.tr(qsTr("主界面"))

    readonly property DeviceSlotModel slotModel: ModelSet.deviceSlot
    readonly property bool cardOnline: slotModel !== null && slotModel.modelId === ComMethods.mODELID_MVR

    WebLockWatcher {
        watched: win
        lcdConfig: ModelSet.lcdConfig
    }

    video.playerCtl: player
    video.visible: cardOnline
    offlineText.visible: !cardOnline
    offlineText.text: TranslatorHelper.translator.tr(qsTr("预监卡不在线"))

    // A stale picture from the last visit must not flash up.
    onVisibleChanged: {
        if (visible) {
            video.clearScreen()
            player.play()
        }
    }
}
