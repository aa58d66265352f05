import QtQuick 2.12
import "qrc:/"
import "impl"

// A yes/no question: the left button closes the panel, the right one runs
// onOK and closes it when that returns true. Unless a caller sets its own
// onOK, the answer is confirmed(), and the panel's owner acts on it. With
// `freeze` both buttons are disabled, so the panel stays until the device
// restarts.
ShutdownQueryPanelForm {
    id: panel

    signal confirmed()

    property string title_tips: TranslatorHelper.translator.tr(qsTr("您确定现在将设备关闭吗？"))
    property string l_tips: TranslatorHelper.translator.tr(qsTr("取消"))
    property string r_tips: TranslatorHelper.translator.tr(qsTr("确定"))
    property var onOK: function() {
        panel.confirmed()
        return true
    }
    property bool freeze: false

    name: "ShutdownQueryPanel"
    title.text: title_tips
    leftButton.text: l_tips
    rightButton.text: r_tips
    leftButton.enabled: !freeze
    rightButton.enabled: !freeze
    leftButton.onClicked: Locator.hideFloating(panel)
    rightButton.onClicked: {
        if (typeof onOK !== "function" || onOK() === true)
            Locator.hideFloating(panel)
    }
}
