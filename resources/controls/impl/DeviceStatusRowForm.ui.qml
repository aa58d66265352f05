import QtQuick 2.12
import "qrc:/"

// Temperature, fan and voltage: an icon, a name and the state, side by side.
Item {
    id: form
    property real itemSpacing: 356
    property int fontSize: 24
    readonly property var res1280: ({ "icons": "qrc:/image/device_page/status/", "iconSize": 32 })
    readonly property var res1024: ({ "icons": "qrc:/image/1024x600/device_page/status/", "iconSize": 24 })
    readonly property var resolution: [res1280, res1024]
    readonly property var res: resolution[Locator.resolution]
    property alias temperatureIcon: temperatureIcon
    property alias temperatureName: temperatureName
    property alias temperatureState: temperatureState
    property alias fanIcon: fanIcon
    property alias fanName: fanName
    property alias fanState: fanState
    property alias voltageIcon: voltageIcon
    property alias voltageName: voltageName
    property alias voltageState: voltageState
    height: res.iconSize

    Row {
        spacing: 8
        Image { id: temperatureIcon }
        Text { id: temperatureName; font.pixelSize: form.fontSize; color: Theme.textSoft }
        Text { id: temperatureState; font.pixelSize: form.fontSize }
    }

    Row {
        x: form.itemSpacing
        spacing: 8
        Image { id: fanIcon }
        Text { id: fanName; font.pixelSize: form.fontSize; color: Theme.textSoft }
        Text { id: fanState; font.pixelSize: form.fontSize }
    }

    Row {
        x: form.itemSpacing * 2
        spacing: 8
        Image { id: voltageIcon }
        Text { id: voltageName; font.pixelSize: form.fontSize; color: Theme.textSoft }
        Text { id: voltageState; font.pixelSize: form.fontSize }
    }
}
