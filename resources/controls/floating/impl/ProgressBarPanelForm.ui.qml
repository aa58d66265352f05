import QtQuick 2.12
import "qrc:/controls"
import "qrc:/controls/floating/base"
import "qrc:/"

BaseNoticePanel {
    id: form

    readonly property var res1280: ({
        "titleY": 80, "titleSize": 30, "barY": 150, "barWidth": 480, "barHeight": 10, "percentY": 180,
        "percentSize": 26
    })
    readonly property var res1024: ({
        "titleY": 76, "titleSize": 21, "barY": 140, "barWidth": 338, "barHeight": 6, "percentY": 166,
        "percentSize": 21
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias title: title
    property alias bar: bar
    property alias percent: percent

    Text {
        id: title
        anchors.horizontalCenter: form.box.horizontalCenter
        y: form.res.titleY
        color: Theme.white
        font.pixelSize: form.res.titleSize
    }

    LineProgress {
        id: bar
        anchors.horizontalCenter: form.box.horizontalCenter
        y: form.res.barY
        width: form.res.barWidth
        height: form.res.barHeight
        color: Theme.progressTrack
        fillColor: Theme.highlight
    }

    Text {
        id: percent
        anchors.horizontalCenter: form.box.horizontalCenter
        y: form.res.percentY
        color: Theme.white
        font.pixelSize: form.res.percentSize
    }
}
