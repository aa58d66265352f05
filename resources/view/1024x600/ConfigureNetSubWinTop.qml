import QtQuick 2.12
import "qrc:/view/config"

ConfigureNetSubWin {
    fontPx: 21
    rowHeight: 50
    rowSpacing: 20
    labelWidth: 230
    pageTop: 100
    tabBoxTop: 24
    serialLabelWidth: 180
    serialPairLabelWidth: 120
    buttonMargin: 24
}
