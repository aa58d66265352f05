import QtQuick 2.12
import "qrc:/"
import "impl"

// Types a number for a number field and answers OK with accepted(the number
// as text); the field takes it. Keys that would exceed the field's maximum
// are ignored, and OK below its minimum keeps the panel open.
NumberInputPanelForm {
    id: panel

    signal accepted(string value)

    property string typed: ""
    readonly property real minimum: context && typeof context.min === "number" ? context.min : 10
    readonly property real maximum: context && typeof context.max === "number" ? context.max : 2000
    readonly property bool realNumber: context ? context.realNumber === true : false

    function preShow(field) {
        context = field
        typed = field && field.text !== undefined ? String(field.text) : ""
    }

    function handleKey(value) {
        if (value === "enter") {
            var number = typed === "" ? minimum : Number(typed)
            if (isNaN(number) || number < minimum)
                return
            accepted(realNumber ? number.toFixed(2) : String(number))
            Locator.hideFloating(panel)
        } else if (value === "back") {
            typed = typed.slice(0, -1)
        } else if (value === ".") {
            if (realNumber && typed !== "" && typed.indexOf(".") < 0)
                typed += "."
        } else if (Number(typed + value) <= maximum) {
            typed += value
        }
    }

    name: "NumberInputPanel"
    heading.text: context ? context.title : ""
    limitText.text: context ? context.limit : ""
    number.text: typed
    unitText.text: context ? context.unit : ""
    cancelButton.text: TranslatorHelper.translator.tr(qsTr("取消"))
    okButton.text: TranslatorHelper.translator.tr(qsTr("确定"))
    keyboard.onKey: handleKey(value)
    okButton.onClicked: handleKey("enter")
    cancelButton.onClicked: Locator.hideFloating(panel)
}
