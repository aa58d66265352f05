import QtQuick 2.12

// A row of joined toggle buttons, one per text of `model`; pressing one makes
// it the current one.
Row {
    id: box

    property var model: []
    property int currentIndex: 0

    Repeater {
        model: box.model

        ToggleButton {
            text: modelData
            selected: index === box.currentIndex
            first: index === 0
            last: index === box.model.length - 1
            onClicked: box.currentIndex = index
        }
    }
}
