import QtQuick 2.12
import "qrc:/view/base"
import "qrc:/controls"

BaseView {
    name: "AboutWinTop"
    winName: TranslatorHelper.translator.tr(qsTr("主界面"))
    showBackground: false

    WebLockReturn {
    }
}
