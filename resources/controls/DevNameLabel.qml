import QtQuick 2.12
import "impl"

// The panel's network address with a link icon, and a reminder while the
// device has not reported its identity yet. With `rotating` it shows the
// address, the subnet mask and the gateway in turn, 3 s each. Its window
// hands it what it shows.
DevNameLabelForm {
    id: addressLabel

    property bool rotating: false
    property alias rotationTimer: rotationTimer
    // 0 address, 1 mask, 2 gateway.
    property int shown: 0
    // The panel's address, mask and gateway as texts under "ipaddr",
    // "netmask" and "gateway".
    required property var netInfo
    // The panel's network port has a link.
    required property bool linked
    // The device has reported its identity.
    required property bool identified

    function netInfoText(index) {
        var value = netInfo ? netInfo[["ipaddr", "netmask", "gateway"][index]] : undefined
        return typeof value === "string" ? value : ""
    }

    function rotate() {
        shown = (shown + 1) % 3
    }

    reminder.visible: !identified
    icon.source: linked ? res.linkIcon : res.noLinkIcon
    label.text: netInfoText(shown)

    // Runs only while the label is on the screen: a hidden label costs no
    // repaints.
    Timer {
        id: rotationTimer
        interval: 3000
        repeat: true
        running: addressLabel.rotating && addressLabel.visible
        onTriggered: addressLabel.rotate()
    }
}
