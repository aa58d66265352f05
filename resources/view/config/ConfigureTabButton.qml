import QtQuick 2.12
import "impl"
import "qrc:/"

// A tab of the settings window; the selected one shows its pressed icon.
ConfigureTabButtonForm {
    id: tab

    property bool selected: false
    property url releaseImg
    property url pressedImg

    signal clicked()

    icon.source: selected ? pressedImg : releaseImg
    label.color: selected ? Theme.text : Theme.textDim
    touch.onClicked: tab.clicked()
}
