import QtQuick 2.12
import "qrc:/view/base"

BaseView {
    name: "ConfigurationWin"
    winName: TranslatorHelper.translator.tr(qsTr("主界面"))
    showBackground: false
}
