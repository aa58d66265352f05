import QtQuick 2.12
import "qrc:/view/config"

ConfigureFirewareVersionWin {
    fontPx: 21
    lineHeight: 44
    tabBoxTop: 24
    listTop: 100
    nameWidth: 380
}
