import QtQuick 2.12
import "qrc:/controls"
import "qrc:/"

// One card slot: the tile with its title and connector area, the marks drawn
// over it, and the sender-card panel that covers this slot and its neighbour.
// Geometry and picture folders come from `geo`, the slot entry of the
// chassis' per-size table, shared by every slot of the chassis.
Item {
    id: form
    property var geo: ({})
    property alias tile: tile
    property alias title: title
    property alias titleText: titleText
    property alias titlePicture: titlePicture
    property alias audioBadge: audioBadge
    property alias listBackground: listBackground
    property alias interfaceList: interfaceList
    property alias copyMark1: copyMark1
    property alias copyMark2: copyMark2
    property alias modeMark1: modeMark1
    property alias modeMark2: modeMark2
    property alias statusIcon: statusIcon
    property alias senderCard: senderCard
    property alias senderTitle: senderTitle
    property alias senderTitleText: senderTitleText
    property alias senderPorts: senderPorts
    property alias tapArea: tapArea

    Rectangle {
        id: tile
        width: geo.tileW
        height: geo.tileH
        color: Theme.tile
        border.color: Theme.black
        border.width: 1

        Rectangle {
            id: title
            x: geo.titleX
            y: geo.titleY
            width: geo.titleW
            height: geo.titleH
            color: Theme.tile

            Text {
                id: titleText
                anchors.centerIn: parent
                font.family: "Arial"
                font.pixelSize: 14
                color: Theme.cardLight
            }

            Image {
                id: titlePicture
                anchors.centerIn: parent
            }

            Image {
                id: audioBadge
                anchors.right: parent.right
                anchors.rightMargin: 1
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Rectangle {
            id: listBackground
            x: geo.listX
            y: geo.listY
            width: geo.listW
            height: geo.listH
            color: Theme.transparent

            XInterfaceListView {
                id: interfaceList
                anchors.fill: parent
            }

            Image {
                id: statusIcon
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 2
            }
        }

        Image {
            id: copyMark1
        }

        Image {
            id: copyMark2
        }

        Image {
            id: modeMark1
        }

        Image {
            id: modeMark2
        }
    }

    Rectangle {
        id: senderCard
        y: geo.senderY
        width: geo.senderW
        height: geo.senderH
        border.color: Theme.black
        border.width: 1

        Rectangle {
            id: senderTitle
            x: geo.titleX
            y: geo.titleY
            width: geo.senderTitleW
            height: geo.senderTitleH
            color: Theme.cardLight

            Text {
                id: senderTitleText
                anchors.centerIn: parent
                font.family: "Arial"
                font.pixelSize: 14
                color: Theme.cardDark
            }
        }

        Loader {
            id: senderPorts
            x: geo.senderPortsX
            y: geo.senderPortsY
            width: geo.senderPortsW
            height: geo.senderPortsH
        }
    }

    MouseArea {
        id: tapArea
        width: geo.tileW
        height: geo.tileH
    }
}
