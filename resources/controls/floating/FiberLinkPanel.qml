import QtQuick 2.12
import DeviceStatus 1.0
import SettingsModels 1.0
import "qrc:/"
import "qrc:/controls"
import "impl"

// The fibre ports of a fibre sender card: one row per fibre with the network
// ports behind its converter, blinking on one clock while the panel is up.
// The rows follow the device status document while the panel is open.
FiberLinkPanelForm {
    id: panel

    // A slot object of the device status document.
    property alias slotJsonModel: fibres.slot
    // The model of the device status document, followed while the panel is up.
    required property DeviceDetailModel statusModel

    FiberLinkModel {
        id: fibres
        source: panel.statusModel
        following: panel.visible
    }

    name: "FiberLinkPanel"
    // 70 px a row and 150 px for the heading space and the button leave about
    // 20 px between the list and the button: room for no text. The converter
    // notice (two lines, three in English) would cover the last row or the
    // button, so the box grows by the notice's height while it shows.
    boxHeight: 70 * fibres.count + 150 + (notice.visible ? notice.height + 8 : 0)
    list.model: fibres
    notice.visible: fibres.converterOutdated
    notice.text: TranslatorHelper.translator.tr(qsTr("升级光电转换器设备至最新版本增加抗扰能力，\n    否则需要关闭光口增强模式后继续使用"))
    closeButton.text: TranslatorHelper.translator.tr(qsTr("关闭"))
    closeButton.onClicked: Locator.hideFloating(panel)

    list.delegate: FiberLinkRow {
        width: panel.list.width
        height: panel.res.rowHeight
        number: model.number
        ports: model.ports
        blinkClock: blinkClock
        fontSize: panel.res.rowSize
        labelWidth: panel.res.labelWidth
    }

    BlinkClock {
        id: blinkClock
        running: panel.visible
    }
}
