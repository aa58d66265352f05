import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "impl"

// Factory reset tab. Once confirmed, the device resets and restarts; the
// question stays up, untouchable, until then. A reset request that cannot be
// sent (no connection) gives the question its buttons back.
ConfigureFactoryResetPageForm {
    id: page

    property bool keepUserData: false
    // Handed down by the advanced pane.
    required property DeviceRestoreFactoryModel restoreModel
    required property DeviceDetailModel detailModel

    function confirmReset() {
        var detail = detailModel
        if (restoreModel)
            restoreModel.restoreFactory(keepUserData ? 1 : 0)
        if (detail)
            detail.shutDown(0)
        var query = Locator.getFloatingWin("RestoreFactoryShutdownQueryPanel")
        if (query)
            query.freeze = true
        return false
    }

    function askForReset() {
        var query = Locator.getFloatingWin("RestoreFactoryShutdownQueryPanel")
        if (!query)
            return
        query.onOK = confirmReset
        Locator.showFloating("RestoreFactoryShutdownQueryPanel")
    }

    keepRadio.text: TranslatorHelper.translator.tr(qsTr("保存用户数据"))
    resetAllRadio.text: TranslatorHelper.translator.tr(qsTr("全部重置"))
    keepRadio.checked: keepUserData
    resetAllRadio.checked: !keepUserData
    keepRadio.onClicked: keepUserData = true
    resetAllRadio.onClicked: keepUserData = false
    note.text: TranslatorHelper.translator.tr(qsTr("用户数据包括：通讯设置、EDID、BKG、用户信息、语言"))
    applyButton.text: TranslatorHelper.translator.tr(qsTr("应用"))
    applyButton.onClicked: askForReset()

    Connections {
        target: page.restoreModel

        function onSigWriteNotSent() {
            var query = Locator.getFloatingWin("RestoreFactoryShutdownQueryPanel")
            if (query)
                query.freeze = false
        }
    }
}
