import QtQuick 2.12
import "qrc:/view/base"
import "qrc:/controls"

BaseView {
    id: form

    property alias languageRow: languageRow
    property alias languages: languages
    property alias okButton: okButton

    showBackground: false
    dispReturnButton: false

    Row {
        id: languageRow
        x: 300
        width: form.width - 500
        height: 48
        anchors.verticalCenter: form.verticalCenter
        spacing: 50

        Repeater {
            id: languages
        }
    }

    HollowButton {
        id: okButton
        anchors.horizontalCenter: form.horizontalCenter
        anchors.bottom: form.bottom
        anchors.bottomMargin: 50
        buttonType: 1
        text: "OK"
    }
}
