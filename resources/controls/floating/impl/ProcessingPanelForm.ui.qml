import QtQuick 2.12
import "qrc:/controls/floating/base"
import "qrc:/"

BaseNoticePanel {
    id: form

    readonly property var res1280: ({
        "iconY": 60, "iconSize": 96, "icon": "qrc:/image/config_page/loading_icon.png", "textY": 180, "textSize": 30
    })
    readonly property var res1024: ({
        "iconY": 60, "iconSize": 72, "icon": "qrc:/image/1024x600/main_page/icon_loading.png", "textY": 166,
        "textSize": 21
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias icon: icon
    property alias tipsText: tipsText

    Image {
        id: icon
        anchors.horizontalCenter: form.box.horizontalCenter
        y: form.res.iconY
        width: form.res.iconSize
        height: form.res.iconSize
        source: form.res.icon
    }

    Text {
        id: tipsText
        anchors.horizontalCenter: form.box.horizontalCenter
        y: form.res.textY
        color: Theme.white
        font.pixelSize: form.res.textSize
    }
}
