import QtQuick 2.12
import "qrc:/controls"
import "qrc:/"

Rectangle {
    id: form

    property int res_index: 0
    readonly property var res1280: ({
        "width": 1280, "height": 800, "background": "qrc:/image/main_page/main_background.png",
        "returnX": 33, "returnY": 32, "returnWidth": 120, "returnHeight": 51
    })
    readonly property var res1024: ({
        "width": 1024, "height": 600, "background": "qrc:/image/1024x600/common/bgImg.png",
        "returnX": 27, "returnY": 22, "returnWidth": 120, "returnHeight": 37
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[res_index]

    property bool dispReturnButton: true
    property bool showBackground: true
    property alias winName: returnButton.text
    property alias background: background
    property alias returnButton: returnButton

    width: res.width
    height: res.height
    visible: false
    color: Theme.bg

    Image {
        id: background
        anchors.fill: parent
        smooth: false
        visible: form.showBackground
    }

    ReturnButton {
        id: returnButton
        z: 1
        x: form.res.returnX
        y: form.res.returnY
        width: form.res.returnWidth
        height: form.res.returnHeight
        visible: form.dispReturnButton
    }
}
