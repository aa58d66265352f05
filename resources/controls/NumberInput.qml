import QtQuick 2.12
import "qrc:/"
import "impl"

// A number field; tapping it opens the number panel, which accepts values
// from `min` to `max` (with two decimals when `realNumber`).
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

    display.text: unit === "" ? text : text + " " + unit
    mouseArea.onClicked: Locator.showFloating("NumberInputPanel", field)
}
