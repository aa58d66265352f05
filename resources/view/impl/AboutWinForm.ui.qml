import QtQuick 2.12
import "qrc:/view/base"

// About window: the logo and up to seven caption/value rows.
BaseView {
    id: root

    property int logoX: 92
    property int logoY: 157
    property int logoWidth: 520
    property int logoHeight: 92
    property int rowsTop: 300
    property int rowsWidth: 1167
    property int rowSpacing: 38
    property int keyWidth: 240
    property int fontPx: 28
    property string kiteLogo: "qrc:/image/main_page/Kite_LOGO.png"
    property string wrenLogo: "qrc:/image/main_page/Wren_LOGO.png"
    property string ibisLogo: "qrc:/image/main_page/Ibis LOGO.png"

    property alias logo: logo
    property alias rows: rows

    Item {
        x: root.logoX
        y: root.logoY
        width: root.logoWidth
        height: root.logoHeight

        AnimatedImage {
            id: logo
            objectName: "aboutLogo"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
        }
    }

    Column {
        x: root.logoX
        y: root.rowsTop
        width: root.rowsWidth
        spacing: root.rowSpacing

        Repeater {
            id: rows
            objectName: "aboutRows"
            delegate: Row {
                spacing: 12
                Text {
                    width: root.keyWidth
                    font.pixelSize: root.fontPx
                    color: "#8ea0c0"
                    text: modelData.key
                }
                Text {
                    width: root.rowsWidth - root.keyWidth - 12
                    font.pixelSize: root.fontPx
                    color: "#e1e1e1"
                    elide: Text.ElideRight
                    text: modelData.value
                }
            }
        }
    }
}
