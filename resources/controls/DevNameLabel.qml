import QtQuick 2.12
import "qrc:/"
import "impl"

// The panel's network address with a link icon, and a reminder while the
// device has not reported its identity yet. With `rotating` it shows the
// address, the subnet mask and the gateway in turn, 3 s each.
DevNameLabelForm {
    id: addressLabel

    property bool rotating: false
    property alias rotationTimer: rotationTimer
    // 0 address, 1 mask, 2 gateway.
    property int shown: 0
    readonly property QtObject detailModel: ModelSet.deviceDetail
    readonly property QtObject ipModel: ModelSet.deviceIp

    function netInfoText(index) {
        if (detailModel === null)
            return ""
        var info = detailModel.deviceNetInfo
        var value = info ? info[["ipaddr", "netmask", "gateway"][index]] : undefined
        return typeof value === "string" ? value : ""
    }

    function rotate() {
        shown = (shown + 1) % 3
    }

    // The model id reads -1 until the status document carries one.
    reminder.visible: detailModel === null || detailModel.modelId < 0
    icon.source: ipModel !== null && ipModel.linkStatus ? res.linkIcon : res.noLinkIcon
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
