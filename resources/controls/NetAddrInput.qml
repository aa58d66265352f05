import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "impl"

// An IPv4 address (or mask or gateway) field; tapping it opens the address
// panel, whose accepted() answer, given only on a valid OK, becomes `addr`.
//
// The shown text is a binding on `addr`, so the field needs no
// updateDisplay() call after the panel's answer: the display follows every
// change of the address, whoever makes it.
NetAddrInputForm {
    id: field

    // Four numbers; -1 marks a number not entered.
    property var addr: [0, 0, 0, 0]
    property string title: ""
    // Shown by the panel when the input is refused.
    property string tisp: ""
    // Which checks the panel applies (a NetAddress.Kind). The panel keys its
    // checks on this, not on the heading, because the heading is translated:
    // in English "Subnet Mask" would never equal "子网掩码:". Left as Other,
    // the panel applies only the checks common to every address.
    property int addrKind: NetAddress.Other

    function dotted() {
        var parts = []
        for (var i = 0; i < 4; ++i)
            parts.push(addr && addr[i] !== undefined && addr[i] >= 0 ? addr[i] : 0)
        return parts.join(".")
    }

    // Opens the address panel on this field.
    function open() {
        answer.target = Locator.getFloatingWin("NetAddrPanel")
        Locator.showFloating("NetAddrPanel", field)
    }

    display.text: dotted()
    mouseArea.onClicked: open()

    Connections {
        id: answer
        target: null

        // The one panel serves every address field; only the field it was
        // opened on takes the answer.
        function onAccepted(value) {
            if (answer.target.context === field)
                field.addr = value
        }
    }
}
