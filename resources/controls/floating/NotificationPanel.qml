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

    // A first line a little too long for the box breaks at the space nearest
    // its middle, instead of leaving its last word alone on a second line.
    function balanced(text, width) {
        if (text.indexOf("\n") >= 0 || line1Metrics.advanceWidth(text) <= width)
            return text
        var middle = text.length / 2
        var best = -1
        for (var i = 0; i < text.length; ++i) {
            if (text.charAt(i) === " " && (best < 0 || Math.abs(i - middle) < Math.abs(best - middle)))
                best = i
        }
        return best < 0 ? text : text.substring(0, best) + "\n" + text.substring(best + 1)
    }

    FontMetrics {
        id: line1Metrics
        font: panel.line1.font
    }

    name: "NotificationPanel"
    line1.text: balanced(title_tips1, line1.width)
    // Without a second line the first one is centred in the room of both.
    line1.height: title_tips2 === "" ? res.line1Height + res.line2Height : res.line1Height
    line2.text: title_tips2
    button.text: button_tips
    button.onClicked: {
        if (typeof onOK !== "function" || onOK() === true)
            Locator.hideFloating(panel)
    }
}
