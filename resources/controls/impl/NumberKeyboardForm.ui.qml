import QtQuick 2.12
import "qrc:/"

Grid {
    id: form

    readonly property var res1280: ({
        "width": 510, "height": 384, "fontSize": 36, "delete": "qrc:/image/controls/icon_delete.png", "deleteSize": 40
    })
    readonly property var res1024: ({
        "width": 396, "height": 320, "fontSize": 32, "delete": "qrc:/image/1024x600/controls/icon_delete.png",
        "deleteSize": 34
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias keys: keys
    readonly property real keyWidth: width / 3
    readonly property real keyHeight: height / 4

    width: res.width
    height: res.height
    columns: 3

    Repeater {
        id: keys
        model: ["7", "8", "9", "4", "5", "6", "1", "2", "3", "0", ".", "back"]
    }
}
