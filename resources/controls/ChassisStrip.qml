import QtQuick 2.12
import DeviceStatus 1.0
import "qrc:/"
import "impl"

// The control-card strip, drawn as the status document's model judged the
// document's top level; until it has one, every connector is "normal".
ChassisStripForm {
    id: strip

    property StatusSlotModel slots: null

    readonly property bool genlockOn: slots !== null && slots.genlockSignal
    readonly property var usbPlugged: slots !== null ? slots.usbPlugged : []
    readonly property var powerPresent: slots !== null ? slots.powerPresent : []

    function picture(kind, on) {
        return res.pictures + kind + (on ? "_in.png" : "_normal.png")
    }

    genlockIn.source: picture("genlock", genlockOn)
    genlockLoop.source: picture("genlock", genlockOn)
    ethernet.source: picture("ethernet", slots !== null && slots.ethernetLink)
    ethernetText.text: TranslatorHelper.translator.tr(qsTr("ETHERNET"))
    usb1.source: picture("usb", usbPlugged[0] === true)
    usb1Text.text: TranslatorHelper.translator.tr(qsTr("USB1"))
    usb2.source: picture("usb", usbPlugged[1] === true)
    usb2Text.text: TranslatorHelper.translator.tr(qsTr("USB2"))
    cascade1.source: picture("ethernet", false)
    cascade2.source: picture("ethernet", false)

    Repeater {
        parent: strip.powers
        model: strip.slots !== null ? strip.slots.powerSupplyCount : 2
        Row {
            spacing: 6
            Image {
                source: strip.picture("power", strip.powerPresent[index] === true)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: strip.res.fontSize
                color: Theme.caption
                text: TranslatorHelper.translator.tr(qsTr("电源%1")).arg(index + 1)
            }
        }
    }
}
