import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/"

Slider {
    id: form

    readonly property var res1280: ({ "width": 390, "handle": 30 })
    readonly property var res1024: ({ "width": 338, "handle": 30 })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias fill: fill

    implicitWidth: res.width
    implicitHeight: res.handle
    padding: 0
    leftPadding: res.handle / 2
    rightPadding: res.handle / 2

    background: Rectangle {
        id: track
        x: form.leftPadding
        y: (form.height - height) / 2
        width: form.availableWidth
        height: 6
        radius: 3
        color: Theme.stroke

        Rectangle {
            id: fill
            height: track.height
            radius: 3
            color: Theme.highlight
        }
    }

    handle: Rectangle {
        x: form.leftPadding + form.visualPosition * form.availableWidth - width / 2
        y: (form.height - height) / 2
        width: form.res.handle
        height: form.res.handle
        radius: width / 2
        color: form.pressed ? Theme.textSoft : Theme.text
        border.color: Theme.highlight
        border.width: 2
    }
}
