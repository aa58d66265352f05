import QtQuick 2.12
import "qrc:/controls"
import "qrc:/"

// Network pane: IP settings and the two RS232 ports, with Reset and Apply.
Item {
    id: root
    width: 1056
    height: 656

    readonly property var res1280: ({
        "fontPx": 28, "rowHeight": 60, "rowSpacing": 30, "labelWidth": 300, "pageTop": 150, "tabBoxTop": 40,
        "serialLabelWidth": 230, "serialPairLabelWidth": 160, "buttonMargin": 40
    })
    readonly property var res1024: ({
        "fontPx": 21, "rowHeight": 50, "rowSpacing": 20, "labelWidth": 230, "pageTop": 100, "tabBoxTop": 24,
        "serialLabelWidth": 180, "serialPairLabelWidth": 120, "buttonMargin": 24
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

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
        y: root.res.tabBoxTop
    }

    Column {
        id: ipPage
        x: 0
        y: root.res.pageTop
        spacing: root.res.rowSpacing

        Row {
            height: root.res.rowHeight
            spacing: root.res.rowSpacing
            Text {
                id: modeLabel
                width: root.res.labelWidth
                height: root.res.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.res.fontPx
                color: Theme.textSoft
            }
            MyRadioButton {
                id: autoRadio
                objectName: "autoRadio"
                y: (root.res.rowHeight - height) / 2
            }
            MyRadioButton {
                id: manualRadio
                objectName: "manualRadio"
                y: (root.res.rowHeight - height) / 2
            }
        }

        Column {
            id: addressRows
            spacing: root.res.rowSpacing

            Row {
                height: root.res.rowHeight
                spacing: root.res.rowSpacing / 2
                Text {
                    id: ipLabel
                    width: root.res.labelWidth
                    height: root.res.rowHeight
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: root.res.fontPx
                    color: Theme.textSoft
                }
                NetAddrInput {
                    id: ipField
                    objectName: "ipField"
                    y: (root.res.rowHeight - height) / 2
                }
            }
            Row {
                height: root.res.rowHeight
                spacing: root.res.rowSpacing / 2
                Text {
                    id: maskLabel
                    width: root.res.labelWidth
                    height: root.res.rowHeight
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: root.res.fontPx
                    color: Theme.textSoft
                }
                NetAddrInput {
                    id: maskField
                    objectName: "maskField"
                    y: (root.res.rowHeight - height) / 2
                }
            }
            Row {
                height: root.res.rowHeight
                spacing: root.res.rowSpacing / 2
                Text {
                    id: gatewayLabel
                    width: root.res.labelWidth
                    height: root.res.rowHeight
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: root.res.fontPx
                    color: Theme.textSoft
                }
                NetAddrInput {
                    id: gatewayField
                    objectName: "gatewayField"
                    y: (root.res.rowHeight - height) / 2
                }
            }
        }
    }

    // Centred so that the right-hand column keeps the same margin to the frame
    // as the left-hand one.
    Column {
        id: serialPage
        anchors.horizontalCenter: root.horizontalCenter
        y: root.res.pageTop
        spacing: root.res.rowSpacing

        Row {
            height: root.res.rowHeight
            spacing: root.res.rowSpacing
            Text {
                id: portLabel
                width: root.res.serialLabelWidth
                height: root.res.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.res.fontPx
                color: Theme.textSoft
            }
            MyRadioButton {
                id: inRadio
                objectName: "inRadio"
                y: (root.res.rowHeight - height) / 2
            }
            MyRadioButton {
                id: outRadio
                objectName: "outRadio"
                y: (root.res.rowHeight - height) / 2
            }
        }

        Grid {
            columns: 4
            rowSpacing: root.res.rowSpacing
            columnSpacing: root.res.rowSpacing / 2
            verticalItemAlignment: Grid.AlignVCenter

            Text {
                id: baudLabel
                width: root.res.serialLabelWidth
                height: root.res.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.res.fontPx
                color: Theme.textSoft
            }
            CustomizingComboBox {
                id: baudBox
                objectName: "baudBox"
            }
            Text {
                id: dataBitsLabel
                width: root.res.serialPairLabelWidth
                height: root.res.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.res.fontPx
                color: Theme.textSoft
            }
            CustomizingComboBox {
                id: dataBitsBox
                objectName: "dataBitsBox"
            }
            Text {
                id: stopBitsLabel
                width: root.res.serialLabelWidth
                height: root.res.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.res.fontPx
                color: Theme.textSoft
            }
            CustomizingComboBox {
                id: stopBitsBox
                objectName: "stopBitsBox"
            }
            Text {
                id: parityLabel
                width: root.res.serialPairLabelWidth
                height: root.res.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.res.fontPx
                color: Theme.textSoft
            }
            CustomizingComboBox {
                id: parityBox
                objectName: "parityBox"
            }
            Text {
                id: waitTimeLabel
                width: root.res.serialLabelWidth
                height: root.res.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.res.fontPx
                color: Theme.textSoft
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
        anchors.margins: root.res.buttonMargin
        spacing: root.res.buttonMargin / 2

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
