import QtQuick 2.12
import "qrc:/"
import "qrc:/controls"

// The Wren chassis at 1280x800: two columns of lying slots, 0 to 9 on the
// left; on the right slots 10 to 13 at positions 1, 3, 5 and 6 of seven.
ChassisView {
    deviceModelId: ComMethods.mODELID_CTRLCARD_Wren
    width: 1068
    height: 460
    slotCount: 14
    res_index: 0
    staticLabels: ["I-1", "I-2", "I-3", "I-4", "I-5", "I-6", "I-7", "I-8", "I-9", "I-10", "O-11", "O-12", "O-13", "MVR"]
    slotPositions: {
        var p = []
        for (var i = 0; i < 14; ++i)
            p.push(i < 10 ? [0, i * 46] : [562, [1, 3, 5, 6][i - 10] * 46])
        return p
    }
    labelPositions: {
        var p = []
        for (var i = 0; i < 14; ++i)
            p.push(i < 10 ? [-54, i * 46] : [508, [1, 3, 5, 6][i - 10] * 46])
        return p
    }
    labelWidth: 50
    labelHeight: 46
    labelFontSize: 16
    // The control card's connectors fill the right column below its slots.
    strip.x: 562
    strip.y: 336
    strip.width: 506
}
