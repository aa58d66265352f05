import QtQuick 2.12
import "qrc:/"

// The Kite chassis: one row of 21 upright slots.
ChassisView {
    readonly property var res1280: ({
        "width": 1134, "height": 389, "pitch": 54, "labelY": -26,
        "labelWidth": 54, "labelHeight": 22, "labelFontSize": 16, "stripY": 403,
        "slot": {
            "tileW": 54, "tileH": 389, "titleX": 1, "titleY": 1, "titleW": 52, "titleH": 30,
            "listX": 1, "listY": 31, "listW": 52, "listH": 357,
            "copy1": [38, 76], "copy2": [38, 254], "copy3": [38, 123], "mode1": [3, 74], "mode2": [37, 165],
            "senderY": 0, "senderW": 108, "senderH": 389, "senderTitleW": 106, "senderTitleH": 30,
            "senderPortsX": 3, "senderPortsY": 33, "senderPortsW": 102, "senderPortsH": 352,
            "cards": "qrc:/image/device_page/card/", "titles": "qrc:/image/ndi&ipc/"
        }
    })
    readonly property var res1024: ({
        "width": 924, "height": 318, "pitch": 44, "labelY": -22,
        "labelWidth": 44, "labelHeight": 20, "labelFontSize": 13, "stripY": 328,
        "slot": {
            "tileW": 44, "tileH": 318, "titleX": 1, "titleY": 1, "titleW": 42, "titleH": 28,
            "listX": 1, "listY": 29, "listW": 42, "listH": 288,
            "copy1": [29, 62], "copy2": [29, 207], "copy3": [29, 100], "mode1": [2, 60], "mode2": [28, 134],
            "senderY": 0, "senderW": 88, "senderH": 318, "senderTitleW": 86, "senderTitleH": 28,
            "senderPortsX": 2, "senderPortsY": 31, "senderPortsW": 84, "senderPortsH": 285,
            "cards": "qrc:/image/1024x600/device_page/card/", "titles": "qrc:/image/1024x600/ndi&ipc/"
        }
    })
    readonly property var resolution: [res1280, res1024]
    geometry: resolution[Locator.resolution]

    slotCount: 21
    staticLabels: ["I-1", "I-2", "I-3", "I-4", "I-5", "I-6", "I-7", "I-8", "I-9", "I-10", "O-11", "I-12", "O-13", "I-14", "O-15", "I-16", "O-17", "I-18", "O-19", "I-20", "MVR"]
    slotPositions: {
        var p = []
        for (var i = 0; i < slotCount; ++i)
            p.push([i * geometry.pitch, 0])
        return p
    }
    labelPositions: {
        var p = []
        for (var i = 0; i < slotCount; ++i)
            p.push([i * geometry.pitch, geometry.labelY])
        return p
    }
}
