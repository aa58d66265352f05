import QtQuick 2.12
import "qrc:/controls"
import "qrc:/controls/floating/base"
import "qrc:/"

BaseNoticePanel {
    id: form

    readonly property var res1280: ({ "width": 516, "listY": 40, "rowHeight": 60, "margin": 40, "rowSize": 24,
                                      "noticeSize": 16, "noticeMargin": 20, "labelWidth": 110,
                                      "buttonWidth": 160, "buttonHeight": 60, "buttonBottom": 30 })
    readonly property var res1024: ({ "width": 440, "listY": 30, "rowHeight": 60, "margin": 30, "rowSize": 21,
                                      "noticeSize": 14, "noticeMargin": 16, "labelWidth": 96,
                                      "buttonWidth": 148, "buttonHeight": 50, "buttonBottom": 24 })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias list: list
    property alias notice: notice
    property alias closeButton: closeButton

    boxWidth: res.width

    ListView {
        id: list
        x: form.res.margin
        y: form.res.listY
        width: form.boxWidth - 2 * form.res.margin
        height: count * form.res.rowHeight
        interactive: false
    }

    // The notice keeps its own line breaks; its longest line shrinks to fit
    // the box rather than wrapping into a stray word. It sits midway between
    // the list and the button, whatever the box's height leaves between them.
    Text {
        id: notice
        x: form.res.noticeMargin
        y: list.y + list.height + (closeButton.y - list.y - list.height - height) / 2
        width: form.boxWidth - 2 * form.res.noticeMargin
        horizontalAlignment: Text.AlignHCenter
        color: Theme.caution
        font.pixelSize: form.res.noticeSize
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }

    HollowButton {
        id: closeButton
        anchors.horizontalCenter: form.box.horizontalCenter
        anchors.bottom: form.box.bottom
        anchors.bottomMargin: form.res.buttonBottom
        width: form.res.buttonWidth
        height: form.res.buttonHeight
        buttonType: 1
    }
}
