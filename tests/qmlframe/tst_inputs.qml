import QtQuick 2.12
import QtTest 1.2
import SettingsModels 1.0
import "qrc:/"
import "qrc:/controls"
import "qrc:/controls/floating"

GuardedTestCase {
    id: testCase
    name: "Inputs"
    width: 1280
    height: 800
    when: windowShown

    Column {
        NetAddrInput {
            id: addressField
        }

        NetAddrInput {
            id: otherAddressField
            addrKind: NetAddress.Gateway
        }

        NumberInput {
            id: numberField
        }

        CustomizingComboBox {
            id: combo
            models: ["115200", "57600", "38400"]
            name: "波特率："
            property int confirms: 0
            confirm: function() { confirms += 1 }
        }

        CustomizingComboBox {
            id: otherCombo
            models: ["8", "7"]
            name: "数据位："
            property int confirms: 0
            confirm: function() { confirms += 1 }
        }
    }

    Item {
        id: floating
        width: 1280
        height: 800

        NetAddrPanel {
            id: addressPanel
        }

        NumberInputPanel {
            id: numberPanel
        }

        CustomizingComboBoxPanel {
            id: comboPanel
        }
    }

    function initTestCase() {
        Locator.resolution = 0
        Locator.floatingContainer = floating
    }

    function prepare() {
        Locator.hideFloating()
        // An input panel slides out over 200 ms and takes touches until it
        // is gone; the next case starts with every panel gone.
        for (var i = 0; i < floating.children.length; ++i)
            floating.children[i].visible = false
    }

    function type(panel, keys) {
        for (var i = 0; i < keys.length; ++i)
            panel.handleKey(keys[i])
    }

    function test_addressPanel_data() {
        return [
            { tag: "256 refused in the first byte", title: "IP地址:", kind: NetAddress.Ip, addr: [192, 168, 0, 10],
              keys: ["2", "5", "6"], bytes: [25, 168, 0, 10], edit: 0, tip: true },
            { tag: "three digits move on", title: "IP地址:", kind: NetAddress.Ip, addr: [10, 0, 0, 10],
              keys: ["1", "9", "2"], bytes: [192, 0, 0, 10], edit: 1, tip: false },
            { tag: "the next digit replaces the byte moved to", title: "IP地址:", kind: NetAddress.Ip, addr: [10, 20, 0, 10],
              keys: ["1", "9", "2", "5"], bytes: [192, 5, 0, 10], edit: 1, tip: false },
            { tag: "point moves on", title: "IP地址:", kind: NetAddress.Ip, addr: [10, 0, 0, 10],
              keys: ["1", "."], bytes: [1, 0, 0, 10], edit: 1, tip: false },
            { tag: "point does nothing on the last byte", title: "IP地址:", kind: NetAddress.Ip, addr: [10, 0, 0, 10],
              keys: [".", ".", ".", "."], bytes: [10, 0, 0, 10], edit: 3, tip: false },
            { tag: "point does nothing on an unset byte", title: "IP地址:", kind: NetAddress.Ip, addr: [-1, 0, 0, 10],
              keys: ["."], bytes: [-1, 0, 0, 10], edit: 0, tip: false },
            { tag: "multicast first byte refused for an address", title: "IP地址:", kind: NetAddress.Ip, addr: [10, 0, 0, 10],
              keys: ["2", "3", "0"], bytes: [23, 0, 0, 10], edit: 0, tip: true },
            { tag: "multicast first byte refused for a gateway", title: "网关:", kind: NetAddress.Gateway, addr: [10, 0, 0, 1],
              keys: ["2", "3", "0"], bytes: [23, 0, 0, 1], edit: 0, tip: true },
            { tag: "230 accepted in a mask", title: "子网掩码:", kind: NetAddress.Mask, addr: [255, 0, 0, 0],
              keys: ["2", "3", "0"], bytes: [230, 0, 0, 0], edit: 1, tip: false },
            { tag: "back removes a digit", title: "IP地址:", kind: NetAddress.Ip, addr: [10, 0, 0, 10],
              keys: [".", ".", ".", "back"], bytes: [10, 0, 0, 1], edit: 3, tip: false },
            { tag: "back on 0 edits the previous byte", title: "IP地址:", kind: NetAddress.Ip, addr: [10, 0, 25, 0],
              keys: [".", ".", ".", "back"], bytes: [10, 0, 2, 0], edit: 2, tip: false }
        ]
    }

    function test_addressPanel(data) {
        addressField.title = data.title
        addressField.addrKind = data.kind
        addressField.addr = data.addr
        addressField.open()
        type(addressPanel, data.keys)
        compare(addressPanel.bytes, data.bytes)
        compare(addressPanel.editIndex, data.edit)
        compare(addressPanel.tip.visible, data.tip)
        compare(addressField.addr, data.addr, "the field changes only on OK")
    }

    function test_addressOk_data() {
        return [
            { tag: "address ending in .0", title: "IP地址:", kind: NetAddress.Ip, addr: [192, 168, 0, 0], ok: false },
            { tag: "address ending in .1", title: "IP地址:", kind: NetAddress.Ip, addr: [192, 168, 0, 1], ok: false },
            { tag: "address ending in .255", title: "IP地址:", kind: NetAddress.Ip, addr: [192, 168, 0, 255], ok: false },
            { tag: "address with an unset last byte", title: "IP地址:", kind: NetAddress.Ip, addr: [192, 168, 0, -1], ok: false },
            { tag: "address", title: "IP地址:", kind: NetAddress.Ip, addr: [192, 168, 0, 10], ok: true },
            { tag: "gateway ending in .1", title: "网关:", kind: NetAddress.Gateway, addr: [192, 168, 0, 1], ok: true },
            { tag: "gateway with an unset last byte", title: "网关:", kind: NetAddress.Gateway, addr: [192, 168, 0, -1], ok: false },
            { tag: "mask", title: "子网掩码:", kind: NetAddress.Mask, addr: [255, 255, 255, 0], ok: true },
            { tag: "mask with a hole", title: "子网掩码:", kind: NetAddress.Mask, addr: [255, 0, 255, 0], ok: false },
            { tag: "mask with a 230 first byte", title: "子网掩码:", kind: NetAddress.Mask, addr: [230, 0, 0, 0], ok: false },
            { tag: "English heading, kind given", title: "Subnet Mask", kind: NetAddress.Mask, addr: [255, 0, 255, 0],
              ok: false }
        ]
    }

    function test_addressOk(data) {
        addressField.title = data.title
        addressField.addrKind = data.kind
        addressField.addr = [1, 2, 3, 4]
        addressField.open()
        addressPanel.bytes = data.addr
        mouseClick(addressPanel.okButton)
        compare(addressPanel.state, data.ok ? "hide" : "show")
        compare(addressPanel.tip.visible, !data.ok)
        compare(addressField.addr, data.ok ? data.addr : [1, 2, 3, 4])
        if (data.ok)
            compare(addressField.display.text, data.addr.join("."))
        addressField.addrKind = NetAddress.Other
    }

    function test_addressTipGoesAfter3s() {
        addressField.title = "IP地址:"
        addressField.addrKind = NetAddress.Ip
        addressField.addr = [192, 168, 0, 10]
        addressField.open()
        type(addressPanel, ["2", "5", "6"])
        verify(addressPanel.tip.visible)
        compare(addressPanel.tipTimer.interval, 3000)
        addressPanel.tipTimer.triggered()
        verify(!addressPanel.tip.visible)
    }

    function test_addressCancelKeepsTheField() {
        addressField.title = "IP地址:"
        addressField.addrKind = NetAddress.Ip
        addressField.addr = [192, 168, 0, 10]
        addressField.open()
        type(addressPanel, ["1", "0"])
        mouseClick(addressPanel.cancelButton)
        compare(addressPanel.state, "hide")
        compare(addressField.addr, [192, 168, 0, 10])
        compare(addressField.display.text, "192.168.0.10")
    }

    // One panel serves every field: its answer goes to the field it was last
    // opened on, and to no field it served before.
    function test_addressAnswerGoesToTheOpeningFieldOnly() {
        addressField.addrKind = NetAddress.Ip
        addressField.addr = [192, 168, 0, 10]
        otherAddressField.addr = [192, 168, 0, 1]
        addressField.open()
        mouseClick(addressPanel.cancelButton)
        otherAddressField.open()
        type(addressPanel, ["1", "0", "enter"])
        compare(addressPanel.state, "hide")
        compare(otherAddressField.addr, [10, 168, 0, 1])
        compare(addressField.addr, [192, 168, 0, 10])
        addressField.addrKind = NetAddress.Other
    }

    function test_numberPanel_data() {
        return [
            { tag: "max 2000 reached, further digit ignored", text: "", min: 10, max: 2000, real: false,
              keys: ["2", "0", "0", "0", "0"], typed: "2000", ok: true, result: "2000" },
            { tag: "below min refused", text: "200", min: 10, max: 2000, real: false,
              keys: ["back", "back", "back", "5"], typed: "5", ok: false, result: "200" },
            { tag: "empty becomes min", text: "200", min: 10, max: 2000, real: false,
              keys: ["back", "back", "back"], typed: "", ok: true, result: "10" },
            { tag: "point ignored for whole numbers", text: "", min: 1, max: 100, real: false,
              keys: ["5", ".", "5"], typed: "55", ok: true, result: "55" },
            { tag: "real number with two decimals", text: "", min: 0, max: 100, real: true,
              keys: [".", "1", ".", "5", "."], typed: "1.5", ok: true, result: "1.50" },
            { tag: "starts from the field", text: "30", min: 10, max: 2000, real: false,
              keys: ["0"], typed: "300", ok: true, result: "300" }
        ]
    }

    function test_numberPanel(data) {
        numberField.text = data.text
        numberField.min = data.min
        numberField.max = data.max
        numberField.realNumber = data.real
        mouseClick(numberField)
        compare(numberPanel.state, "show")
        type(numberPanel, data.keys)
        compare(numberPanel.typed, data.typed)
        compare(numberPanel.number.text, data.typed)
        mouseClick(numberPanel.okButton)
        compare(numberPanel.state, data.ok ? "hide" : "show")
        compare(numberField.text, data.result)
    }

    function test_comboShowsItsCurrentEntry() {
        combo.currentIndex = 1
        combo.confirms = 0
        mouseClick(combo)
        compare(comboPanel.state, "show")
        compare(comboPanel.heading.text, "波特率：")
        compare(comboPanel.list.count, 3)
        compare(comboPanel.currentIndex, 1)
        verify(comboPanel.list.itemAtIndex(1).children[1].visible, "the current entry carries the check mark")
        verify(!comboPanel.list.itemAtIndex(0).children[1].visible)

        comboPanel.choose(2)
        compare(combo.currentIndex, 2)
        compare(combo.display.text, "38400")
        compare(comboPanel.state, "hide")
        compare(combo.confirms, 1)
    }

    // One panel serves every drop-down: a drop-down opened earlier must not
    // take the answer meant for the one opened now.
    function test_onlyTheOpenedComboTakesTheChoice() {
        combo.currentIndex = 0
        otherCombo.currentIndex = 1
        combo.confirms = 0
        otherCombo.confirms = 0
        mouseClick(combo)
        comboPanel.choose(1)
        // Gone at once rather than after its slide, which takes touches.
        comboPanel.visible = false

        mouseClick(otherCombo)
        compare(comboPanel.heading.text, "数据位：")
        comboPanel.choose(0)
        compare(otherCombo.currentIndex, 0)
        compare(otherCombo.confirms, 1)
        compare(combo.currentIndex, 1, "the first drop-down keeps its own choice")
        compare(combo.confirms, 1)
    }
}
