import QtQuick 2.12
import "qrc:/"
import "impl"

// The device's health under the chassis, as the status document's model
// judged it (StatusSlotModel's temperatureNormal, voltageNormal, fansNormal).
DeviceStatusRowForm {
    id: row

    property bool temperatureOk: true
    property bool voltageOk: true
    property bool fanOk: true

    function icon(name) {
        return res.icons + name + ".png"
    }
    function stateText(ok) {
        return ok ? TranslatorHelper.translator.tr(qsTr("正常")) : TranslatorHelper.translator.tr(qsTr("异常"))
    }

    temperatureIcon.source: icon("temperature")
    temperatureName.text: TranslatorHelper.translator.tr(qsTr("设备温度："))
    temperatureState.text: stateText(temperatureOk)
    temperatureState.color: temperatureOk ? Theme.live : Theme.alert
    fanIcon.source: icon("fan")
    fanName.text: TranslatorHelper.translator.tr(qsTr("风扇转速："))
    fanState.text: stateText(fanOk)
    fanState.color: fanOk ? Theme.live : Theme.alert
    voltageIcon.source: icon("voltage")
    voltageName.text: TranslatorHelper.translator.tr(qsTr("电源电压："))
    voltageState.text: stateText(voltageOk)
    voltageState.color: voltageOk ? Theme.live : Theme.alert
}
