import QtQuick 2.12

// Temperature, fan and voltage: an icon, a name and the state, side by side.
Item {
    id: form
    property real itemSpacing: 356
    property int fontSize: 24
    property int iconSize: 32
    property alias temperatureIcon: temperatureIcon
    property alias temperatureName: temperatureName
    property alias temperatureState: temperatureState
    property alias fanIcon: fanIcon
    property alias fanName: fanName
    property alias fanState: fanState
    property alias voltageIcon: voltageIcon
    property alias voltageName: voltageName
    property alias voltageState: voltageState
    height: iconSize

    Row {
        spacing: 8
        Image { id: temperatureIcon; anchors.verticalCenter: parent.verticalCenter }
        Text { id: temperatureName; font.pixelSize: form.fontSize; color: "#e1e1e1"; anchors.verticalCenter: parent.verticalCenter }
        Text { id: temperatureState; font.pixelSize: form.fontSize; anchors.verticalCenter: parent.verticalCenter }
    }

    Row {
        x: form.itemSpacing
        spacing: 8
        Image { id: fanIcon; anchors.verticalCenter: parent.verticalCenter }
        Text { id: fanName; font.pixelSize: form.fontSize; color: "#e1e1e1"; anchors.verticalCenter: parent.verticalCenter }
        Text { id: fanState; font.pixelSize: form.fontSize; anchors.verticalCenter: parent.verticalCenter }
    }

    Row {
        x: form.itemSpacing * 2
        spacing: 8
        Image { id: voltageIcon; anchors.verticalCenter: parent.verticalCenter }
        Text { id: voltageName; font.pixelSize: form.fontSize; color: "#e1e1e1"; anchors.verticalCenter: parent.verticalCenter }
        Text { id: voltageState; font.pixelSize: form.fontSize; anchors.verticalCenter: parent.verticalCenter }
    }
}
