import QtQuick 2.12
import "qrc:/"
import "impl"

// The fibre ports of a fibre sender card, one row per fibre.
FiberLinkPanelForm {
    id: panel

    // A slot object of the device status document.
    property var slotJsonModel: ({})
    readonly property var fibres: fibreEntries(slotJsonModel)

    function fibreEntries(slotObject) {
        var entries = slotObject && Array.isArray(slotObject.senderInterfaceStatus)
                ? slotObject.senderInterfaceStatus : []
        return entries.filter(function(entry) { return entry && entry.type === 1 })
    }

    name: "FiberLinkPanel"
    boxHeight: 70 * fibres.length + 150
    list.model: fibres
    closeButton.text: TranslatorHelper.translator.tr(qsTr("关闭"))
    closeButton.onClicked: Locator.hideFloating(panel)

    list.delegate: Text {
        width: panel.list.width
        height: panel.res.rowHeight
        verticalAlignment: Text.AlignVCenter
        text: "OPT " + (Number(modelData.id) + 1)
        color: "#e1e1e1"
        font.pixelSize: panel.res.rowSize
    }
}
