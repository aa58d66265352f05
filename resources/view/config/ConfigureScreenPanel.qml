import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"
import "qrc:/controls"
import "impl"

// Screen-control pane. The current screen, preset and OSD states belong to
// the pane and last as long as the settings window; the OSD states are taken
// from the device again whenever the screen's settings change.
ConfigureScreenPanelForm {
    id: pane

    // Handed down by the settings window.
    required property ScreenListModel screenListModel
    required property ScreenDetailModel screenDetailModel
    required property PresetListModel presetModel
    required property ScreenOsdModel osdModel
    required property Screen3DModel stereoModel
    required property ScreenBrightnessModel brightnessModel
    required property CmdListModel cmdListModel
    required property CmdPlayModel cmdPlayModel
    required property LcdConfigModel lcdConfig
    // Selecting a screen addresses these, in this order.
    readonly property var screenModels: [screenDetailModel, presetModel, osdModel, stereoModel, brightnessModel]

    readonly property var screens: sortedByCreation(screenListModel ? screenListModel.screenList : [])
    readonly property var presetList: presetModel ? presetModel.presetList : []
    readonly property var cmdList: cmdListModel ? cmdListModel.cmdList : []
    readonly property bool tourRunning: screenDetailModel !== null && screenDetailModel.tourRunning
    readonly property bool offersStereo: screenDetailModel !== null && screenDetailModel.screenType === 0
    readonly property bool stereoOn: screenDetailModel !== null && screenDetailModel.stereoOn
    readonly property int eyeOrder: screenDetailModel !== null ? screenDetailModel.eyeOrder : ScreenDetailModel.NoEyeOrder

    property int currentScreen: -1
    property int currentPresetId: -1
    property bool textOsdOn: false
    property bool imageOsdOn: false

    WebLockWatcher {
        watched: pane
        lcdConfig: pane.lcdConfig
    }

    // Ascending creation time; screens created at the same time keep the
    // order in which the device lists them.
    function sortedByCreation(list) {
        var keyed = []
        for (var i = 0; i < list.length; ++i)
            keyed.push({"time": Number(list[i].createTime), "index": i, "screen": list[i]})
        keyed.sort(function (a, b) {
            if (a.time !== b.time)
                return a.time < b.time ? -1 : 1
            return a.index - b.index
        })
        var sorted = []
        for (var j = 0; j < keyed.length; ++j)
            sorted.push(keyed[j].screen)
        return sorted
    }

    function selectScreen(index) {
        if (index < 0 || index >= screens.length)
            return
        strip.currentIndex = index
        currentScreen = screens[index].screenId
        for (var i = 0; i < screenModels.length; ++i) {
            var model = screenModels[i]
            if (!model)
                continue
            model.screenId = currentScreen
            model.flush()
        }
    }

    function selectPreset(presetId) {
        currentPresetId = presetId
        if (presetModel)
            presetModel.presetId = presetId
    }

    function presetListed(presetId) {
        for (var i = 0; i < presetList.length; ++i) {
            if (presetList[i].presetId === presetId)
                return true
        }
        return false
    }

    function switchPreset() {
        if (!presetModel)
            return
        Locator.showFloating("ShowPresetPanel")
        presetPanelTimer.setTimeout(function () { Locator.hideFloating("ShowPresetPanel") }, 3000)
        presetModel.play()
    }

    function readOsd() {
        textOsdOn = screenDetailModel !== null && screenDetailModel.textOsdOn
        imageOsdOn = screenDetailModel !== null && screenDetailModel.imageOsdOn
    }

    function toggleOsd(type) {
        if (tourRunning || !osdModel)
            return
        if (type === 0) {
            textOsdOn = !textOsdOn
            osdModel.setscreenData(textOsdOn ? 1 : 0, 0)
        } else {
            imageOsdOn = !imageOsdOn
            osdModel.setscreenData(imageOsdOn ? 1 : 0, 1)
        }
    }

    function chooseEyeOrder(leftFirst) {
        if (tourRunning || !stereoModel)
            return
        stereoModel.setEyeOrder(leftFirst)
    }

    function brightnessMoved() {
        if (tourRunning || !brightnessModel)
            return
        brightnessModel.setBrightness(Math.round(brightnessSlider.value))
    }

    function scrollStrip(step) {
        var target = strip.contentX + step * (res.stripButtonWidth + strip.spacing)
        strip.contentX = Math.max(strip.originX,
                                  Math.min(target, strip.originX + strip.contentWidth - strip.width))
    }

    // The strip marks its first button as soon as the list arrives. Selecting
    // that screen then, as a press would, makes the presets, OSD, 3D and
    // brightness shown below belong to the marked screen; otherwise they would
    // show whichever screen the models last addressed, under another screen's
    // mark, until the operator pressed one.
    onScreensChanged: {
        if (currentScreen < 0 && screens.length > 0)
            selectScreen(0)
        for (var i = 0; i < screens.length; ++i) {
            if (screens[i].screenId === currentScreen)
                strip.currentIndex = i
        }
    }
    // Likewise the first preset of a new list: "Switch" plays the model's
    // current preset, so the preset drawn as current must be the one it holds,
    // not a preset of the screen shown before.
    onPresetListChanged: {
        if (presetList.length > 0 && !presetListed(currentPresetId))
            selectPreset(presetList[0].presetId)
    }

    tabBox.model: [TranslatorHelper.translator.tr(qsTr("屏幕")), TranslatorHelper.translator.tr(qsTr("环境"))]
    screenPage.visible: tabBox.currentIndex === 0
    commandPage.visible: tabBox.currentIndex === 1

    leftArrow.source: res.imagePath + (strip.atXBeginning ? "arrow_left_disabled.png" : "arrow_left.png")
    rightArrow.source: res.imagePath + (strip.atXEnd ? "arrow_right_disabled.png" : "arrow_right.png")
    leftArrowTouch.onClicked: scrollStrip(-1)
    rightArrowTouch.onClicked: scrollStrip(1)
    strip.model: screens
    strip.delegate: ScreenToggleButton {
        required property var modelData
        required property int index
        objectName: "screen_" + modelData.screenId
        width: pane.res.stripButtonWidth
        height: pane.res.stripHeight
        fontPx: pane.res.stripFontPx
        text: modelData.name
        current: index === strip.currentIndex
        onClicked: pane.selectScreen(index)
    }

    presetsLabel.text: TranslatorHelper.translator.tr(qsTr("屏幕场景:"))
    switchButton.text: TranslatorHelper.translator.tr(qsTr("切换"))
    switchButton.visible: presetList.length > 0 && !tourRunning
    switchButton.onClicked: switchPreset()
    playingIcon.source: res.imagePath + "icon_playing.png"
    playingIcon.visible: tourRunning
    playingLabel.text: TranslatorHelper.translator.tr(qsTr("轮巡中"))
    playingLabel.visible: tourRunning
    presets.model: presetList
    presets.delegate: PresetToggleButton {
        required property var modelData
        objectName: "preset_" + modelData.presetId
        width: pane.res.presetButtonWidth
        height: pane.res.presetButtonHeight
        fontPx: pane.res.fontPx
        text: modelData.name
        current: modelData.presetId === pane.currentPresetId
        onClicked: pane.selectPreset(modelData.presetId)
    }
    presets.visible: presetList.length > 0
    presetsScrollBar.visible: presetList.length > 0 && presetsScrollBar.ratio < 1
    noPresets.text: TranslatorHelper.translator.tr(qsTr("暂无场景"))
    noPresets.visible: presetList.length === 0

    settingsLabel.text: TranslatorHelper.translator.tr(qsTr("屏幕设置:"))
    textOsdLabel.text: TranslatorHelper.translator.tr(qsTr("文字OSD开关:"))
    imageOsdLabel.text: TranslatorHelper.translator.tr(qsTr("图片OSD开关:"))
    textOsdSwitch.checked: textOsdOn
    imageOsdSwitch.checked: imageOsdOn
    textOsdSwitch.enabled: !tourRunning
    imageOsdSwitch.enabled: !tourRunning
    textOsdSwitch.onClicked: toggleOsd(0)
    imageOsdSwitch.onClicked: toggleOsd(1)

    stereoRow.visible: offersStereo
    stereoLabel.text: TranslatorHelper.translator.tr(qsTr("3D切换:"))
    leftEyeRadio.text: TranslatorHelper.translator.tr(qsTr("左眼优先"))
    rightEyeRadio.text: TranslatorHelper.translator.tr(qsTr("右眼优先"))
    leftEyeRadio.checked: eyeOrder === ScreenDetailModel.LeftEyeFirst
    rightEyeRadio.checked: eyeOrder === ScreenDetailModel.RightEyeFirst
    leftEyeRadio.enabled: stereoOn && !tourRunning
    rightEyeRadio.enabled: stereoOn && !tourRunning
    leftEyeRadio.onClicked: chooseEyeOrder(true)
    rightEyeRadio.onClicked: chooseEyeOrder(false)

    brightnessRow.visible: offersStereo
    brightnessLabel.text: TranslatorHelper.translator.tr(qsTr("大屏亮度:"))
    brightnessSlider.value: brightnessModel ? brightnessModel.brightness : 0
    brightnessSlider.enabled: !tourRunning
    brightnessSlider.onMoved: brightnessMoved()
    brightnessValue.text: Math.round(brightnessSlider.value) + "%"

    lockedText.text: TranslatorHelper.translator.tr(qsTr("轮巡中无法设置"))
    lockedText.visible: tourRunning

    commands.model: cmdList
    commands.delegate: CmdButton {
        required property var modelData
        objectName: "command_" + modelData.id
        width: pane.res.cmdButtonWidth
        height: pane.res.cmdButtonHeight
        fontPx: pane.res.fontPx
        text: modelData.name
        onClicked: {
            if (pane.cmdPlayModel)
                pane.cmdPlayModel.play(modelData.id)
        }
    }
    noCommands.text: TranslatorHelper.translator.tr(qsTr("暂无指令"))
    noCommands.visible: cmdList.length === 0

    CustomizingTimer {
        id: presetPanelTimer
        objectName: "presetPanelTimer"
    }

    Connections {
        target: pane.screenDetailModel

        function onScreenDataChanged() {
            pane.readOsd()
        }
    }

    Component.onCompleted: readOsd()
}
