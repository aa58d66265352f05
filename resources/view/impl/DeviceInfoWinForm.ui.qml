import QtQuick 2.12
import DeviceStatus 1.0
import "qrc:/view/base"
import "qrc:/controls"
import "qrc:/"

// The device view: serial number, the wrong-position warning, the chassis
// (loaded per device model) and the status row. Positions per chassis
// family and panel size. Where the warning shares its row with the serial
// number, its width keeps it clear of the number and the text shrinks to fit.
BaseView {
    id: form

    readonly property var res1280: ({
        "kite": { "snX": 74, "snY": 135, "chassisX": 73, "chassisY": 222, "rowX": 142, "rowBottom": 50,
                  "rowSpacing": 356, "rowFont": 24, "warnY": 105, "warnWidth": 820,
                  "chassis": "SubCardPanel.qml" },
        "wren": { "snX": 101.5, "snY": 143, "chassisX": 126, "chassisY": 211, "rowX": 141, "rowBottom": 58,
                  "rowSpacing": 356, "rowFont": 24, "warnY": 105, "warnWidth": 820,
                  "chassis": "SubCardPanelWren.qml" },
        "ibis": { "snX": 74, "snY": 104, "chassisX": 73, "chassisY": 167, "rowX": 142, "rowBottom": 9,
                  "rowSpacing": 356, "rowFont": 24, "warnY": 105, "warnWidth": 690,
                  "chassis": "SubCardPanelIbis.qml" }
    })
    // At 1024x600 the warning sits higher than at 1280x800 (105 px there):
    // the chassis starts 115 to 143 px from the top and the slot labels above
    // it 98 (Ibis) and 121 (Kite) px from the top, so a 24 px line at 105
    // would cover the labels (Kite, Ibis) or the first Wren slots. 76 and 72
    // keep the line between the serial number's row and the labels.
    readonly property var res1024: ({
        "kite": { "snX": 27, "snY": 74, "chassisX": 50, "chassisY": 143, "rowX": 69, "rowBottom": 25,
                  "rowSpacing": 317, "rowFont": 21, "warnY": 76, "warnWidth": 520,
                  "chassis": "SubCardPanel.qml" },
        "wren": { "snX": 27, "snY": 74, "chassisX": 63, "chassisY": 121, "rowX": 69, "rowBottom": 25,
                  "rowSpacing": 317, "rowFont": 21, "warnY": 76, "warnWidth": 520,
                  "chassis": "SubCardPanelWren.qml" },
        "ibis": { "snX": 27, "snY": 70, "chassisX": 71, "chassisY": 115, "rowX": 104, "rowBottom": 10,
                  "rowSpacing": 300, "rowFont": 16, "warnY": 72, "warnWidth": 520,
                  "chassis": "SubCardPanelIbis.qml" }
    })
    readonly property var resolution: [res1280, res1024]
    // The chassis drawn (Chassis.U9, U5 or U15), which picks its row.
    property int chassisKind: Chassis.U9
    readonly property var res: resolution[Locator.resolution]
    readonly property var geo: chassisKind === Chassis.U5 ? res.wren : chassisKind === Chassis.U15 ? res.ibis : res.kite

    property alias serialNumber: serialNumber
    property alias chassis: chassis
    property alias statusRow: statusRow
    property alias wrongPosition: wrongPosition

    Text {
        id: serialNumber
        x: form.geo.snX
        y: form.geo.snY
        color: Theme.caption
        font.family: "Arial"
        font.pixelSize: 24
    }

    Text {
        id: wrongPosition
        width: form.geo.warnWidth
        x: form.width / 2 + 50 - width / 2
        y: form.geo.warnY
        horizontalAlignment: Text.AlignHCenter
        color: Theme.wrongPosition
        font.pixelSize: 24
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
    }

    Loader {
        id: chassis
        x: form.geo.chassisX
        y: form.geo.chassisY
    }

    DeviceStatusRow {
        id: statusRow
        x: form.geo.rowX
        y: form.height - form.geo.rowBottom - height
        itemSpacing: form.geo.rowSpacing
        fontSize: form.geo.rowFont
    }
}
