import QtQuick 2.12
import "qrc:/"

// A thin vertical position indicator for a Flickable; shown only when the
// content is taller than the view.
Rectangle {
    id: bar

    property Flickable flickable: null
    readonly property real ratio: flickable !== null && flickable.contentHeight > 0
                                  ? Math.min(1, flickable.height / flickable.contentHeight) : 1

    width: 6
    radius: 3
    color: Theme.bgDeep
    visible: ratio < 1

    Rectangle {
        width: bar.width
        radius: bar.radius
        color: Theme.stroke
        height: bar.height * bar.ratio
        y: bar.flickable !== null && bar.flickable.contentHeight > bar.flickable.height
           ? (bar.height - height) * Math.max(0, Math.min(1, bar.flickable.contentY
                                                          / (bar.flickable.contentHeight - bar.flickable.height)))
           : 0
    }
}
