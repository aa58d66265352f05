import QtQuick 2.12
import "qrc:/"
import "impl"

// Confirms a preset switch; the screen that showed it hides it after 3 s.
ShowPresetPanelForm {
    name: "ShowPresetPanel"
    message.text: TranslatorHelper.translator.tr(qsTr("场景切换成功"))
}
