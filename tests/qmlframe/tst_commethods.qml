import QtQuick 2.12
import QtTest 1.2
import SettingsModels 1.0
import "qrc:/"

GuardedTestCase {
    name: "ComMethods"
    width: 1280
    height: 800
    when: windowShown

    property DeviceDetailModel detail: testModels.create("DeviceDetailModel")

    function initTestCase() {
        ComMethods.deviceDetailModel = detail
    }

    // Controller ids of the Kite, Wren, Lark and Ibis columns for one series group.
    readonly property var standard: [0x750A, 0x750B, 0x750D, 0x750E]
    readonly property var customised: [0x7525, 0x7524, 0x7523, 0x752D]
    readonly property var otherLine: [0x751C, 0x7522, 0x7521, 0x751D]

    function test_seriesGroup_data() {
        var rows = [
            { tag: "no modelId", json: {}, group: 0, ids: standard, base: 0x7B00 },
            { tag: "modelId not a number", json: { modelId: "0x7525" }, group: 0, ids: standard, base: 0x7B00 },
            { tag: "unknown modelId", json: { modelId: 0x1234 }, group: 0, ids: standard, base: 0x7B00 }
        ]
        var table = [
            ["T 2U", 0x750D, 0], ["T 5U", 0x750B, 0], ["T 9U", 0x750A, 0], ["T 15U", 0x750E, 0],
            ["T 15U PRO", 0x7510, 0],
            ["C 2U", 0x7523, 1], ["C 5U", 0x7524, 1], ["C 9U", 0x7525, 1], ["C 15U and 15U PRO", 0x752D, 1],
            ["C 20U", 0x752E, 1],
            ["V 2U", 0x7521, 3], ["V 5U", 0x7522, 3], ["V 9U", 0x751C, 3], ["V 15U and 15U PRO", 0x751D, 3]
        ]
        for (var i = 0; i < table.length; ++i) {
            var group = table[i][2]
            rows.push({ tag: table[i][0], json: { modelId: table[i][1] }, group: group,
                        ids: group === 1 ? customised : group === 0 ? standard : otherLine,
                        base: group === 1 ? 0x9000 : 0x7B00 })
        }
        return rows
    }

    function test_seriesGroup(data) {
        testModels.poll(detail, data.json)
        compare(ComMethods.getSeriesDeviceType(), data.group)
        compare(ComMethods.mODELID_CTRLCARD_Kite, data.ids[0])
        compare(ComMethods.mODELID_CTRLCARD_Wren, data.ids[1])
        compare(ComMethods.mODELID_CTRLCARD_Lark, data.ids[2])
        compare(ComMethods.mODELID_CTRLCARD_Ibis, data.ids[3])
        compare(ComMethods.mODELID_CTRLCARD_IbisPRO, 0x7510)
        compare(ComMethods.mODELID_F, data.base)
        compare(ComMethods.mODELID_INPUT_HDMI2P0, data.base + 0x03)
        compare(ComMethods.mODELID_MVR, data.base + 0x47)
        compare(ComMethods.mODELID_BACKBOARD_15U_PRO, data.base + 0x86)
        compare(ComMethods.mODELID_INPUT_MAX, 0x9100)
    }

    function test_withoutTheModel() {
        ComMethods.deviceDetailModel = null
        compare(ComMethods.getSeriesDeviceType(), 0)
        compare(ComMethods.mODELID_CTRLCARD_Kite, 0x750A)
        ComMethods.deviceDetailModel = detail
    }
}
