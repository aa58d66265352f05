import QtQuick 2.12
import "qrc:/"

// The Wren chassis: two columns of lying slots, 0 to 9 on the left; on the
// right slots 10 to 13 at positions 1, 3, 5 and 6 of seven, and the control
// card's connectors below them.
ChassisView {
    readonly property var res1280: ({
        "width": 1068, "height": 460, "pitch": 46, "rightX": 562, "labelX": -54, "rightLabelX": 508,
        "labelWidth": 50, "labelHeight": 46, "labelFontSize": 16, "stripY": 336,
        "slot": {
            "tileW": 506, "tileH": 46, "titleX": 1, "titleY": 1, "titleW": 44, "titleH": 44,
            "listX": 45, "listY": 1, "listW": 460, "listH": 44,
            "copy1": [152, 2], "copy2": [382, 2], "copy3": [267, 2], "mode1": [49, 2], "mode2": [280, 2],
            "senderY": -45, "senderW": 506, "senderH": 91, "senderTitleW": 44, "senderTitleH": 89,
            "senderPortsX": 47, "senderPortsY": 2, "senderPortsW": 456, "senderPortsH": 87,
            "cards": "qrc:/image/device_page/card/", "titles": "qrc:/image/ndi&ipc/"
        }
    })
    readonly property var res1024: ({
        "width": 932, "height": 400, "pitch": 40, "rightX": 490, "labelX": -46, "rightLabelX": 444,
        "labelWidth": 44, "labelHeight": 40, "labelFontSize": 13, "stripY": 292,
        "slot": {
            "tileW": 442, "tileH": 40, "titleX": 1, "titleY": 1, "titleW": 38, "titleH": 38,
            "listX": 39, "listY": 1, "listW": 402, "listH": 38,
            "copy1": [132, 2], "copy2": [333, 2], "copy3": [233, 2], "mode1": [42, 2], "mode2": [242, 2],
            "senderY": -40, "senderW": 442, "senderH": 80, "senderTitleW": 38, "senderTitleH": 78,
            "senderPortsX": 41, "senderPortsY": 2, "senderPortsW": 398, "senderPortsH": 76,
            "cards": "qrc:/image/1024x600/device_page/card/", "titles": "qrc:/image/1024x600/ndi&ipc/"
        }
    })
    readonly property var resolution: [res1280, res1024]
    geometry: resolution[Locator.resolution]
    // Position (in slot pitches) of slots 10 to 13 in the right column.
    readonly property var rightRows: [1, 3, 5, 6]

    slotCount: 14
    staticLabels: ["I-1", "I-2", "I-3", "I-4", "I-5", "I-6", "I-7", "I-8", "I-9", "I-10", "O-11", "O-12", "O-13", "MVR"]
    slotPositions: {
        var p = []
        for (var i = 0; i < slotCount; ++i)
            p.push(i < 10 ? [0, i * geometry.pitch] : [geometry.rightX, rightRows[i - 10] * geometry.pitch])
        return p
    }
    labelPositions: {
        var p = []
        for (var i = 0; i < slotCount; ++i)
            p.push(i < 10 ? [geometry.labelX, i * geometry.pitch] : [geometry.rightLabelX, rightRows[i - 10] * geometry.pitch])
        return p
    }
    strip.x: geometry.rightX
    strip.width: geometry.slot.tileW
}
