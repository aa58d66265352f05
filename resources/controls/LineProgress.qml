import QtQuick 2.12

// A flat progress bar with rounded ends; `value` runs from 0 to 1.
Rectangle {
    id: bar

    property real value: 0
    property alias fillColor: fill.color

    radius: height / 2

    Rectangle {
        id: fill
        width: bar.width * Math.max(0, Math.min(1, bar.value))
        height: bar.height
        radius: bar.radius
    }
}
