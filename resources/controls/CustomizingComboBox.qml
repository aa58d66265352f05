import QtQuick 2.12
import "qrc:/"
import "impl"

// A drop-down: shows the current entry of `models`; tapping it opens the
// drop-down panel, whose accepted() answer becomes `currentIndex`.
CustomizingComboBoxForm {
    id: combo

    property var models: []
    property int currentIndex: 0
    // The panel's heading.
    property string name: ""
    // Called after the operator chose an entry.
    property var confirm: null

    // Opens the drop-down panel on this drop-down.
    function open() {
        answer.target = Locator.getFloatingWin("CustomizingComboBoxPanel")
        Locator.showFloating("CustomizingComboBoxPanel", combo)
    }

    display.text: models && currentIndex >= 0 && currentIndex < models.length ? models[currentIndex] : ""
    mouseArea.onClicked: open()

    Connections {
        id: answer
        target: null

        // The one panel serves every drop-down; only the drop-down it was
        // opened on takes the answer.
        function onAccepted(index) {
            if (answer.target.context !== combo)
                return
            combo.currentIndex = index
            if (typeof combo.confirm === "function")
                combo.confirm()
        }
    }
}
