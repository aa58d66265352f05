import QtQuick 2.12
import "qrc:/view/config"

ConfigureScreenPanel {
    fontPx: 18
    stripFontPx: 16
    tabBoxTop: 24
    stripTop: 86
    stripHeight: 30
    stripButtonWidth: 110
    arrowSize: 30
    sideMargin: 24
    sectionTop: 134
    presetButtonWidth: 300
    presetButtonHeight: 44
    settingsX: 350
    settingsLabelWidth: 156
    settingsSpacing: 14
    settingsRowHeight: 50
    sliderWidth: 200
    controlsBelowLabel: false
    cmdButtonWidth: 180
    cmdButtonHeight: 54
    imagePath: "qrc:/image/1024x600/config_page/"
}
