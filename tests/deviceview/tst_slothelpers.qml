import QtQuick 2.12
import "qrc:/"
import "../qmlframe"

// The device view's slot helpers: normalisation, wrong-position judgement,
// labels and colours, over the standard-series card ids.
GuardedTestCase {
    name: "SlotHelpers"

    readonly property int kite: 0x750A
    readonly property int wren: 0x750B
    readonly property int ibis: 0x750E
    readonly property int ibisPro: 0x7510
    readonly property int lark: 0x750D

    function intf(id, type, signal) {
        return { interfaceId: id, interfaceType: type, iSignal: signal === undefined ? 1 : signal, functionType: 0, isUsed: 1 }
    }

    // Each position as "type#reported id", or "-type" for a hidden placeholder.
    function layout(slot) {
        return slot.interfaces.map(function(i) {
            return i.hide === 1 ? "-" + i.interfaceType : i.interfaceType + "#" + i.interfaceId
        }).join(",")
    }

    function test_normalise_data() {
        return [
            { tag: "audio card: six positions whatever it reports", card: 0x7B0C,
              reported: [intf(0, 20), intf(1, 20), intf(7, 6)], expected: "20#0,20#1,-13,-13,20#4,20#5" },
            { tag: "2xHDMI+2xDP audio, four reported", card: 0x7B0F,
              reported: [intf(0, 6), intf(1, 8), intf(2, 6), intf(3, 8)], expected: "6#0,8#1,6#2,8#3" },
            { tag: "2xHDMI+2xDP audio, two HDMI", card: 0x7B0F,
              reported: [intf(0, 6), intf(1, 6)], expected: "6#0,-6,6#1,-6" },
            { tag: "2xHDMI+2xDP audio, HDMI then DP", card: 0x7B0F,
              reported: [intf(0, 6), intf(1, 8)], expected: "6#0,8#1,-6,-6" },
            { tag: "2xHDMI+2xDP audio, two DP", card: 0x7B0F,
              reported: [intf(0, 8), intf(1, 8)], expected: "-6,8#0,-6,8#1" },
            { tag: "2xHDMI+2xDP audio, one HDMI", card: 0x7B0F,
              reported: [intf(1, 6)], expected: "6#1,-6,-6,-6" },
            { tag: "2xHDMI+2xDP audio, one DP", card: 0x7B0F,
              reported: [intf(0, 8)], expected: "-6,8#0,-6,-6" },
            { tag: "2xHDMI+2xDP audio, three reported", card: 0x7B0F,
              reported: [intf(0, 6), intf(1, 8), intf(2, 6)], expected: "6#0,8#1,6#2,-6" },
            { tag: "dual 4K DP, lone DP with id 1", card: 0x7B07,
              reported: [intf(1, 8)], expected: "-6,-6,-6,8#1" },
            { tag: "dual 4K HDMI+DP", card: 0x7B08,
              reported: [intf(0, 6), intf(1, 8)], expected: "6#0,-6,-6,8#1" },
            { tag: "dual 4K DP id 0 and HDMI id 1", card: 0x7B08,
              reported: [intf(0, 8), intf(1, 6)], expected: "-6,8#0,6#1,-6" },
            { tag: "2xHDMI+2xDP with one interface is dual 4K", card: 0x7B09,
              reported: [intf(1, 6)], expected: "-6,-6,6#1,-6" },
            { tag: "2xHDMI+2xDP with several keeps them", card: 0x7B09,
              reported: [intf(0, 6), intf(1, 8), intf(2, 6)], expected: "6#0,8#1,6#2" },
            { tag: "ST 2110: fibres 0 and 2 only", card: 0x7B11,
              reported: [intf(0, 27), intf(1, 27), intf(2, 27), intf(3, 6)], expected: "27#0,-27,27#2,-27" },
            { tag: "NDI: first position only", card: 0x7B0B,
              reported: [intf(0, 28), intf(1, 28)], expected: "28#0,-28,-28,-28" },
            { tag: "NDI with nothing reported", card: 0x7B0B, reported: undefined, expected: "-28,-28,-28,-28" },
            { tag: "ordinary card kept", card: 0x7B01,
              reported: [intf(0, 9), intf(1, 9)], expected: "9#0,9#1" },
            { tag: "unknown card kept", card: 0x7B43, reported: [intf(0, 99)], expected: "99#0" },
            { tag: "ordinary card without interfaces", card: 0x7B01, reported: undefined, expected: "" },
            { tag: "junk entries dropped", card: 0x7B01, reported: [null, 3, intf(0, 9)], expected: "9#0" }
        ]
    }

    function test_normalise(data) {
        var slot = { slotId: 1, modelId: data.card, cardType: 1, status: 1 }
        if (data.reported !== undefined)
            slot.interfaces = data.reported
        var list = [{ slotId: 0 }, slot]
        var before = JSON.stringify(list)
        var result = ComMethods.getSlotViewModel(kite, list, 1)
        compare(layout(result), data.expected)
        result.interfaces.forEach(function(i) { i.iSignal = 42 })
        result.status = 9
        compare(JSON.stringify(list), before, "the document is left as it was")
    }

    function test_placeholder_fields() {
        var result = ComMethods.getSlotViewModel(kite, [{ slotId: 0, modelId: 0x7B07, interfaces: [] }], 0)
        compare(result.interfaces[2], { interfaceId: 2, interfaceType: 6, isUsed: 0, functionType: 255, iSignal: 0, hide: 1 })
        var audio = ComMethods.getSlotViewModel(kite, [{ slotId: 0, modelId: 0x7B0C, interfaces: [intf(0, 20, 1)] }], 0)
        compare(audio.interfaces[0], { interfaceId: 0, interfaceType: 20, isUsed: 0, functionType: 0, iSignal: 0, hide: 0 })
    }

    function test_normalise_missing_slot_data() {
        return [
            { tag: "beyond the list", list: [{ slotId: 0 }], id: 3 },
            { tag: "list not an array", list: { slotId: 0 }, id: 0 },
            { tag: "entry not an object", list: ["x"], id: 0 },
            { tag: "entry null", list: [null], id: 0 }
        ]
    }

    function test_normalise_missing_slot(data) {
        compare(ComMethods.getSlotViewModel(kite, data.list, data.id), ComMethods.neutralSlot(data.id))
    }

    function dual4k(slotId, status, count) {
        var interfaces = []
        for (var i = 0; i < count; ++i)
            interfaces.push(intf(i, i === 0 ? 6 : 8))
        return { slotId: slotId, modelId: 0x7B08, status: status, interfaces: interfaces }
    }

    // The rule itself is DeviceStatus's and tested there; this is the
    // screens' entry to it, which takes whatever a binding hands over.
    function test_wrong_position() {
        verify(ComMethods.getWrongPosInfo(ibis, [dual4k(9, 3, 2)]))
        verify(!ComMethods.getWrongPosInfo(ibis, [dual4k(7, 3, 2)]))
        verify(!ComMethods.getWrongPosInfo(kite, undefined), "no slot list")
        verify(!ComMethods.getWrongPosInfo(kite, { 0: dual4k(0, 3, 2) }), "slot list not an array")
        verify(!ComMethods.getWrongPosInfo(undefined, [dual4k(0, 3, 2)]), "no controller id")
    }

    function test_labels_data() {
        return [
            { tag: "Ibis odd 9", model: { modelId: ibis }, slot: 8, expected: "I-9" },
            { tag: "Ibis odd 19", model: { modelId: ibis }, slot: 18, expected: "I-19" },
            { tag: "Ibis even 10", model: { modelId: ibis }, slot: 9, expected: "" },
            { tag: "Ibis 7", model: { modelId: ibis }, slot: 6, expected: "" },
            { tag: "Ibis 21", model: { modelId: ibis }, slot: 20, expected: "" },
            { tag: "Ibis PRO odd 11", model: { modelId: ibisPro }, slot: 10, expected: "I/O11" },
            { tag: "Ibis PRO even 12", model: { modelId: ibisPro }, slot: 11, expected: "" },
            { tag: "Kite type 3, 11", model: { modelId: kite, deviceType: 3 }, slot: 10, expected: "I/O11" },
            { tag: "Kite type 3, 15", model: { modelId: kite, deviceType: 3 }, slot: 14, expected: "I/O15" },
            { tag: "Kite type 3, 16", model: { modelId: kite, deviceType: 3 }, slot: 15, expected: "O-16" },
            { tag: "Kite type 3, 20", model: { modelId: kite, deviceType: 3 }, slot: 19, expected: "O-20" },
            { tag: "Kite type 3, 10", model: { modelId: kite, deviceType: 3 }, slot: 9, expected: "" },
            { tag: "Kite type 3, MVR", model: { modelId: kite, deviceType: 3 }, slot: 20, expected: "" },
            { tag: "Kite type 4, 13", model: { modelId: kite, deviceType: 4 }, slot: 12, expected: "O-13" },
            { tag: "Kite type 4, 14", model: { modelId: kite, deviceType: 4 }, slot: 13, expected: "I-14" },
            { tag: "Kite type 0", model: { modelId: kite, deviceType: 0 }, slot: 12, expected: "" },
            { tag: "Wren", model: { modelId: wren, deviceType: 3 }, slot: 10, expected: "" },
            { tag: "no document", model: null, slot: 10, expected: "" }
        ]
    }

    function test_labels(data) {
        compare(ComMethods.getText(data.model, data.slot), data.expected)
    }

    function test_colours_data() {
        return [
            { tag: "plain", slot: { status: 1 }, list: "transparent", sender: "#464852" },
            { tag: "error", slot: { status: 2 }, list: "#4bff3333", sender: "#464852" },
            { tag: "position 3", slot: { status: 3 }, list: "#613F20", sender: "#464852" },
            { tag: "position 4", slot: { status: 4, workStatus: 1 }, list: "#613F20", sender: "#613F20" },
            { tag: "fault", slot: { status: 5, workStatus: 1 }, list: "#7e4148", sender: "#613F20" },
            { tag: "busy", slot: { status: 0, workStatus: 1 }, list: "#613F20", sender: "#613F20" },
            { tag: "unknown state, busy", slot: { status: 8, workStatus: 1 }, list: "#613F20", sender: "#613F20" },
            { tag: "unknown state", slot: { status: 8 }, list: "transparent", sender: "#464852" },
            { tag: "state as text", slot: { status: "2", workStatus: "1" }, list: "transparent", sender: "#464852" },
            { tag: "no slot", slot: undefined, list: "transparent", sender: "#464852" }
        ]
    }

    // The helpers give theme colours; a colour compares by value, whatever its spelling.
    function test_colours(data) {
        var list = ComMethods.getVisColor(data.slot)
        var sender = ComMethods.getSlotWorkStatusColor(data.slot)
        verify(Qt.colorEqual(list, data.list), "list " + list)
        verify(Qt.colorEqual(sender, data.sender), "sender " + sender)
    }
}
