import QtQuick 2.12
import "qrc:/"
import "impl"

// A number field; tapping it opens the number panel, which accepts values
// from `min` to `max` (with two decimals when `realNumber`) and whose
// accepted() answer becomes `text`.
NumberInputForm {
    id: field

    property string text: ""
    property string title: ""
    // The range line the panel shows ("" for none).
    property string limit: ""
    property string unit: ""
    property real min: 10
    property real max: 2000
    property bool realNumber: false

    // Opens the number panel on this field.
    function open() {
        answer.target = Locator.getFloatingWin("NumberInputPanel")
        Locator.showFloating("NumberInputPanel", field)
    }

    display.text: unit === "" ? text : text + " " + unit
    mouseArea.onClicked: open()

    Connections {
        id: answer
        target: null

        // The one panel serves every number field; only the field it was
        // opened on takes the answer.
        function onAccepted(value) {
            if (answer.target.context === field)
                field.text = value
        }
    }
}
