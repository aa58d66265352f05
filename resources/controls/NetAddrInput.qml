import QtQuick 2.12
import "qrc:/"
import "impl"

// An IPv4 address (or mask or gateway) field; tapping it opens the address
// panel, which writes the four numbers back only on a valid OK.
NetAddrInputForm {
    id: field

    // Four numbers; -1 marks a number not entered.
    property var addr: [0, 0, 0, 0]
    property string title: ""
    // Shown by the panel when the input is refused.
    property string tisp: ""
    // "ip", "mask" or "gateway": which checks the panel applies. Left empty,
    // the panel applies only the checks common to every address.
    property string addrKind: ""

    function dotted() {
        var parts = []
        for (var i = 0; i < 4; ++i)
            parts.push(addr && addr[i] !== undefined && addr[i] >= 0 ? addr[i] : 0)
        return parts.join(".")
    }

    display.text: dotted()
    mouseArea.onClicked: Locator.showFloating("NetAddrPanel", field)
}
