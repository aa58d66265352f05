import QtQuick 2.12
import "qrc:/"
import "qrc:/controls"

// The Ibis chassis at 1280x800: two rows of upright slots, 0 to 19 above
// and 20 to 40 below.
ChassisView {
    deviceModelId: ComMethods.mODELID_CTRLCARD_Ibis
    width: 1134
    height: 516
    slotCount: 41
    res_index: 0
    staticLabels: ["I-1", "I-2", "I-3", "I-4", "I-5", "I-6", "I-7", "I-8", "I-9", "I-10", "I-11", "I-12", "I-13", "I-14", "I-15", "I-16", "I-17", "I-18", "I-19", "I-20", "O-21", "I-22", "O-23", "I-24", "O-25", "I-26", "O-27", "I-28", "O-29", "I-30", "O-31", "I-32", "O-33", "I-34", "O-35", "I-36", "O-37", "I-38", "O-39", "I-40", "MVR"]
    slotPositions: {
        var p = []
        for (var i = 0; i < 41; ++i)
            p.push(i < 20 ? [i * 54, 0] : [(i - 20) * 54, 270])
        return p
    }
    labelPositions: {
        var p = []
        for (var i = 0; i < 41; ++i)
            p.push(i < 20 ? [i * 54, -21] : [(i - 20) * 54, 248])
        return p
    }
    labelWidth: 54
    labelHeight: 20
    labelFontSize: 14
    strip.y: 524
}
