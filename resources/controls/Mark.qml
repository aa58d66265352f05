import QtQuick 2.12
import "qrc:/"

// A small grey caption, such as the end marks under a slider.
Text {
    id: mark

    property alias markText: mark.text

    color: "#8ea0c0"
    font.pixelSize: Locator.resolution === 0 ? 18 : 16
}
