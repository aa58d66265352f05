import QtQuick 2.12
import "qrc:/"
import "impl"

// Firmware version pane: the control and multiviewer cards, then the input
// and output cards by slot.
ConfigureFirewareVersionWinForm {
    id: pane

    readonly property QtObject versionModel: ModelSet.getModel("DeviceFirwareVersionModel")
    readonly property var versions: versionModel ? versionModel.json : ({})

    WebLockWatcher {
        watched: pane
    }

    function generalLines(doc) {
        var result = []
        if (doc.mainControl)
            result.push({"name": TranslatorHelper.translator.tr(qsTr("主控卡：")),
                         "version": String(doc.mainControl.version)})
        if (doc.mvrCard)
            result.push({"name": TranslatorHelper.translator.tr(qsTr("预监卡：")),
                         "version": "V" + doc.mvrCard.version})
        return result
    }

    function cardLines(cards, caption) {
        var result = []
        if (!Array.isArray(cards))
            return result
        for (var i = 0; i < cards.length; ++i) {
            var card = cards[i]
            result.push({"name": caption + " " + (card.slotId + 1) + TranslatorHelper.translator.tr(qsTr("： ")),
                         "version": "V" + card.version})
        }
        return result
    }

    tabBox.model: [TranslatorHelper.translator.tr(qsTr("常规")), TranslatorHelper.translator.tr(qsTr("输入子卡")),
                   TranslatorHelper.translator.tr(qsTr("输出子卡"))]
    lines.model: tabBox.currentIndex === 0 ? generalLines(versions)
               : tabBox.currentIndex === 1 ? cardLines(versions.inputCard, TranslatorHelper.translator.tr(qsTr("输入卡槽")))
               : cardLines(versions.outputCard, TranslatorHelper.translator.tr(qsTr("输出卡槽")))
}
