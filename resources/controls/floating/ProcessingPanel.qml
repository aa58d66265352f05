import QtQuick 2.12
import "qrc:/"
import "impl"

// Work in progress (an import, a reset); the screen that shows it hides it.
// The caller may pass the text to show as the context.
ProcessingPanelForm {
    id: panel

    // What is in progress; the loading text when the caller names nothing.
    property string message: ""

    function preShow(text) {
        message = typeof text === "string" ? text : ""
    }

    name: "ProcessingPanel"
    tipsText.text: message !== "" ? message : TranslatorHelper.translator.tr(qsTr("载入中..."))

    // The loading picture turns only while the panel is up.
    RotationAnimator {
        target: panel.icon
        from: 0
        to: 360
        duration: 1200
        loops: Animation.Infinite
        running: panel.visible
    }
}
