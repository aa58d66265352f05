import QtQuick 2.12
import "qrc:/"
import "qrc:/controls"
import "impl"

// One radio button per entry (labelled with its "name"); the first is
// selected whenever the list is filled anew.
ConfigureChoiceListForm {
    id: list

    property var model: []
    property int currentIndex: 0
    readonly property string currentName: currentIndex >= 0 && currentIndex < model.length
                                          ? String(model[currentIndex].name) : ""

    signal accepted(string name)
    signal canceled()

    onModelChanged: currentIndex = 0

    entries.model: model
    entries.delegate: MyRadioButton {
        required property var modelData
        required property int index
        objectName: "choice" + index
        height: list.rowHeight
        width: list.listWidth
        text: modelData.name
        checked: index === list.currentIndex
        onClicked: list.currentIndex = index
    }
    cancelButton.text: TranslatorHelper.translator.tr(qsTr("取消"))
    okButton.text: TranslatorHelper.translator.tr(qsTr("确定"))
    cancelButton.onClicked: canceled()
    okButton.onClicked: {
        if (currentName !== "")
            accepted(currentName)
    }
}
