import QtQuick 2.12
import "qrc:/"

Row {
    id: form

    readonly property var res1280: ({
        "iconSize": 28, "textGap": 16, "fontSize": 24, "reminderGap": 37,
        "linkIcon": "qrc:/image/main_page/ip_icon.png", "noLinkIcon": "qrc:/image/main_page/no_ip_icon.png",
        "reminder": "qrc:/image/main_page/hint_icon.png"
    })
    readonly property var res1024: ({
        "iconSize": 24, "textGap": 8, "fontSize": 21, "reminderGap": 37,
        "linkIcon": "qrc:/image/1024x600/main_page/icon_ip.png",
        "noLinkIcon": "qrc:/image/1024x600/main_page/icon_ipNo.png",
        "reminder": "qrc:/image/1024x600/main_page/icon_reminder.png"
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias reminder: reminder
    property alias icon: icon
    property alias label: label

    Image {
        id: reminder
        anchors.verticalCenter: form.verticalCenter
        width: form.res.iconSize
        height: form.res.iconSize
        source: form.res.reminder
    }

    Item {
        width: form.res.reminderGap
        height: 1
        visible: reminder.visible
    }

    Image {
        id: icon
        anchors.verticalCenter: form.verticalCenter
        width: form.res.iconSize
        height: form.res.iconSize
    }

    Item {
        width: form.res.textGap
        height: 1
    }

    Text {
        id: label
        anchors.verticalCenter: form.verticalCenter
        color: Theme.textDim
        font.pixelSize: form.res.fontSize
    }
}
