import QtQuick 2.12
import "qrc:/view/base"
import "qrc:/"

// About window: the logo and up to seven caption/value rows.
BaseView {
    id: root

    readonly property var res1280: ({
        "logoX": 92, "logoY": 157, "logoWidth": 520, "logoHeight": 92, "rowsTop": 300, "rowsWidth": 1167,
        "rowSpacing": 38, "keyWidth": 240, "fontPx": 28, "kiteLogo": "qrc:/image/main_page/Kite_LOGO.png",
        "wrenLogo": "qrc:/image/main_page/Wren_LOGO.png", "ibisLogo": "qrc:/image/main_page/Ibis LOGO.png"
    })
    readonly property var res1024: ({
        "logoX": 72, "logoY": 110, "logoWidth": 420, "logoHeight": 74, "rowsTop": 230, "rowsWidth": 900,
        "rowSpacing": 28, "keyWidth": 190, "fontPx": 21,
        "kiteLogo": "qrc:/image/1024x600/main_page/icon_kiteLogo.png",
        "wrenLogo": "qrc:/image/1024x600/main_page/icon_wrenLogo.png",
        "ibisLogo": "qrc:/image/1024x600/main_page/icon_ibisLogo.png"
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias logo: logo
    property alias rows: rows

    Item {
        x: root.res.logoX
        y: root.res.logoY
        width: root.res.logoWidth
        height: root.res.logoHeight

        AnimatedImage {
            id: logo
            objectName: "aboutLogo"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
        }
    }

    Column {
        x: root.res.logoX
        y: root.res.rowsTop
        width: root.res.rowsWidth
        spacing: root.res.rowSpacing

        Repeater {
            id: rows
            objectName: "aboutRows"
            delegate: Row {
                spacing: 12
                Text {
                    width: root.res.keyWidth
                    font.pixelSize: root.res.fontPx
                    color: Theme.textDim
                    text: modelData.key
                }
                Text {
                    width: root.res.rowsWidth - root.res.keyWidth - 12
                    font.pixelSize: root.res.fontPx
                    color: Theme.textSoft
                    elide: Text.ElideRight
                    text: modelData.value
                }
            }
        }
    }
}
