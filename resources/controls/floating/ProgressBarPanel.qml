import QtQuick 2.12
import "qrc:/"
import "impl"

// Firmware upgrade progress; the screen that shows it hides it again.
ProgressBarPanelForm {
    // 0 to 100.
    property int progressVal: 0

    name: "ProgressBarPanel"
    title.text: TranslatorHelper.translator.tr(qsTr("固件升级中..."))
    bar.value: progressVal / 100
    percent.text: progressVal + "%"
}
