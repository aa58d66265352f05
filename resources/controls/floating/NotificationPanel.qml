import QtQuick 2.12
import "qrc:/"
import "impl"

// A message with one button. Screens set the lines (and, if they need, the
// button text and handler) before showing it; the panel keeps what the last
// caller left. It closes when onOK returns true.
NotificationPanelForm {
    id: panel

    property string title_tips1: ""
    property string title_tips2: ""
    property string button_tips: TranslatorHelper.translator.tr(qsTr("关闭"))
    property var onOK: function() { return true }

    name: "NotificationPanel"
    line1.text: title_tips1
    line2.text: title_tips2
    button.text: button_tips
    button.onClicked: {
        if (typeof onOK !== "function" || onOK() === true)
            Locator.hideFloating(panel)
    }
}
