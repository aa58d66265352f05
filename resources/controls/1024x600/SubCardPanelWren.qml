import QtQuick 2.12
import "qrc:/"
import "qrc:/controls"

// The Wren chassis at 1024x600: two columns of lying slots, 0 to 9 on the
// left; on the right slots 10 to 13 at positions 1, 3, 5 and 6 of seven.
ChassisView {
    deviceModelId: ComMethods.mODELID_CTRLCARD_Wren
    width: 932
    height: 400
    slotCount: 14
    res_index: 1
    staticLabels: ["I-1", "I-2", "I-3", "I-4", "I-5", "I-6", "I-7", "I-8", "I-9", "I-10", "O-11", "O-12", "O-13", "MVR"]
    slotPositions: {
        var p = []
        for (var i = 0; i < 14; ++i)
            p.push(i < 10 ? [0, i * 40] : [490, [1, 3, 5, 6][i - 10] * 40])
        return p
    }
    labelPositions: {
        var p = []
        for (var i = 0; i < 14; ++i)
            p.push(i < 10 ? [-46, i * 40] : [444, [1, 3, 5, 6][i - 10] * 40])
        return p
    }
    labelWidth: 44
    labelHeight: 40
    labelFontSize: 13
    // The control card's connectors fill the right column below its slots.
    strip.x: 490
    strip.y: 292
    strip.width: 442
}
