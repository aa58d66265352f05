import QtQuick 2.12
import "qrc:/"
import "impl"

// Start-up progress: a 50 ms tick polls the registry's state until the
// device reports 100 % and the status document (or its limited form) has
// arrived. The tick also repeats initComplete() until then.
BootUIWinForm {
    id: bootWin

    // 0 to 1; 1 ends the boot.
    property real value: 0
    property int rate: 0
    property bool finished: false

    function tick() {
        if (ModelManager.initStated !== true)
            return
        var initStatus = ModelSet.initStatus
        // -1 while the device has not reported its progress.
        if (initStatus === null || initStatus.rate < 0)
            return
        var newRate = initStatus.rate
        rate = newRate
        if (newRate < 100) {
            value = newRate / 100
            return
        }
        initStatus.initComplete()
        value = 0.9999
        var detail = ModelSet.deviceDetail
        if (detail !== null && (detail.modelId >= 0 || detail.limitedStatus === 10)) {
            finished = true
            // Created now, hidden, so that the first tap on "Device" opens it at once.
            Locator.getWin("DeviceInfoWin")
            value = 1
        }
    }

    function openNext() {
        var language = ModelSet.language
        if (language !== null && !language.languageChosen)
            Locator.showWin("InitWin")
        else
            Locator.showWin("MainWinTop")
    }

    name: "BootUIWin"
    bar.value: value
    rateText.text: "Starting the system...... " + rate + "%"
    logo.source: DeviceNoMarkModel.logoSource(DeviceNoMarkModel.json, "logo", res.logo)
    logo.width: Math.min(logo.implicitWidth, logoBox.width)
    logo.height: Math.min(logo.implicitHeight, logoBox.height)

    onValueChanged: {
        if (value >= 1) {
            tickTimer.stop()
            openNext()
        }
    }

    Timer {
        id: tickTimer
        interval: 50
        repeat: true
        onTriggered: bootWin.tick()
    }

    Component.onCompleted: {
        // Registered here as well: the window must be in the registry before
        // it opens itself, whatever order the completion handlers run in.
        Locator.addWin(bootWin, name)
        Locator.initWin(name)
        tickTimer.start()
    }
}
