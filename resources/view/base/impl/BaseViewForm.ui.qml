import QtQuick 2.12
import "qrc:/controls"
import "qrc:/"

Rectangle {
    id: form

    property bool dispReturnButton: true
    property bool showBackground: true
    property alias winName: returnButton.text
    property alias background: background
    property alias returnButton: returnButton

    width: sizes.res.width
    height: sizes.res.height
    visible: false
    color: Theme.bg

    // Held by id, which belongs to this file alone, so that a window's own
    // res1280/res1024 do not replace these.
    QtObject {
        id: sizes
        readonly property var res1280: ({
            "width": 1280, "height": 800, "background": "qrc:/image/main_page/main_background.png",
            "returnX": 33, "returnY": 32, "returnWidth": 120, "returnHeight": 51
        })
        readonly property var res1024: ({
            "width": 1024, "height": 600, "background": "qrc:/image/1024x600/common/bgImg.png",
            "returnX": 27, "returnY": 22, "returnWidth": 120, "returnHeight": 37
        })
        readonly property var resolution: [res1280, res1024]
        readonly property var res: resolution[Locator.resolution]
    }

    Image {
        id: background
        anchors.fill: parent
        smooth: false
        visible: form.showBackground
        // Windows not showing their picture do not load it either.
        source: form.showBackground ? sizes.res.background : ""
    }

    ReturnButton {
        id: returnButton
        z: 1
        x: sizes.res.returnX
        y: sizes.res.returnY
        width: sizes.res.returnWidth
        height: sizes.res.returnHeight
        visible: form.dispReturnButton
    }
}
