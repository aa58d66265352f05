import QtQuick 2.12
import DeviceStatus 1.0
import "qrc:/"
import "../qmlframe"

// The device view's helpers under the names the screens use: each hands its
// arguments to the rules (tested in C++: tst_devicestatus, tst_slotdrawing)
// and gives their answer back, whatever a binding hands over.
GuardedTestCase {
    name: "SlotHelpers"

    readonly property int kite: 0x750A
    readonly property int ibis: 0x750E

    function test_slot_view_model() {
        var slot = { slotId: 1, modelId: 0x7B07, cardType: 1, interfaces: [{ interfaceId: 1, interfaceType: 8, iSignal: 1 }] }
        var list = [{ slotId: 0 }, slot]
        var before = JSON.stringify(list)
        var result = ComMethods.getSlotViewModel(kite, list, 1)
        compare(result.interfaces.map(function(i) { return i.hide === 1 ? "-" : i.interfaceType }), ["-", "-", "-", 8])
        compare(result.cardType, 1)
        result.interfaces[3].iSignal = 42
        compare(JSON.stringify(list), before, "the document is left as it was")
        compare(ComMethods.getSlotViewModel(kite, list, 5), StatusRules.neutralSlot(5), "beyond the list")
        compare(ComMethods.getSlotViewModel(kite, { slotId: 0 }, 0), StatusRules.neutralSlot(0), "list not an array")
        compare(ComMethods.getSlotViewModel(kite, ["x"], 0), StatusRules.neutralSlot(0), "entry not an object")
        compare(ComMethods.getSlotViewModel(kite, [null], 0), StatusRules.neutralSlot(0), "entry null")
        compare(StatusRules.neutralSlot(3).modelId, 0x7501)
    }

    function dual4k(slotId) {
        return { slotId: slotId, modelId: 0x7B08, status: 3,
                 interfaces: [{ interfaceId: 0, interfaceType: 6 }, { interfaceId: 1, interfaceType: 8 }] }
    }

    function test_wrong_position() {
        verify(ComMethods.getWrongPosInfo(ibis, [dual4k(9)]))
        verify(!ComMethods.getWrongPosInfo(ibis, [dual4k(7)]))
        verify(!ComMethods.getWrongPosInfo(kite, undefined), "no slot list")
        verify(!ComMethods.getWrongPosInfo(kite, { 0: dual4k(0) }), "slot list not an array")
        verify(!ComMethods.getWrongPosInfo(undefined, [dual4k(0)]), "no controller id")
    }

    function test_labels() {
        compare(ComMethods.getText({ modelId: kite, deviceType: 4 }, 12), "O-13")
        compare(ComMethods.getText({ modelId: ibis }, 8), "I-9")
        compare(ComMethods.getText(null, 10), "")
    }

    function test_colours() {
        verify(Qt.colorEqual(ComMethods.getVisColor({ status: 5 }), "#7e4148"))
        verify(Qt.colorEqual(ComMethods.getVisColor(undefined), "transparent"))
        verify(Qt.colorEqual(ComMethods.getSlotWorkStatusColor({ workStatus: 1 }), "#613F20"))
        verify(Qt.colorEqual(ComMethods.getSlotWorkStatusColor("x"), "#464852"))
    }
}
