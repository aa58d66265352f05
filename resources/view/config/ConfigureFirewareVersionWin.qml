import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "impl"

// Firmware version pane: the control and multiviewer cards, then the input
// and output cards by slot.
ConfigureFirewareVersionWinForm {
    id: pane

    // Handed down by the settings window.
    required property DeviceFirwareVersionModel versionModel
    required property LcdConfigModel lcdConfig

    WebLockWatcher {
        watched: pane
        lcdConfig: pane.lcdConfig
    }

    function generalLines() {
        var result = []
        if (!versionModel)
            return result
        if (versionModel.hasMainControl)
            result.push({"name": TranslatorHelper.translator.tr(qsTr("主控卡：")),
                         "version": versionModel.mainControlVersion})
        if (versionModel.hasMvrCard)
            result.push({"name": TranslatorHelper.translator.tr(qsTr("预监卡：")),
                         "version": "V" + versionModel.mvrCardVersion})
        return result
    }

    // cards: the model's inputCards or outputCards.
    function cardLines(cards, caption) {
        var result = []
        for (var i = 0; i < cards.length; ++i) {
            var card = cards[i]
            result.push({"name": caption + " " + (card.slotId + 1) + TranslatorHelper.translator.tr(qsTr("： ")),
                         "version": "V" + card.version})
        }
        return result
    }

    tabBox.model: [TranslatorHelper.translator.tr(qsTr("常规")), TranslatorHelper.translator.tr(qsTr("输入子卡")),
                   TranslatorHelper.translator.tr(qsTr("输出子卡"))]
    lines.model: tabBox.currentIndex === 0 ? generalLines()
               : tabBox.currentIndex === 1 ? cardLines(versionModel ? versionModel.inputCards : [],
                                                       TranslatorHelper.translator.tr(qsTr("输入卡槽")))
               : cardLines(versionModel ? versionModel.outputCards : [],
                           TranslatorHelper.translator.tr(qsTr("输出卡槽")))
}
