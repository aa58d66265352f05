import QtQuick 2.12
import "qrc:/"

// The Ibis chassis: two rows of upright slots, 0 to 19 above and 20 to 40
// below.
ChassisView {
    readonly property var res1280: ({
        "width": 1134, "height": 516, "pitch": 54, "lowerRowY": 270, "labelY": -21, "lowerLabelY": 248,
        "labelWidth": 54, "labelHeight": 20, "labelFontSize": 14, "stripY": 524,
        "slot": {
            "tileW": 54, "tileH": 246, "titleX": 1, "titleY": 1, "titleW": 52, "titleH": 18,
            "listX": 1, "listY": 19, "listW": 52, "listH": 226,
            "copy1": [40, 48], "copy2": [40, 161], "copy3": [40, 78], "mode1": [3, 47], "mode2": [39, 104],
            "senderY": 0, "senderW": 108, "senderH": 246, "senderTitleW": 106, "senderTitleH": 18,
            "senderPortsX": 3, "senderPortsY": 21, "senderPortsW": 102, "senderPortsH": 223,
            "cards": "qrc:/image/device_page/card/", "titles": "qrc:/image/ndi&ipc/"
        }
    })
    readonly property var res1024: ({
        "width": 882, "height": 392, "pitch": 42, "lowerRowY": 205, "labelY": -17, "lowerLabelY": 188,
        "labelWidth": 42, "labelHeight": 16, "labelFontSize": 12, "stripY": 398,
        "slot": {
            "tileW": 42, "tileH": 187, "titleX": 1, "titleY": 1, "titleW": 40, "titleH": 17,
            "listX": 1, "listY": 18, "listW": 40, "listH": 168,
            "copy1": [31, 36], "copy2": [31, 120], "copy3": [31, 58], "mode1": [2, 35], "mode2": [30, 78],
            "senderY": 0, "senderW": 84, "senderH": 187, "senderTitleW": 82, "senderTitleH": 17,
            "senderPortsX": 2, "senderPortsY": 20, "senderPortsW": 80, "senderPortsH": 165,
            "cards": "qrc:/image/1024x600/device_page/card/", "titles": "qrc:/image/1024x600/ndi&ipc/"
        }
    })
    readonly property var resolution: [res1280, res1024]
    geometry: resolution[Locator.resolution]

    slotCount: 41
    staticLabels: ["I-1", "I-2", "I-3", "I-4", "I-5", "I-6", "I-7", "I-8", "I-9", "I-10", "I-11", "I-12", "I-13", "I-14", "I-15", "I-16", "I-17", "I-18", "I-19", "I-20", "O-21", "I-22", "O-23", "I-24", "O-25", "I-26", "O-27", "I-28", "O-29", "I-30", "O-31", "I-32", "O-33", "I-34", "O-35", "I-36", "O-37", "I-38", "O-39", "I-40", "MVR"]
    slotPositions: {
        var p = []
        for (var i = 0; i < slotCount; ++i)
            p.push(i < 20 ? [i * geometry.pitch, 0] : [(i - 20) * geometry.pitch, geometry.lowerRowY])
        return p
    }
    labelPositions: {
        var p = []
        for (var i = 0; i < slotCount; ++i)
            p.push(i < 20 ? [i * geometry.pitch, geometry.labelY] : [(i - 20) * geometry.pitch, geometry.lowerLabelY])
        return p
    }
}
