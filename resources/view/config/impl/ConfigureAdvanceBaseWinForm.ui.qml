import QtQuick 2.12
import "qrc:/controls"
import "qrc:/view/config"
import "qrc:/"

// General tab of the advanced pane: return-home time, LCD brightness and
// LCD-off time.
Item {
    id: root
    width: 1056
    height: 500

    property int fontPx: 28
    property int markFontPx: 20
    property int rowHeight: 60
    property int rowSpacing: 50
    property int labelWidth: 330
    property int valueWidth: 110
    property int sliderWidth: 390
    property int lcdButtonWidth: 100
    property int lcdButtonHeight: 56

    property alias returnLabel: returnLabel
    property alias returnValue: returnValue
    property alias returnSlider: returnSlider
    property alias returnMarkMin: returnMarkMin
    property alias returnMarkHour: returnMarkHour
    property alias returnMarkNever: returnMarkNever
    property alias brightnessLabel: brightnessLabel
    property alias brightnessValue: brightnessValue
    property alias brightnessSlider: brightnessSlider
    property alias brightnessMarkMin: brightnessMarkMin
    property alias brightnessMarkMax: brightnessMarkMax
    property alias lcdOffLabel: lcdOffLabel
    property alias lcdOff30: lcdOff30
    property alias lcdOff60: lcdOff60
    property alias lcdOff120: lcdOff120
    property alias lcdOff300: lcdOff300
    property alias lcdOff0: lcdOff0

    Column {
        spacing: root.rowSpacing

        Row {
            height: root.rowHeight
            Text {
                id: returnLabel
                width: root.labelWidth
                height: root.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: Theme.textSoft
            }
            Text {
                id: returnValue
                objectName: "returnValue"
                width: root.valueWidth
                height: root.rowHeight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: Theme.highlight
            }
            Item {
                width: root.sliderWidth
                height: root.rowHeight
                CustomizingSlider {
                    id: returnSlider
                    objectName: "returnSlider"
                    width: root.sliderWidth
                    y: (root.rowHeight - height) / 2
                    from: 30
                    to: 4200
                    stepSize: 10
                }
                Mark {
                    id: returnMarkMin
                    x: 0
                    anchors.top: returnSlider.bottom
                    font.pixelSize: root.markFontPx
                    color: Theme.textDim
                }
                Mark {
                    id: returnMarkHour
                    x: 15 + (root.sliderWidth - 30) * 0.7 - width / 2
                    anchors.top: returnSlider.bottom
                    font.pixelSize: root.markFontPx
                    color: Theme.textDim
                }
                Mark {
                    id: returnMarkNever
                    x: root.sliderWidth - width
                    anchors.top: returnSlider.bottom
                    font.pixelSize: root.markFontPx
                    color: Theme.textDim
                }
            }
        }

        Row {
            height: root.rowHeight
            Text {
                id: brightnessLabel
                width: root.labelWidth
                height: root.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: Theme.textSoft
            }
            Text {
                id: brightnessValue
                width: root.valueWidth
                height: root.rowHeight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: Theme.highlight
            }
            Item {
                width: root.sliderWidth
                height: root.rowHeight
                CustomizingSlider {
                    id: brightnessSlider
                    objectName: "brightnessSlider"
                    width: root.sliderWidth
                    y: (root.rowHeight - height) / 2
                    from: 20
                    to: 100
                    stepSize: 2
                }
                Mark {
                    id: brightnessMarkMin
                    x: 0
                    anchors.top: brightnessSlider.bottom
                    font.pixelSize: root.markFontPx
                    color: Theme.textDim
                }
                Mark {
                    id: brightnessMarkMax
                    x: root.sliderWidth - width
                    anchors.top: brightnessSlider.bottom
                    font.pixelSize: root.markFontPx
                    color: Theme.textDim
                }
            }
        }

        Row {
            height: root.rowHeight
            spacing: 16
            Text {
                id: lcdOffLabel
                width: root.labelWidth
                height: root.rowHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: Theme.textSoft
            }
            PushButton {
                id: lcdOff30
                objectName: "lcdOff30"
                width: root.lcdButtonWidth
                height: root.lcdButtonHeight
                y: (root.rowHeight - height) / 2
            }
            PushButton {
                id: lcdOff60
                objectName: "lcdOff60"
                width: root.lcdButtonWidth
                height: root.lcdButtonHeight
                y: (root.rowHeight - height) / 2
            }
            PushButton {
                id: lcdOff120
                objectName: "lcdOff120"
                width: root.lcdButtonWidth
                height: root.lcdButtonHeight
                y: (root.rowHeight - height) / 2
            }
            PushButton {
                id: lcdOff300
                objectName: "lcdOff300"
                width: root.lcdButtonWidth
                height: root.lcdButtonHeight
                y: (root.rowHeight - height) / 2
            }
            PushButton {
                id: lcdOff0
                objectName: "lcdOff0"
                width: root.lcdButtonWidth
                height: root.lcdButtonHeight
                y: (root.rowHeight - height) / 2
            }
        }
    }
}
