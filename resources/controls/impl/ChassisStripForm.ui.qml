import QtQuick 2.12
import "qrc:/"

// The control card's own connectors, in one row or wrapped into the width
// given: power supplies, genlock input and loop-through, Ethernet, two USB
// ports and the two cascade ports.
Item {
    id: form
    readonly property var res1280: ({
        "fontSize": 16, "spacing": 22
    })
    readonly property var res1024: ({
        "fontSize": 13, "spacing": 14
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]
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
        spacing: form.res.spacing

        Row {
            id: powers
            spacing: form.res.spacing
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
                font.pixelSize: form.res.fontSize
                color: Theme.caption
            }
        }

        Row {
            spacing: 6
            Image { id: usb1 }
            Text {
                id: usb1Text
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: form.res.fontSize
                color: Theme.caption
            }
        }

        Row {
            spacing: 6
            Image { id: usb2 }
            Text {
                id: usb2Text
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: form.res.fontSize
                color: Theme.caption
            }
        }

        Row {
            spacing: 4
            Image { id: cascade1 }
            Image { id: cascade2 }
        }
    }
}
