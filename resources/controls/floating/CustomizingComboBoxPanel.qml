import QtQuick 2.12
import "qrc:/"
import "impl"

// The entries of a drop-down; the current one is brighter and checked. A tap
// makes an entry current here, closes the panel and answers accepted(the
// entry's index); the drop-down takes it.
CustomizingComboBoxPanelForm {
    id: panel

    signal accepted(int index)

    property int currentIndex: -1

    function preShow(combo) {
        context = combo
        currentIndex = combo ? combo.currentIndex : -1
        list.positionViewAtIndex(Math.max(0, currentIndex), ListView.Contain)
    }

    function choose(index) {
        currentIndex = index
        Locator.hideFloating(panel)
        accepted(index)
    }

    name: "CustomizingComboBoxPanel"
    heading.text: context ? context.name : ""
    list.model: context && context.models ? context.models : []
    closeButton.onClicked: Locator.hideFloating(panel)

    list.delegate: Item {
        id: entry
        width: panel.list.width
        height: panel.res.rowHeight

        Text {
            anchors.left: entry.left
            anchors.right: check.left
            anchors.verticalCenter: entry.verticalCenter
            elide: Text.ElideRight
            text: modelData
            color: index === panel.currentIndex ? Theme.textSoft : Theme.textDim
            font.pixelSize: panel.res.rowSize
        }

        Image {
            id: check
            anchors.right: entry.right
            anchors.verticalCenter: entry.verticalCenter
            width: panel.res.checkSize
            height: panel.res.checkSize
            visible: index === panel.currentIndex
            source: visible ? panel.res.check : ""
        }

        Rectangle {
            anchors.bottom: entry.bottom
            width: entry.width
            height: 2
            color: Theme.stroke
        }

        MouseArea {
            anchors.fill: parent
            onClicked: panel.choose(index)
        }
    }
}
