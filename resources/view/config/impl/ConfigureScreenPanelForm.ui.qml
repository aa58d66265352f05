import QtQuick 2.12
import "qrc:/controls"
import "qrc:/view/config"

// Screen-control pane: the screen strip, presets, OSD, 3D and brightness of
// the current screen; a second tab with the stored commands.
Item {
    id: root
    // The pane's own size at 1280x800, smaller than the settings frame; the
    // window centres it across the frame with its tabs on the other panes'
    // tab line.
    width: 826
    height: 500

    property int fontPx: 24
    property int stripFontPx: 20
    property int tabBoxTop: 0
    property int stripTop: 76
    property int stripHeight: 34
    property int stripButtonWidth: 120
    property int arrowSize: 34
    property int sideMargin: 20
    property int sectionTop: 124
    property int presetButtonWidth: 375
    property int presetButtonHeight: 52
    property int settingsX: 420
    property int settingsLabelWidth: 150
    // A setting's name longer than its column shrinks down to this size.
    property int minimumLabelPx: 14
    // One gap between a setting's label and its control on every row, so that
    // the switches, eye buttons and slider start on one line.
    property int settingsSpacing: 12
    property int settingsRowHeight: 46
    property int sliderWidth: 280
    // Where the column is too narrow for the eye buttons or the brightness
    // slider beside their labels, they go on a line of their own below them.
    property bool controlsBelowLabel: true
    property int cmdButtonWidth: 230
    property int cmdButtonHeight: 64
    property string imagePath: "qrc:/image/config_page/"

    property alias tabBox: tabBox
    property alias screenPage: screenPage
    property alias commandPage: commandPage
    property alias leftArrow: leftArrow
    property alias rightArrow: rightArrow
    property alias leftArrowTouch: leftArrowTouch
    property alias rightArrowTouch: rightArrowTouch
    property alias strip: strip
    property alias presetsLabel: presetsLabel
    property alias switchButton: switchButton
    property alias playingIcon: playingIcon
    property alias playingLabel: playingLabel
    property alias presets: presets
    property alias presetsScrollBar: presetsScrollBar
    property alias noPresets: noPresets
    property alias settingsLabel: settingsLabel
    property alias textOsdLabel: textOsdLabel
    property alias imageOsdLabel: imageOsdLabel
    property alias textOsdSwitch: textOsdSwitch
    property alias imageOsdSwitch: imageOsdSwitch
    property alias stereoRow: stereoRow
    property alias stereoLabel: stereoLabel
    property alias leftEyeRadio: leftEyeRadio
    property alias rightEyeRadio: rightEyeRadio
    property alias brightnessRow: brightnessRow
    property alias brightnessLabel: brightnessLabel
    property alias brightnessSlider: brightnessSlider
    property alias brightnessValue: brightnessValue
    property alias lockedText: lockedText
    property alias commands: commands
    property alias noCommands: noCommands

    ToggleButtonBox {
        id: tabBox
        objectName: "screenTabBox"
        anchors.horizontalCenter: root.horizontalCenter
        y: root.tabBoxTop
    }

    Item {
        id: screenPage
        anchors.fill: parent

        Image {
            id: leftArrow
            x: root.sideMargin
            y: root.stripTop
            width: root.arrowSize
            height: root.arrowSize
            sourceSize.width: root.arrowSize
            sourceSize.height: root.arrowSize
            MouseArea {
                id: leftArrowTouch
                objectName: "stripLeft"
                anchors.fill: parent
            }
        }

        ListView {
            id: strip
            objectName: "screenStrip"
            x: root.sideMargin + root.arrowSize + 10
            y: root.stripTop
            width: root.width - 2 * (root.sideMargin + root.arrowSize + 10)
            height: root.stripHeight
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
        }

        Image {
            id: rightArrow
            x: root.width - root.sideMargin - root.arrowSize
            y: root.stripTop
            width: root.arrowSize
            height: root.arrowSize
            sourceSize.width: root.arrowSize
            sourceSize.height: root.arrowSize
            MouseArea {
                id: rightArrowTouch
                objectName: "stripRight"
                anchors.fill: parent
            }
        }

        Row {
            x: root.sideMargin
            y: root.sectionTop
            height: root.presetButtonHeight
            spacing: 16

            Text {
                id: presetsLabel
                height: root.presetButtonHeight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: "#e1e1e1"
            }
            HollowButton {
                id: switchButton
                objectName: "presetSwitch"
                y: (root.presetButtonHeight - height) / 2
                buttonType: 1
            }
            Image {
                id: playingIcon
                y: (root.presetButtonHeight - height) / 2
                width: 28
                height: 28
                sourceSize.width: 28
                sourceSize.height: 28
            }
            Text {
                id: playingLabel
                height: root.presetButtonHeight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: "#f5a623"
            }
        }

        ListView {
            id: presets
            objectName: "presetList"
            x: root.sideMargin
            y: root.sectionTop + root.presetButtonHeight + 20
            width: root.presetButtonWidth
            height: root.height - y - 30
            spacing: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
        }

        ScrollBar {
            id: presetsScrollBar
            x: presets.x + presets.width + 4
            y: presets.y
            height: presets.height
            flickable: presets
        }

        Text {
            id: noPresets
            objectName: "noPresets"
            x: root.sideMargin
            y: root.sectionTop + root.presetButtonHeight + 30
            font.pixelSize: root.fontPx
            color: "#8ea0c0"
        }

        Column {
            x: root.settingsX
            y: root.sectionTop

            Text {
                id: settingsLabel
                height: root.presetButtonHeight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: "#e1e1e1"
            }
            Row {
                height: root.settingsRowHeight
                spacing: root.settingsSpacing
                Text {
                    id: textOsdLabel
                    width: root.settingsLabelWidth
                    height: root.settingsRowHeight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: root.fontPx
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: root.minimumLabelPx
                    color: "#e1e1e1"
                }
                SwitchButton {
                    id: textOsdSwitch
                    objectName: "textOsdSwitch"
                    y: (root.settingsRowHeight - height) / 2
                }
            }
            Row {
                height: root.settingsRowHeight
                spacing: root.settingsSpacing
                Text {
                    id: imageOsdLabel
                    width: root.settingsLabelWidth
                    height: root.settingsRowHeight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: root.fontPx
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: root.minimumLabelPx
                    color: "#e1e1e1"
                }
                SwitchButton {
                    id: imageOsdSwitch
                    objectName: "imageOsdSwitch"
                    y: (root.settingsRowHeight - height) / 2
                }
            }
            Grid {
                id: stereoRow
                columns: root.controlsBelowLabel ? 1 : 2
                spacing: root.settingsSpacing
                rowSpacing: 0
                Text {
                    id: stereoLabel
                    width: root.controlsBelowLabel ? root.width - root.settingsX - root.sideMargin
                                                   : root.settingsLabelWidth
                    height: root.settingsRowHeight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: root.fontPx
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: root.minimumLabelPx
                    color: "#e1e1e1"
                }
                Row {
                    height: root.settingsRowHeight
                    spacing: root.settingsSpacing
                    MyRadioButton {
                        id: leftEyeRadio
                        objectName: "leftEyeRadio"
                        y: (root.settingsRowHeight - height) / 2
                    }
                    MyRadioButton {
                        id: rightEyeRadio
                        objectName: "rightEyeRadio"
                        y: (root.settingsRowHeight - height) / 2
                    }
                }
            }
            Grid {
                id: brightnessRow
                columns: root.controlsBelowLabel ? 1 : 2
                spacing: root.settingsSpacing
                rowSpacing: 0
                Text {
                    id: brightnessLabel
                    width: root.controlsBelowLabel ? root.width - root.settingsX - root.sideMargin
                                                   : root.settingsLabelWidth
                    height: root.settingsRowHeight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: root.fontPx
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: root.minimumLabelPx
                    color: "#e1e1e1"
                }
                Row {
                    height: root.settingsRowHeight
                    spacing: root.settingsSpacing
                    CustomizingSlider {
                        id: brightnessSlider
                        objectName: "screenBrightnessSlider"
                        y: (root.settingsRowHeight - height) / 2
                        width: root.sliderWidth
                        from: 0
                        to: 100
                        stepSize: 1
                    }
                    Text {
                        id: brightnessValue
                        height: root.settingsRowHeight
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: root.fontPx
                        color: "#0a8ef4"
                    }
                }
            }
            Text {
                id: lockedText
                objectName: "tourLockedText"
                height: root.settingsRowHeight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.fontPx
                color: "#f5a623"
            }
        }
    }

    Item {
        id: commandPage
        anchors.fill: parent

        GridView {
            id: commands
            objectName: "commandGrid"
            x: root.sideMargin
            y: root.stripTop
            width: root.width - 2 * root.sideMargin
            height: root.height - root.stripTop - 30
            cellWidth: root.cmdButtonWidth + 20
            cellHeight: root.cmdButtonHeight + 20
            clip: true
            boundsBehavior: Flickable.StopAtBounds
        }

        Text {
            id: noCommands
            objectName: "noCommands"
            anchors.centerIn: parent
            font.pixelSize: root.fontPx
            color: "#8ea0c0"
        }
    }
}
