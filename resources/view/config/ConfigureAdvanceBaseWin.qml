import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "impl"

// General tab of the advanced pane. The return-home time is written as the
// operator moves the slider and remembered (savedScreemTimeout) on press and
// release, so that the notices that hold the screen saver can give it back.
ConfigureAdvanceBaseWinForm {
    id: pane

    // Handed down by the advanced pane.
    required property ConfigModel configModel
    required property LcdConfigModel lcdConfig

    // Above this the slider means "never"; it is stored as twenty days.
    readonly property int longestReturnSeconds: 3600
    readonly property int neverReturnSeconds: 1728000
    readonly property int returnSeconds: configModel ? configModel.screenSaverTimeout : 0
    readonly property int screenBrightness: configModel ? configModel.screenBrightness : 100
    property bool returnTimeChanged: false
    // The LCD-off button shown as chosen, in seconds; 0 is "Never".
    property int markedLcdOff: 0

    WebLockWatcher {
        watched: pane
        lcdConfig: pane.lcdConfig
    }

    function storedReturnSeconds() {
        return returnSlider.value > longestReturnSeconds ? neverReturnSeconds : Math.round(returnSlider.value)
    }

    function returnSliderMoved() {
        if (!configModel)
            return
        var stored = storedReturnSeconds()
        configModel.setScreenSaverTimeout(stored)
        if (!returnTimeChanged) {
            returnTimeChanged = true
            configModel.savedScreemTimeout = stored
        }
    }

    function returnSliderPressedChanged() {
        if (!configModel)
            return
        configModel.savedScreemTimeout = storedReturnSeconds()
        configModel.flushImmediately()
    }

    function brightnessMoved() {
        if (!configModel)
            return
        configModel.setScreenBrightness(Math.round(brightnessSlider.value))
    }

    function brightnessPressedChanged() {
        if (!configModel)
            return
        configModel.flushImmediately()
    }

    function lcdOffFromModel() {
        var value = lcdConfig ? lcdConfig.lcdOffSeconds : -1
        return (value === 30 || value === 60 || value === 120 || value === 300) ? value : 0
    }

    function chooseLcdOff(seconds) {
        markedLcdOff = seconds
        if (configModel)
            configModel.lcdOffTimeOut = seconds
        if (lcdConfig)
            lcdConfig.setLcdOffSeconds(seconds)
    }

    returnLabel.text: TranslatorHelper.translator.tr(qsTr("返回主界面时长："))
    returnValue.text: returnSlider.value > longestReturnSeconds ? TranslatorHelper.translator.tr(qsTr("永不"))
                                                                  : Math.round(returnSlider.value) + "s"
    returnSlider.value: returnSeconds > longestReturnSeconds ? returnSlider.to : returnSeconds
    returnSlider.onMoved: returnSliderMoved()
    returnSlider.onPressedChanged: returnSliderPressedChanged()
    returnMarkMin.markText: "30s"
    returnMarkHour.markText: "3600s"
    returnMarkNever.markText: TranslatorHelper.translator.tr(qsTr("永不"))

    brightnessLabel.text: TranslatorHelper.translator.tr(qsTr("液晶屏亮度调节："))
    brightnessValue.text: Math.round(brightnessSlider.value)
    brightnessSlider.value: screenBrightness
    brightnessSlider.onMoved: brightnessMoved()
    brightnessSlider.onPressedChanged: brightnessPressedChanged()
    brightnessMarkMin.markText: "20"
    brightnessMarkMax.markText: "100"

    lcdOffLabel.text: TranslatorHelper.translator.tr(qsTr("熄屏："))
    lcdOff30.text: "30s"
    lcdOff60.text: "60s"
    lcdOff120.text: "120s"
    lcdOff300.text: "300s"
    lcdOff0.text: TranslatorHelper.translator.tr(qsTr("永不"))
    lcdOff30.check: markedLcdOff === 30
    lcdOff60.check: markedLcdOff === 60
    lcdOff120.check: markedLcdOff === 120
    lcdOff300.check: markedLcdOff === 300
    lcdOff0.check: markedLcdOff === 0
    lcdOff30.onClicked: chooseLcdOff(30)
    lcdOff60.onClicked: chooseLcdOff(60)
    lcdOff120.onClicked: chooseLcdOff(120)
    lcdOff300.onClicked: chooseLcdOff(300)
    lcdOff0.onClicked: chooseLcdOff(0)

    Component.onCompleted: markedLcdOff = lcdOffFromModel()

    Connections {
        target: pane.lcdConfig

        // The device's value wins, also one that no button offers (which
        // then marks "Never"); the panel's own LCD-off timer follows it.
        function onLcdoffChanged() {
            pane.markedLcdOff = pane.lcdOffFromModel()
            var value = pane.lcdConfig.lcdOffSeconds
            if (pane.configModel && value >= 0)
                pane.configModel.lcdOffTimeOut = value
            pane.lcdConfig.resend()
        }
    }
}
