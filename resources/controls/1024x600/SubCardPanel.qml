import QtQuick 2.12
import "qrc:/"
import "qrc:/controls"

// The Kite chassis at 1024x600: one row of 21 upright slots.
ChassisView {
    deviceModelId: ComMethods.mODELID_CTRLCARD_Kite
    width: 924
    height: 318
    slotCount: 21
    res_index: 1
    staticLabels: ["I-1", "I-2", "I-3", "I-4", "I-5", "I-6", "I-7", "I-8", "I-9", "I-10", "O-11", "I-12", "O-13", "I-14", "O-15", "I-16", "O-17", "I-18", "O-19", "I-20", "MVR"]
    slotPositions: {
        var p = []
        for (var i = 0; i < 21; ++i)
            p.push([i * 44, 0])
        return p
    }
    labelPositions: {
        var p = []
        for (var i = 0; i < 21; ++i)
            p.push([i * 44, -22])
        return p
    }
    labelWidth: 44
    labelHeight: 20
    labelFontSize: 13
    strip.y: 328
}
