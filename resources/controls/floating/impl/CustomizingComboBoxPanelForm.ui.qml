import QtQuick 2.12
import "qrc:/controls"
import "qrc:/controls/floating/base"
import "qrc:/"

BaseInputPanel {
    id: form

    readonly property var res1280: ({
        "closeX": 24, "closeY": 24, "headingY": 110, "headingSize": 28, "listY": 180, "rowHeight": 80,
        "rowSize": 26, "check": "qrc:/image/controls/icon_check.png", "checkSize": 32, "margin": 40
    })
    readonly property var res1024: ({
        "closeX": 16, "closeY": 16, "headingY": 80, "headingSize": 24, "listY": 130, "rowHeight": 60,
        "rowSize": 22, "check": "qrc:/image/1024x600/controls/icon_check.png", "checkSize": 26, "margin": 28
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias closeButton: closeButton
    property alias heading: heading
    property alias list: list

    XButton {
        id: closeButton
        x: form.res.closeX
        y: form.res.closeY
    }

    Text {
        id: heading
        x: form.res.margin
        y: form.res.headingY
        width: form.sheet.width - 2 * form.res.margin
        elide: Text.ElideRight
        color: Theme.text
        font.pixelSize: form.res.headingSize
    }

    ListView {
        id: list
        x: form.res.margin
        y: form.res.listY
        width: form.sheet.width - 2 * form.res.margin
        height: form.sheet.height - form.res.listY
        clip: true
        boundsBehavior: Flickable.StopAtBounds
    }
}
