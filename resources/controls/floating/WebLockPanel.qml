import QtQuick 2.12
import "qrc:/"
import "impl"

// "Screen locked": the device is locked from its web interface. No button;
// the home window hides it after 3.5 s, or another panel replaces it.
WebLockPanelForm {
    name: "WebLockPanel"
    line1.text: TranslatorHelper.translator.tr(qsTr("屏幕已锁定"))
    line2.text: TranslatorHelper.translator.tr(qsTr("请在web界面解锁"))
}
