import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "qrc:/controls"
import "impl"

// Edits a copy of an address field's four numbers with the number keyboard
// and answers a valid OK with accepted(the four numbers); the field takes
// them. A refused key or OK shows the field's invalid-input text for 3 s and
// keeps the panel open.
NetAddrPanelForm {
    id: panel

    signal accepted(var value)

    property alias tipTimer: tipTimer
    property var bytes: [0, 0, 0, 0]
    property int editIndex: 0
    // The next digit replaces the edited number instead of extending it.
    property bool replaceNext: true
    // Which checks apply: the field's kind (a NetAddress.Kind).
    readonly property int addrKind: context && typeof context.addrKind === "number" ? context.addrKind : NetAddress.Other

    function preShow(field) {
        context = field
        var copy = []
        for (var i = 0; i < 4; ++i) {
            var value = field && field.addr ? Number(field.addr[i]) : 0
            copy.push(isNaN(value) || value < -1 || value > 255 ? -1 : value)
        }
        bytes = copy
        editIndex = 0
        replaceNext = true
        tip.visible = false
    }

    function setByte(index, value) {
        var copy = bytes.slice()
        copy[index] = value
        bytes = copy
    }

    function moveTo(index) {
        editIndex = index
        replaceNext = true
    }

    function refuse() {
        tip.visible = true
        tipTimer.setTimeout(function () { tip.visible = false }, 3000)
    }

    function typeDigit(digit) {
        var current = replaceNext || bytes[editIndex] < 0 ? 0 : bytes[editIndex]
        var value = current * 10 + digit
        if (!NetAddress.acceptsTyped(addrKind, editIndex, value)) {
            refuse()
            return
        }
        setByte(editIndex, value)
        replaceNext = false
        if (value > 99 && editIndex < 3)
            moveTo(editIndex + 1)
    }

    function erase() {
        if (bytes[editIndex] > 0) {
            setByte(editIndex, Math.floor(bytes[editIndex] / 10))
        } else if (editIndex > 0) {
            editIndex = editIndex - 1
            setByte(editIndex, Math.max(0, Math.floor(bytes[editIndex] / 10)))
        }
        replaceNext = false
    }

    function confirm() {
        if (!NetAddress.accepts(addrKind, bytes)) {
            refuse()
            return
        }
        accepted(bytes.slice())
        Locator.hideFloating(panel)
    }

    function handleKey(value) {
        if (value === "enter")
            confirm()
        else if (value === "back")
            erase()
        else if (value === ".") {
            if (bytes[editIndex] !== -1 && editIndex < 3)
                moveTo(editIndex + 1)
        } else {
            typeDigit(Number(value))
        }
    }

    name: "NetAddrPanel"
    heading.text: context ? context.title : ""
    tipText.text: context ? context.tisp : ""
    cancelButton.text: TranslatorHelper.translator.tr(qsTr("取消"))
    okButton.text: TranslatorHelper.translator.tr(qsTr("确定"))
    keyboard.onKey: handleKey(value)
    okButton.onClicked: handleKey("enter")
    cancelButton.onClicked: Locator.hideFloating(panel)

    byteBoxes.delegate: Row {
        Rectangle {
            width: panel.res.byteWidth
            height: panel.res.byteHeight
            radius: 4
            color: Theme.bgDeep
            border.width: 2
            border.color: index === panel.editIndex ? Theme.textSoft : Theme.stroke

            Text {
                anchors.centerIn: parent
                text: panel.bytes[index] >= 0 ? panel.bytes[index] : ""
                color: Theme.text
                font.pixelSize: panel.res.byteSize
            }

            MouseArea {
                anchors.fill: parent
                onClicked: panel.moveTo(index)
            }
        }

        Text {
            width: panel.res.dotWidth
            height: panel.res.byteHeight
            visible: index < 3
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            text: "."
            color: Theme.text
            font.pixelSize: panel.res.byteSize
        }
    }

    CustomizingTimer {
        id: tipTimer
    }
}
