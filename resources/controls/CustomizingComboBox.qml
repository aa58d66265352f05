import QtQuick 2.12
import "qrc:/"
import "impl"

// A drop-down: shows the current entry of `models`; tapping it opens the
// drop-down panel, where a tap on an entry makes it current.
CustomizingComboBoxForm {
    id: combo

    property var models: []
    property int currentIndex: 0
    // The panel's heading.
    property string name: ""
    // Called after the operator chose an entry.
    property var confirm: null

    display.text: models && currentIndex >= 0 && currentIndex < models.length ? models[currentIndex] : ""
    mouseArea.onClicked: Locator.showFloating("CustomizingComboBoxPanel", combo)
}
