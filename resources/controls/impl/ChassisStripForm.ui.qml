import QtQuick 2.12

// The control card's own connectors, in one row or wrapped into the width
// given: power supplies, genlock input and loop-through, Ethernet, two USB
// ports and the two cascade ports.
Item {
    id: form
    property int pictureSize: 34
    property int fontSize: 16
    property int spacing: 22
    property alias powers: powers
    property alias genlockIn: genlockIn
    property alias genlockLoop: genlockLoop
    property alias ethernet: ethernet
    property alias ethernetText: ethernetText
    property alias usb1: usb1
    property alias usb1Text: usb1Text
    property alias usb2: usb2
    property alias usb2Text: usb2Text
    property alias cascade1: cascade1
    property alias cascade2: cascade2
    height: flow.height

    Flow {
        id: flow
        width: form.width
        spacing: form.spacing

        Row {
            id: powers
            spacing: form.spacing
        }

        Row {
            spacing: 4
            Image { id: genlockIn }
            Image { id: genlockLoop }
        }

        Row {
            spacing: 6
            Image { id: ethernet }
            Text {
                id: ethernetText
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: form.fontSize
                color: "#cbcbcb"
            }
        }

        Row {
            spacing: 6
            Image { id: usb1 }
            Text {
                id: usb1Text
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: form.fontSize
                color: "#cbcbcb"
            }
        }

        Row {
            spacing: 6
            Image { id: usb2 }
            Text {
                id: usb2Text
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: form.fontSize
                color: "#cbcbcb"
            }
        }

        Row {
            spacing: 4
            Image { id: cascade1 }
            Image { id: cascade2 }
        }
    }
}
