import QtQuick 2.12
import "qrc:/controls"

// Network pane: IP settings and the two RS232 ports, with Reset and Apply.
Item {
    id: root
    width: 1056
    height: 656

    property int fontPx: 28
    property int rowHeight: 60
    property int rowSpacing: 30
    property int labelWidth: 300
    property int pageTop: 150
    property int tabBoxTop: 40
    property int serialLabelWidth: 230
    property int serialPairLabelWidth: 160
    property int buttonMargin: 40

    property alias tabBox: tabBox
    property alias ipPage: ipPage
    property alias serialPage: serialPage
    property alias modeLabel: modeLabel
    property alias autoRadio: autoRadio
    property alias manualRadio: manualRadio
    property alias ipLabel: ipLabel
    property alias maskLabel: maskLabel
    property alias gatewayLabel: gatewayLabel
    property alias ipField: ipField
    property alias maskField: maskField
    property alias gatewayField: gatewayField
    property alias addressRows: addressRows
    property alias portLabel: portLabel
    property alias inRadio: inRadio
    property alias outRadio: outRadio
    property alias baudLabel: baudLabel
    property alias dataBitsLabel: dataBitsLabel
    property alias stopBitsLabel: stopBitsLabel
    property alias parityLabel: parityLabel
    property alias waitTimeLabel: waitTimeLabel
    property alias baudBox: baudBox
    property alias dataBitsBox: dataBitsBox
    property alias stopBitsBox: stopBitsBox
    property alias parityBox: parityBox
    property alias waitTimeField: waitTimeField
    property alias resetButton: resetButton
    property alias applyButton: applyButton

    ToggleButtonBox {
        id: tabBox
        objectName: "netTabBox"
        anchors.horizontalCenter: root.horizontalCenter
        y: root.tabBoxTop
    }

    Column {
        id: ipPage
        x: 0
        y: root.pageTop
        spacing: root.rowSpacing

        Row {
            height: root.rowHeight
            spacing: root.rowSpacing
            Text {
                id: modeLabel
                width: root.labelWidth
                height: root.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: "#e1e1e1"
            }
            MyRadioButton {
                id: autoRadio
                objectName: "autoRadio"
                y: (root.rowHeight - height) / 2
            }
            MyRadioButton {
                id: manualRadio
                objectName: "manualRadio"
                y: (root.rowHeight - height) / 2
            }
        }

        Column {
            id: addressRows
            spacing: root.rowSpacing

            Row {
                height: root.rowHeight
                spacing: root.rowSpacing / 2
                Text {
                    id: ipLabel
                    width: root.labelWidth
                    height: root.rowHeight
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: root.fontPx
                    color: "#e1e1e1"
                }
                NetAddrInput {
                    id: ipField
                    objectName: "ipField"
                    y: (root.rowHeight - height) / 2
                }
            }
            Row {
                height: root.rowHeight
                spacing: root.rowSpacing / 2
                Text {
                    id: maskLabel
                    width: root.labelWidth
                    height: root.rowHeight
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: root.fontPx
                    color: "#e1e1e1"
                }
                NetAddrInput {
                    id: maskField
                    objectName: "maskField"
                    y: (root.rowHeight - height) / 2
                }
            }
            Row {
                height: root.rowHeight
                spacing: root.rowSpacing / 2
                Text {
                    id: gatewayLabel
                    width: root.labelWidth
                    height: root.rowHeight
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: root.fontPx
                    color: "#e1e1e1"
                }
                NetAddrInput {
                    id: gatewayField
                    objectName: "gatewayField"
                    y: (root.rowHeight - height) / 2
                }
            }
        }
    }

    // Centred so that the right-hand column keeps the same margin to the frame
    // as the left-hand one.
    Column {
        id: serialPage
        anchors.horizontalCenter: root.horizontalCenter
        y: root.pageTop
        spacing: root.rowSpacing

        Row {
            height: root.rowHeight
            spacing: root.rowSpacing
            Text {
                id: portLabel
                width: root.serialLabelWidth
                height: root.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: "#e1e1e1"
            }
            MyRadioButton {
                id: inRadio
                objectName: "inRadio"
                y: (root.rowHeight - height) / 2
            }
            MyRadioButton {
                id: outRadio
                objectName: "outRadio"
                y: (root.rowHeight - height) / 2
            }
        }

        Grid {
            columns: 4
            rowSpacing: root.rowSpacing
            columnSpacing: root.rowSpacing / 2
            verticalItemAlignment: Grid.AlignVCenter

            Text {
                id: baudLabel
                width: root.serialLabelWidth
                height: root.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: "#e1e1e1"
            }
            CustomizingComboBox {
                id: baudBox
                objectName: "baudBox"
            }
            Text {
                id: dataBitsLabel
                width: root.serialPairLabelWidth
                height: root.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: "#e1e1e1"
            }
            CustomizingComboBox {
                id: dataBitsBox
                objectName: "dataBitsBox"
            }
            Text {
                id: stopBitsLabel
                width: root.serialLabelWidth
                height: root.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: "#e1e1e1"
            }
            CustomizingComboBox {
                id: stopBitsBox
                objectName: "stopBitsBox"
            }
            Text {
                id: parityLabel
                width: root.serialPairLabelWidth
                height: root.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: "#e1e1e1"
            }
            CustomizingComboBox {
                id: parityBox
                objectName: "parityBox"
            }
            Text {
                id: waitTimeLabel
                width: root.serialLabelWidth
                height: root.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: "#e1e1e1"
            }
            NumberInput {
                id: waitTimeField
                objectName: "waitTimeField"
            }
        }
    }

    Row {
        anchors.right: root.right
        anchors.bottom: root.bottom
        anchors.margins: root.buttonMargin
        spacing: root.buttonMargin / 2

        HollowButton {
            id: resetButton
            objectName: "resetButton"
            buttonType: 0
        }
        HollowButton {
            id: applyButton
            objectName: "applyButton"
            buttonType: 1
        }
    }
}
