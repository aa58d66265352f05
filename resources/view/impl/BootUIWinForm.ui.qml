import QtQuick 2.12
import "qrc:/view/base"
import "qrc:/controls"
import "qrc:/"

BaseView {
    id: form

    readonly property var res1280: ({
        "barX": 433, "barY": 406, "barWidth": 416, "logoWidth": 620, "logoHeight": 124, "logoGap": 27,
        "fontSize": 24, "logo": "qrc:/image/main_page/TARNIS LOGO.png"
    })
    readonly property var res1024: ({
        "barX": 332, "barY": 351, "barWidth": 360, "logoWidth": 225, "logoHeight": 53, "logoGap": 60,
        "fontSize": 18, "logo": "qrc:/image/1024x600/main_page/icon_tarnis.png"
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias bar: bar
    property alias logo: logo
    property alias logoBox: logoBox
    property alias rateText: rateText

    showBackground: false
    dispReturnButton: false

    Item {
        id: logoBox
        anchors.horizontalCenter: bar.horizontalCenter
        anchors.bottom: bar.top
        anchors.bottomMargin: form.res.logoGap
        width: form.res.logoWidth
        height: form.res.logoHeight

        AnimatedImage {
            id: logo
            anchors.centerIn: parent
            fillMode: Image.PreserveAspectFit
        }
    }

    LineProgress {
        id: bar
        x: form.res.barX
        y: form.res.barY
        width: form.res.barWidth
        height: 10
        color: Theme.track
        fillColor: Theme.accent
    }

    Text {
        id: rateText
        anchors.horizontalCenter: bar.horizontalCenter
        anchors.top: bar.bottom
        anchors.topMargin: 17
        color: Theme.text
        font.pixelSize: form.res.fontSize
    }
}
