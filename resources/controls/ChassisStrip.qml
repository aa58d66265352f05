import QtQuick 2.12
import DeviceStatus 1.0
import "qrc:/"
import "impl"

// The control-card strip, drawn with the pictures the status document's model
// chose from the document's top level (every connector "normal" until a
// document arrives).
ChassisStripForm {
    id: strip

    property StatusSlotModel slots: null

    genlockIn.source: slots !== null ? slots.genlockPicture : ""
    genlockLoop.source: slots !== null ? slots.genlockPicture : ""
    ethernet.source: slots !== null ? slots.ethernetPicture : ""
    ethernetText.text: TranslatorHelper.translator.tr(qsTr("ETHERNET"))
    usb1.source: slots !== null ? slots.usbPictures[0] : ""
    usb1Text.text: TranslatorHelper.translator.tr(qsTr("USB1"))
    usb2.source: slots !== null ? slots.usbPictures[1] : ""
    usb2Text.text: TranslatorHelper.translator.tr(qsTr("USB2"))
    cascade1.source: slots !== null ? slots.cascadePicture : ""
    cascade2.source: slots !== null ? slots.cascadePicture : ""

    Repeater {
        parent: strip.powers
        model: strip.slots !== null ? strip.slots.powerSupplyCount : 0
        Row {
            spacing: 6
            Image {
                source: strip.slots !== null ? strip.slots.powerPictures[index] : ""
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
