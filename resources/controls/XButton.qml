import QtQuick 2.12
import "qrc:/"
import "impl"

// Back arrow and "Return": closes the panel it sits on.
XButtonForm {
    id: button

    signal clicked()

    label.text: TranslatorHelper.translator.tr(qsTr("返回"))
    mouseArea.onClicked: button.clicked()
}
