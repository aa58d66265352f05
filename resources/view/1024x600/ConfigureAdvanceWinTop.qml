import QtQuick 2.12
import "qrc:/view/config"

ConfigureAdvanceWin {
    fontPx: 21
    smallFontPx: 18
    markFontPx: 16
    rowHeight: 50
    rowSpacing: 36
    tabBoxTop: 24
    pageTop: 100
    labelWidth: 250
    valueWidth: 90
    sliderWidth: 338
    lcdButtonWidth: 80
    lcdButtonHeight: 46
    buttonMargin: 24
    pictureWidth: 210
    pictureHeight: 180
    pictureIconSize: 80
    imagePath: "qrc:/image/1024x600/config_page/"
}
