import QtQuick 2.12
import "qrc:/view" as View

View.MVRWin {
    frameX: 27
    frameY: 76
    frameWidth: 970
    frameHeight: 500
    frameRadius: 8
    offlineFontPx: 18
}
