import QtQuick 2.12
import "qrc:/"
import "impl"

// The control-card strip, drawn from the top of the status document. A key
// that is missing leaves its connector "normal".
ChassisStripForm {
    id: strip

    property var document: ({})
    property string family: "kite"

    readonly property int powerCount: family === "ibis" ? 4 : 2

    function entryOn(list, idKey, id) {
        if (!Array.isArray(list))
            return false
        for (var i = 0; i < list.length; ++i) {
            var entry = ComMethods.objectOf(list[i])
            if (entry[idKey] === id)
                return !!entry[idKey === "powerId" ? "iSignal" : "status"]
        }
        return false
    }
    function picture(kind, on) {
        return res.pictures + kind + (on ? "_in.png" : "_normal.png")
    }

    readonly property bool genlockOn: ComMethods.objectOf(document.genlock).extSignal === 1
    genlockIn.source: picture("genlock", genlockOn)
    genlockLoop.source: picture("genlock", genlockOn)
    ethernet.source: picture("ethernet", !!document.status)
    ethernetText.text: TranslatorHelper.translator.tr(qsTr("ETHERNET"))
    usb1.source: picture("usb", entryOn(document.usbStatus, "usbId", 0))
    usb1Text.text: TranslatorHelper.translator.tr(qsTr("USB1"))
    usb2.source: picture("usb", entryOn(document.usbStatus, "usbId", 1))
    usb2Text.text: TranslatorHelper.translator.tr(qsTr("USB2"))
    cascade1.source: picture("ethernet", false)
    cascade2.source: picture("ethernet", false)

    Repeater {
        parent: strip.powers
        model: strip.powerCount
        Row {
            spacing: 6
            Image {
                source: strip.picture("power", strip.entryOn(strip.document.powerList, "powerId", index))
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
