import QtQuick 2.12
import "qrc:/view" as View

View.AboutWin {
    logoX: 72
    logoY: 110
    logoWidth: 420
    logoHeight: 74
    rowsTop: 230
    rowsWidth: 900
    rowSpacing: 28
    keyWidth: 190
    fontPx: 21
    kiteLogo: "qrc:/image/1024x600/main_page/icon_kiteLogo.png"
    wrenLogo: "qrc:/image/1024x600/main_page/icon_wrenLogo.png"
    ibisLogo: "qrc:/image/1024x600/main_page/icon_ibisLogo.png"
}
