import QtQuick 2.12
import DeviceStatus 1.0
import "qrc:/"
import "../qmlframe"
import "../../tools/gallery/states/devview/documents.js" as Documents

// The chassis components and the device window over whole status documents:
// only changed slots are redrawn, labels follow the control card, bad input
// draws the neutral picture without a QML complaint.
GuardedTestCase {
    name: "Chassis"

    function copy(value) {
        return JSON.parse(JSON.stringify(value))
    }

    Component {
        id: statusSlots
        StatusSlotModel {}
    }

    // The chassis in `file` drawing `doc`; its status document is the
    // chassis' `slots`. The size is chosen as the panel chooses it, and the
    // file taken from that size's folder.
    function chassis(file, doc) {
        Locator.resolution = file.indexOf("1024x600/") === 0 ? 1 : 0
        var component = Qt.createComponent("qrc:/controls/" + file)
        compare(component.status, Component.Ready, component.errorString())
        var slots = createTemporaryObject(statusSlots, this)
        var view = createTemporaryObject(component, this, { slots: slots })
        slots.count = view.slotCount
        slots.chassis = file.indexOf("Wren") >= 0 ? Chassis.U5 : file.indexOf("Ibis") >= 0 ? Chassis.U15 : Chassis.U9
        slots.setDocument(doc)
        return view
    }

    function find(item, name) {
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = find(item.children[i], name)
            if (found !== null)
                return found
        }
        return null
    }

    // Counts, per slot view, how often its slot object was replaced.
    function watch(view, count) {
        var counts = []
        for (var i = 0; i < count; ++i) {
            counts.push(0)
            find(view, "slot" + i).slotModelChanged.connect(function(slot) {
                return function() { ++counts[slot] }
            }(i))
        }
        return counts
    }

    function redrawn(counts) {
        var slots = []
        for (var i = 0; i < counts.length; ++i) {
            if (counts[i] > 0)
                slots.push(i)
            counts[i] = 0
        }
        return slots
    }

    function test_an_update_redraws_only_changed_slots() {
        var doc = Documents.ibis
        var view = chassis("1280x800/SubCardPanelIbis.qml", copy(doc))
        var watched = watch(view, 41)

        view.slots.setDocument(copy(doc))
        compare(redrawn(watched), [], "nothing changed")

        var next = copy(doc)
        next.slotList[12].status = 5
        next.temp = 1
        view.slots.setDocument(next)
        compare(redrawn(watched), [12])
        compare(find(view, "slot12").listBackground.color, "#7e4148")

        next = copy(next)
        next.slotList[25].linkstatus.link0 = 1
        next.slotList[3].interfaces[0].iSignal = 0
        view.slots.setDocument(next)
        compare(redrawn(watched), [3, 25])

        next = copy(next)
        next.slotList.forEach(function(slot) { slot.workStatus += 10 })
        view.slots.setDocument(next)
        compare(redrawn(watched).length, 41)
    }

    function test_labels_follow_the_control_card_data() {
        return [
            { tag: "Kite type 3", file: "1280x800/SubCardPanel.qml", ctrl: 0x750A, type: 3,
              labels: { 0: "I-1", 10: "I/O11", 14: "I/O15", 15: "O-16", 19: "O-20", 20: "MVR" } },
            { tag: "Kite type 0", file: "1024x600/SubCardPanel.qml", ctrl: 0x750A, type: 0,
              labels: { 10: "O-11", 11: "I-12", 20: "MVR" } },
            { tag: "Ibis PRO", file: "1280x800/SubCardPanelIbis.qml", ctrl: 0x7510, type: 0,
              labels: { 7: "I-8", 8: "I/O9", 9: "I-10", 18: "I/O19", 19: "I-20", 20: "O-21", 21: "I-22", 40: "MVR" } },
            { tag: "Wren", file: "1024x600/SubCardPanelWren.qml", ctrl: 0x750B, type: 3,
              labels: { 9: "I-10", 10: "O-11", 13: "MVR" } }
        ]
    }

    function test_labels_follow_the_control_card(data) {
        var view = chassis(data.file, { modelId: data.ctrl, deviceType: data.type, slotList: [] })
        for (var slot in data.labels)
            compare(find(view, "label" + slot).text, data.labels[slot], "slot " + slot)
    }

    // Each panel size's chassis file draws its own size's slots.
    function test_each_size_draws_its_own_tiles_data() {
        return [
            { tag: "Kite 1280x800", file: "1280x800/SubCardPanel.qml", pitch: [54, 0], tile: [54, 389] },
            { tag: "Kite 1024x600", file: "1024x600/SubCardPanel.qml", pitch: [44, 0], tile: [44, 318] },
            { tag: "Wren 1280x800", file: "1280x800/SubCardPanelWren.qml", pitch: [0, 46], tile: [506, 46] },
            { tag: "Wren 1024x600", file: "1024x600/SubCardPanelWren.qml", pitch: [0, 40], tile: [442, 40] },
            { tag: "Ibis 1280x800", file: "1280x800/SubCardPanelIbis.qml", pitch: [54, 0], tile: [54, 246] },
            { tag: "Ibis 1024x600", file: "1024x600/SubCardPanelIbis.qml", pitch: [42, 0], tile: [42, 187] }
        ]
    }

    function test_each_size_draws_its_own_tiles(data) {
        var view = chassis(data.file, { modelId: 0, slotList: [] })
        var first = find(view, "slot0"), second = find(view, "slot1")
        compare([second.x - first.x, second.y - first.y], data.pitch)
        compare([first.tile.width, first.tile.height], data.tile)
    }

    function test_bad_documents_draw_neutral_data() {
        var longList = []
        for (var i = 0; i < 60; ++i)
            longList.push({ slotId: i, modelId: 0x7B01, cardType: 1, status: 1, interfaces: [{ interfaceId: 0, interfaceType: 9, iSignal: 1 }] })
        return [
            { tag: "longer slot list", doc: { modelId: 0x750A, slotList: longList } },
            { tag: "shorter slot list", doc: { modelId: 0x750A, slotList: longList.slice(0, 3) } },
            { tag: "no slot list", doc: { modelId: 0x750A } },
            { tag: "slot list not an array", doc: { modelId: 0x750A, slotList: "x" } },
            { tag: "junk values", doc: { modelId: "x", deviceType: "y", status: "z", temp: "1", fanList: "n", genlock: 4,
                                         usbStatus: [null, 3], powerList: {},
                                         slotList: [null, 7, "s", { slotId: "a", modelId: "b", cardType: "c", status: "d",
                                                                    workStatus: [], interfaces: "e", functions: 3,
                                                                    linkstatus: [], lightstatus: 2, senderInterfaceStatus: {} },
                                                    { slotId: 4, modelId: 0x7B46, cardType: 2, status: 1, linkstatus: { link0: "1", link1: null },
                                                      interfaces: [null, { interfaceType: "13", iSignal: {} }] },
                                                    { slotId: 5, modelId: 0x7B01, cardType: 1, status: 1,
                                                      interfaces: [{ interfaceId: 0, interfaceType: 77, iSignal: 1 },
                                                                   { interfaceId: 1, interfaceType: 9, iSignal: 9, functionType: "x" }] }] } }
        ]
    }

    function test_bad_documents_draw_neutral(data) {
        var files = ["1280x800/SubCardPanel.qml", "1280x800/SubCardPanelWren.qml", "1024x600/SubCardPanelIbis.qml"]
        for (var f = 0; f < files.length; ++f) {
            var view = chassis(files[f], data.doc)
            verify(find(view, "slot2") !== null)
        }
    }

    function test_unknown_connectors_draw_nothing() {
        var view = chassis("1280x800/SubCardPanel.qml", { modelId: 0x750A, slotList: [
            { slotId: 0, modelId: 0x7B01, cardType: 1, status: 1,
              interfaces: [{ interfaceId: 0, interfaceType: 77, iSignal: 1 }, { interfaceId: 1, interfaceType: 9, iSignal: 1 }] }] })
        var list = find(view, "slot0").interfaceList
        compare(list.count, 2)
        var first = find(list, "connector0"), second = find(list, "connector1")
        verify(!first.picture.visible)
        compare(second.source, "qrc:/image/device_page/device_sdi_vertical_in.png")
    }

    // The control-card strip shows what the slot model judged of the
    // document's top level, with one supply per supply of the chassis.
    function test_strip_follows_the_document() {
        var view = chassis("1280x800/SubCardPanelIbis.qml", { modelId: 0x750E, genlock: { extSignal: 1 }, status: 1,
                                                              usbStatus: [{ usbId: 1, status: 1 }],
                                                              powerList: [{ powerId: 3, iSignal: 1 }] })
        var strip = view.strip
        function name(image) {
            var path = image.source.toString()
            return path.substring(path.lastIndexOf("/") + 1)
        }
        compare([name(strip.genlockIn), name(strip.genlockLoop), name(strip.ethernet), name(strip.usb1), name(strip.usb2)],
                ["genlock_in.png", "genlock_in.png", "ethernet_in.png", "usb_normal.png", "usb_in.png"])
        var powers = []
        for (var i = 0; i < strip.powers.children.length; ++i) {
            var row = strip.powers.children[i]
            if (row.children.length > 0)
                powers.push(name(row.children[0]))
        }
        compare(powers, ["power_normal.png", "power_normal.png", "power_normal.png", "power_in.png"])

        view.slots.setDocument({ modelId: 0x750E })
        compare([name(strip.genlockIn), name(strip.ethernet), name(strip.usb2)],
                ["genlock_normal.png", "ethernet_normal.png", "usb_normal.png"])
    }

    function dual4kAt(ctrl, slot) {
        var slots = []
        for (var i = 0; i <= slot; ++i)
            slots.push({ slotId: i, modelId: 0, cardType: 0, status: 0, interfaces: [] })
        slots[slot] = { slotId: slot, modelId: 0x7B08, cardType: 1, status: 3,
                        interfaces: [{ interfaceId: 0, interfaceType: 6, iSignal: 1 }, { interfaceId: 1, interfaceType: 8, iSignal: 1 }] }
        return { modelId: ctrl, temp: 1, volt: 0, fanList: [{ status: 0 }, { status: 2 }], slotList: slots }
    }

    function test_device_window_data() {
        return [
            { tag: "Ibis, slot 9", designation: "Ibis", doc: dual4kAt(0x750E, 8), chassis: "qrc:/controls/%1/SubCardPanelIbis.qml",
              warning: "当前槽位不支持该规格4K输入卡，请移至I-1至I-8槽位。" },
            { tag: "Ibis, slot 5", designation: "Ibis", doc: dual4kAt(0x750E, 4), chassis: "qrc:/controls/%1/SubCardPanelIbis.qml",
              warning: "" },
            { tag: "Kite, slot 3", designation: "Kite", doc: dual4kAt(0x750A, 2), chassis: "qrc:/controls/%1/SubCardPanel.qml",
              warning: "当前设备不支持该规格双4K输入卡。" },
            { tag: "Wren", designation: "Wren", doc: dual4kAt(0x750B, 12), chassis: "qrc:/controls/%1/SubCardPanelWren.qml",
              warning: "当前设备不支持该规格双4K输入卡。" },
            { tag: "designation outside the three", designation: "Lark", doc: dual4kAt(0x750D, 1), chassis: "",
              warning: "当前设备不支持该规格双4K输入卡。" }
        ]
    }

    function test_device_window(data) {
        var model = ModelManager.getModel("DeviceDetailModel")
        model.json = data.doc
        model.dataChanged()
        deviceDesignation.set(data.designation)
        var component = Qt.createComponent("qrc:/view/1280x800/DeviceInfoWin.qml")
        var win = createTemporaryObject(component, this, { visible: true })
        var folder = Locator.resolution === 1 ? "1024x600" : "1280x800"
        compare(win.chassis.source.toString(), data.chassis === "" ? "" : data.chassis.arg(folder))
        compare(win.wrongPosition.visible, data.warning !== "")
        if (data.warning !== "")
            compare(win.wrongPosition.text, data.warning)
        compare(win.statusRow.temperatureState.text, "异常")
        compare(win.statusRow.fanState.text, "异常")
        compare(win.statusRow.voltageState.text, "正常")
        if (data.chassis !== "") {
            compare(win.chassis.item.slots.listLength, data.doc.slotList.length)
            compare(win.chassis.item.slots.count, win.chassis.item.slotCount)
        }
        // The Return button's arrow is the frame's picture, which may not be
        // rendered on this branch yet; anything else the window prints fails.
        var others = qmlWarningGuard.takeMessages().filter(function(message) {
            return message.indexOf("icon_return.png") < 0
        })
        verify(others.length === 0, "QML printed:\n" + others.join("\n"))
    }

    // The serial number follows the version document as it arrives and changes.
    function test_serial_number_follows_the_version_document() {
        var versions = ModelManager.getModel("DeviceFirwareVersionModel")
        versions.json = {}
        versions.dataChanged()
        var win = createTemporaryObject(Qt.createComponent("qrc:/view/1280x800/DeviceInfoWin.qml"), this)
        compare(win.serialNumber.text, "SN:")
        versions.json = { mainControl: { sn: "T15-0042" } }
        versions.dataChanged()
        compare(win.serialNumber.text, "SN:T15-0042")
        versions.json = { mainControl: {} }
        versions.dataChanged()
        compare(win.serialNumber.text, "SN:")
    }
}
