import QtQuick 2.12
import "qrc:/"
import "impl"

// Work in progress (an import, a reset); the screen that shows it hides it.
ProcessingPanelForm {
    id: panel

    name: "ProcessingPanel"
    tipsText.text: TranslatorHelper.translator.tr(qsTr("载入中..."))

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
