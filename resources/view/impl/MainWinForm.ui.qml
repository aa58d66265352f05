import QtQuick 2.12
import "qrc:/view/base"
import "qrc:/controls"
import "qrc:/"

BaseView {
    id: form

    readonly property var res1280: ({
        "logoX": 47, "logoY": 41, "logoWidth": 620, "logoHeight": 124, "logoImageHeight": 92,
        "lockY": 80, "labelY": 85,
        "bigWidth": 381, "bigHeight": 509, "smallWidth": 383, "smallHeight": 157,
        "deviceX": 47, "deviceY": 200, "mvrX": 448, "smallX": 850, "settingsY": 200, "languageY": 376,
        "aboutY": 552, "bigIconSize": 120, "bigIconAbove": 40, "bigTextBelow": 30,
        "smallIconWidth": 64, "smallIconHeight": 60, "smallIconX": 70, "smallTextGap": 40, "fontSize": 36,
        "bigBg": "qrc:/image/main_page/bg1.png", "smallBg": "qrc:/image/main_page/bg2.png",
        "deviceIcon": "qrc:/image/main_page/icon_device.png", "mvrIcon": "qrc:/image/main_page/icon_mvr.png",
        "settingsIcon": "qrc:/image/main_page/icon_settings.png",
        "languageIcon": "qrc:/image/main_page/icon_language.png",
        "aboutIcon": "qrc:/image/main_page/icon_about.png",
        "badgeEn": "qrc:/image/main_page/Enhanced_EN.png", "badgeCn": "qrc:/image/main_page/Enhanced_CN.png",
        "kiteLogo": "qrc:/image/main_page/Kite_LOGO.png", "wrenLogo": "qrc:/image/main_page/Wren_LOGO.png",
        "ibisLogo": "qrc:/image/main_page/Ibis LOGO.png"
    })
    readonly property var res1024: ({
        "logoX": 38, "logoY": 30, "logoWidth": 496, "logoHeight": 94, "logoImageHeight": 66,
        "lockY": 80, "labelY": 56,
        "bigWidth": 300, "bigHeight": 434, "smallWidth": 300, "smallHeight": 130,
        "deviceX": 40, "deviceY": 134, "mvrX": 362, "smallX": 684, "settingsY": 134, "languageY": 286,
        "aboutY": 438, "bigIconSize": 96, "bigIconAbove": 30, "bigTextBelow": 44,
        "smallIconWidth": 82, "smallIconHeight": 82, "smallIconX": 20, "smallTextGap": 10, "fontSize": 34,
        "bigBg": "qrc:/image/1024x600/common/moduleBigBg_normal.png",
        "smallBg": "qrc:/image/1024x600/common/moduleSmallBg_normal.png",
        "deviceIcon": "qrc:/image/1024x600/main_page/icon_device.png",
        "mvrIcon": "qrc:/image/1024x600/main_page/icon_mvr.png",
        "settingsIcon": "qrc:/image/1024x600/main_page/icon_settings.png",
        "languageIcon": "qrc:/image/1024x600/main_page/icon_language.png",
        "aboutIcon": "qrc:/image/1024x600/main_page/icon_about.png",
        "badgeEn": "qrc:/image/1024x600/main_page/Enhanced_EN.png",
        "badgeCn": "qrc:/image/1024x600/main_page/Enhanced_CN.png",
        "kiteLogo": "qrc:/image/1024x600/main_page/icon_kiteLogo.png",
        "wrenLogo": "qrc:/image/1024x600/main_page/icon_wrenLogo.png",
        "ibisLogo": "qrc:/image/1024x600/main_page/icon_ibisLogo.png"
    })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]

    property alias logo: logo
    property alias badge: badge
    property alias lockIcon: lockIcon
    property alias addressLabel: addressLabel
    property alias deviceArea: deviceArea
    property alias mvrArea: mvrArea
    property alias settingsArea: settingsArea
    property alias languageArea: languageArea
    property alias aboutArea: aboutArea
    property alias deviceText: deviceText
    property alias mvrText: mvrText
    property alias settingsText: settingsText
    property alias languageText: languageText
    property alias aboutText: aboutText

    dispReturnButton: false

    Item {
        id: logoBox
        x: form.res.logoX
        y: form.res.logoY
        width: form.res.logoWidth
        height: form.res.logoHeight

        AnimatedImage {
            id: logo
            anchors.verticalCenter: logoBox.verticalCenter
            width: logoBox.width
            height: form.res.logoImageHeight
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
        }

        Image {
            id: badge
            x: logo.paintedWidth + 2
            anchors.bottom: logo.bottom
        }
    }

    Image {
        id: lockIcon
        anchors.horizontalCenter: form.horizontalCenter
        y: form.res.lockY
        source: "qrc:/image/WebLock/icon_locked.png"
    }

    DevNameLabel {
        id: addressLabel
        anchors.right: settingsTile.right
        y: form.res.labelY
    }

    Item {
        id: deviceTile
        x: form.res.deviceX
        y: form.res.deviceY
        width: form.res.bigWidth
        height: form.res.bigHeight

        Image {
            anchors.fill: parent
            source: form.res.bigBg
            smooth: false
            opacity: deviceArea.pressed ? 0.5 : 1
        }

        Image {
            anchors.horizontalCenter: deviceTile.horizontalCenter
            anchors.bottom: deviceTile.verticalCenter
            anchors.bottomMargin: form.res.bigIconAbove
            width: form.res.bigIconSize
            height: form.res.bigIconSize
            source: form.res.deviceIcon
        }

        Text {
            id: deviceText
            anchors.horizontalCenter: deviceTile.horizontalCenter
            anchors.top: deviceTile.verticalCenter
            anchors.topMargin: form.res.bigTextBelow
            color: Theme.white
            font.pixelSize: form.res.fontSize
        }

        MouseArea {
            id: deviceArea
            anchors.fill: parent
        }
    }

    Item {
        id: mvrTile
        x: form.res.mvrX
        y: form.res.deviceY
        width: form.res.bigWidth
        height: form.res.bigHeight

        Image {
            anchors.fill: parent
            source: form.res.bigBg
            smooth: false
            opacity: mvrArea.pressed ? 0.5 : 1
        }

        Image {
            anchors.horizontalCenter: mvrTile.horizontalCenter
            anchors.bottom: mvrTile.verticalCenter
            anchors.bottomMargin: form.res.bigIconAbove
            width: form.res.bigIconSize
            height: form.res.bigIconSize
            source: form.res.mvrIcon
        }

        Text {
            id: mvrText
            anchors.horizontalCenter: mvrTile.horizontalCenter
            anchors.top: mvrTile.verticalCenter
            anchors.topMargin: form.res.bigTextBelow
            color: Theme.white
            font.pixelSize: form.res.fontSize
        }

        MouseArea {
            id: mvrArea
            anchors.fill: parent
        }
    }

    Item {
        id: settingsTile
        x: form.res.smallX
        y: form.res.settingsY
        width: form.res.smallWidth
        height: form.res.smallHeight

        Image {
            anchors.fill: parent
            source: form.res.smallBg
            smooth: false
            opacity: settingsArea.pressed ? 0.5 : 1
        }

        Image {
            id: settingsIcon
            x: form.res.smallIconX
            anchors.verticalCenter: settingsTile.verticalCenter
            width: form.res.smallIconWidth
            height: form.res.smallIconHeight
            source: form.res.settingsIcon
        }

        Text {
            id: settingsText
            anchors.left: settingsIcon.right
            anchors.leftMargin: form.res.smallTextGap
            anchors.verticalCenter: settingsTile.verticalCenter
            color: Theme.white
            font.pixelSize: form.res.fontSize
        }

        MouseArea {
            id: settingsArea
            anchors.fill: parent
        }
    }

    Item {
        id: languageTile
        x: form.res.smallX
        y: form.res.languageY
        width: form.res.smallWidth
        height: form.res.smallHeight

        Image {
            anchors.fill: parent
            source: form.res.smallBg
            smooth: false
            opacity: languageArea.pressed ? 0.5 : 1
        }

        Image {
            id: languageIcon
            x: form.res.smallIconX
            anchors.verticalCenter: languageTile.verticalCenter
            width: form.res.smallIconWidth
            height: form.res.smallIconHeight
            source: form.res.languageIcon
        }

        Text {
            id: languageText
            anchors.left: languageIcon.right
            anchors.leftMargin: form.res.smallTextGap
            anchors.verticalCenter: languageTile.verticalCenter
            color: Theme.white
            font.pixelSize: form.res.fontSize
        }

        MouseArea {
            id: languageArea
            anchors.fill: parent
        }
    }

    Item {
        id: aboutTile
        x: form.res.smallX
        y: form.res.aboutY
        width: form.res.smallWidth
        height: form.res.smallHeight

        Image {
            anchors.fill: parent
            source: form.res.smallBg
            smooth: false
            opacity: aboutArea.pressed ? 0.5 : 1
        }

        Image {
            id: aboutIcon
            x: form.res.smallIconX
            anchors.verticalCenter: aboutTile.verticalCenter
            width: form.res.smallIconWidth
            height: form.res.smallIconHeight
            source: form.res.aboutIcon
        }

        Text {
            id: aboutText
            anchors.left: aboutIcon.right
            anchors.leftMargin: form.res.smallTextGap
            anchors.verticalCenter: aboutTile.verticalCenter
            color: Theme.white
            font.pixelSize: form.res.fontSize
        }

        MouseArea {
            id: aboutArea
            anchors.fill: parent
        }
    }
}
