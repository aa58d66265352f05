import QtQuick 2.12
import "qrc:/controls"
import "qrc:/view/config"
import "qrc:/"

// Screen-control pane: the screen strip, presets, OSD, 3D and brightness of
// the current screen; a second tab with the stored commands.
Item {
    id: root
    // The pane's own size: at 1280x800 smaller than the settings frame, at
    // 1024x600 the frame inside its border. The window centres it across the
    // frame with its tabs on the other panes' tab line.
    readonly property var res1280: ({
        "width": 826, "height": 500, "fontPx": 24, "stripFontPx": 20, "tabBoxTop": 0, "stripTop": 76, "stripHeight": 34,
        "stripButtonWidth": 120, "arrowSize": 34, "sideMargin": 20, "sectionTop": 124, "presetButtonWidth": 375,
        "presetButtonHeight": 52, "settingsX": 420, "settingsLabelWidth": 150, "settingsSpacing": 12,
        "settingsRowHeight": 46, "sliderWidth": 280, "controlsBelowLabel": true, "cmdButtonWidth": 230,
        "cmdButtonHeight": 64, "imagePath": "qrc:/image/config_page/"
    })
    readonly property var res1024: ({
        "width": 822, "height": 496, "fontPx": 18, "stripFontPx": 16, "tabBoxTop": 24, "stripTop": 86, "stripHeight": 30,
        "stripButtonWidth": 110, "arrowSize": 30, "sideMargin": 24, "sectionTop": 134, "presetButtonWidth": 300,
        "presetButtonHeight": 44, "settingsX": 350, "settingsLabelWidth": 156, "settingsSpacing": 14,
        "settingsRowHeight": 50, "sliderWidth": 200, "controlsBelowLabel": false, "cmdButtonWidth": 180,
        "cmdButtonHeight": 54, "imagePath": "qrc:/image/1024x600/config_page/"
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    width: res.width
    height: res.height
    // A setting's name longer than its column shrinks down to this size.
    property int minimumLabelPx: 14
    // One gap between a setting's label and its control on every row, so that
    // the switches, eye buttons and slider start on one line.
    // Where the column is too narrow for the eye buttons or the brightness
    // slider beside their labels, they go on a line of their own below them.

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
        y: root.res.tabBoxTop
    }

    Item {
        id: screenPage
        anchors.fill: parent

        Image {
            id: leftArrow
            x: root.res.sideMargin
            y: root.res.stripTop
            width: root.res.arrowSize
            height: root.res.arrowSize
            sourceSize.width: root.res.arrowSize
            sourceSize.height: root.res.arrowSize
            MouseArea {
                id: leftArrowTouch
                objectName: "stripLeft"
                anchors.fill: parent
            }
        }

        ListView {
            id: strip
            objectName: "screenStrip"
            x: root.res.sideMargin + root.res.arrowSize + 10
            y: root.res.stripTop
            width: root.width - 2 * (root.res.sideMargin + root.res.arrowSize + 10)
            height: root.res.stripHeight
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
        }

        Image {
            id: rightArrow
            x: root.width - root.res.sideMargin - root.res.arrowSize
            y: root.res.stripTop
            width: root.res.arrowSize
            height: root.res.arrowSize
            sourceSize.width: root.res.arrowSize
            sourceSize.height: root.res.arrowSize
            MouseArea {
                id: rightArrowTouch
                objectName: "stripRight"
                anchors.fill: parent
            }
        }

        Row {
            x: root.res.sideMargin
            y: root.res.sectionTop
            height: root.res.presetButtonHeight
            spacing: 16

            Text {
                id: presetsLabel
                height: root.res.presetButtonHeight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.res.fontPx
                color: Theme.textSoft
            }
            HollowButton {
                id: switchButton
                objectName: "presetSwitch"
                y: (root.res.presetButtonHeight - height) / 2
                buttonType: 1
            }
            Image {
                id: playingIcon
                y: (root.res.presetButtonHeight - height) / 2
                width: 28
                height: 28
                sourceSize.width: 28
                sourceSize.height: 28
            }
            Text {
                id: playingLabel
                height: root.res.presetButtonHeight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.res.fontPx
                color: Theme.warning
            }
        }

        ListView {
            id: presets
            objectName: "presetList"
            x: root.res.sideMargin
            y: root.res.sectionTop + root.res.presetButtonHeight + 20
            width: root.res.presetButtonWidth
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
            x: root.res.sideMargin
            y: root.res.sectionTop + root.res.presetButtonHeight + 30
            font.pixelSize: root.res.fontPx
            color: Theme.textDim
        }

        Column {
            x: root.res.settingsX
            y: root.res.sectionTop

            Text {
                id: settingsLabel
                height: root.res.presetButtonHeight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.res.fontPx
                color: Theme.textSoft
            }
            Row {
                height: root.res.settingsRowHeight
                spacing: root.res.settingsSpacing
                Text {
                    id: textOsdLabel
                    width: root.res.settingsLabelWidth
                    height: root.res.settingsRowHeight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: root.res.fontPx
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: root.minimumLabelPx
                    color: Theme.textSoft
                }
                SwitchButton {
                    id: textOsdSwitch
                    objectName: "textOsdSwitch"
                    y: (root.res.settingsRowHeight - height) / 2
                }
            }
            Row {
                height: root.res.settingsRowHeight
                spacing: root.res.settingsSpacing
                Text {
                    id: imageOsdLabel
                    width: root.res.settingsLabelWidth
                    height: root.res.settingsRowHeight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: root.res.fontPx
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: root.minimumLabelPx
                    color: Theme.textSoft
                }
                SwitchButton {
                    id: imageOsdSwitch
                    objectName: "imageOsdSwitch"
                    y: (root.res.settingsRowHeight - height) / 2
                }
            }
            Grid {
                id: stereoRow
                columns: root.res.controlsBelowLabel ? 1 : 2
                spacing: root.res.settingsSpacing
                rowSpacing: 0
                Text {
                    id: stereoLabel
                    width: root.res.controlsBelowLabel ? root.width - root.res.settingsX - root.res.sideMargin
                                                   : root.res.settingsLabelWidth
                    height: root.res.settingsRowHeight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: root.res.fontPx
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: root.minimumLabelPx
                    color: Theme.textSoft
                }
                Row {
                    height: root.res.settingsRowHeight
                    spacing: root.res.settingsSpacing
                    MyRadioButton {
                        id: leftEyeRadio
                        objectName: "leftEyeRadio"
                        y: (root.res.settingsRowHeight - height) / 2
                    }
                    MyRadioButton {
                        id: rightEyeRadio
                        objectName: "rightEyeRadio"
                        y: (root.res.settingsRowHeight - height) / 2
                    }
                }
            }
            Grid {
                id: brightnessRow
                columns: root.res.controlsBelowLabel ? 1 : 2
                spacing: root.res.settingsSpacing
                rowSpacing: 0
                Text {
                    id: brightnessLabel
                    width: root.res.controlsBelowLabel ? root.width - root.res.settingsX - root.res.sideMargin
                                                   : root.res.settingsLabelWidth
                    height: root.res.settingsRowHeight
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: root.res.fontPx
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: root.minimumLabelPx
                    color: Theme.textSoft
                }
                Row {
                    height: root.res.settingsRowHeight
                    spacing: root.res.settingsSpacing
                    CustomizingSlider {
                        id: brightnessSlider
                        objectName: "screenBrightnessSlider"
                        y: (root.res.settingsRowHeight - height) / 2
                        width: root.res.sliderWidth
                        from: 0
                        to: 100
                        stepSize: 1
                    }
                    Text {
                        id: brightnessValue
                        height: root.res.settingsRowHeight
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: root.res.fontPx
                        color: Theme.highlight
                    }
                }
            }
            Text {
                id: lockedText
                objectName: "tourLockedText"
                height: root.res.settingsRowHeight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: root.res.fontPx
                color: Theme.warning
            }
        }
    }

    Item {
        id: commandPage
        anchors.fill: parent

        GridView {
            id: commands
            objectName: "commandGrid"
            x: root.res.sideMargin
            y: root.res.stripTop
            width: root.width - 2 * root.res.sideMargin
            height: root.height - root.res.stripTop - 30
            cellWidth: root.res.cmdButtonWidth + 20
            cellHeight: root.res.cmdButtonHeight + 20
            clip: true
            boundsBehavior: Flickable.StopAtBounds
        }

        Text {
            id: noCommands
            objectName: "noCommands"
            anchors.centerIn: parent
            font.pixelSize: root.res.fontPx
            color: Theme.textDim
        }
    }
}
