import QtQuick 2.12
import "qrc:/"
import "impl"

// Back arrow with the window's label: closes the current window.
ReturnButtonForm {
    mouseArea.onClicked: Locator.hideWin()
}
