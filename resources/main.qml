import QtQuick 2.12
import QtQuick.Window 2.12
import VideoItem 1.0

Window {
    id: root
    visible: true
    visibility: Window.FullScreen
    width: Screen.width
    height: Screen.height
    color: "#161E2E"

    property var initStatus: ModelManager.getModel("DeviceInitStatusModel")
    property var uDisk: ModelManager.getModel("DeviceUDiskModel")
    property int rate: initStatus && initStatus.json.rate !== undefined ? initStatus.json.rate : 0

    // The device has finished starting: let every model talk to the Middleware.
    function completeInitialisation() {
        if (ModelManager.initStated && rate === 100)
            initStatus.initComplete()
    }
    onRateChanged: completeInitialisation()

    // USB disks come and go: look again now and then.
    Timer {
        interval: 5000
        running: true
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            root.uDisk.uDiskSearch()
            root.uDisk.deviceSearchFile()
        }
    }

    // The multiviewer preview as the player delivers it.
    VideoItem {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: parent.width / 4
        height: width * 9 / 16
        playerCtl: player
    }

    Column {
        anchors.centerIn: parent
        spacing: 16
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "TARNIS"
            color: "#FFFFFF"
            font.pixelSize: 48
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.rate + " %"
            color: "#1B74B9"
            font.pixelSize: 24
        }
        Repeater {
            model: root.uDisk.zipFileList
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: modelData.name
                color: "#A0A8B8"
                font.pixelSize: 18
            }
        }
    }
}
