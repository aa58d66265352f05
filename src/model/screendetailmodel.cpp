/*
 * Turns the selected screen's settings document (topic 4/1) into typed properties and sends whole
 * settings back. Each data change reaches two slots. screenDataChanged reports the raw object.
 * noteChanges recomputes every typed value, compares it with the last one reported and emits only
 * the signals whose value moved. The type is registered as uncreatable so QML can name the
 * EyeOrder values; the instance comes from the registry.
 */
#include "screendetailmodel.h"

#include "documentvalue.h"
#include "modelregistrar.h"

#include <QCoreApplication>
#include <QQmlEngine>

REGISTER_MODEL(ScreenDetailModel)

namespace {

// For the screens' names of the eye orders.
void registerType()
{
    qmlRegisterUncreatableType<ScreenDetailModel>("SettingsModels", 1, 0, "ScreenDetailModel",
                                                  QStringLiteral("a registry model"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

ScreenDetailModel::ScreenDetailModel(QObject *parent)
    : ScreenSelectionModel(parent)
{
    _className = QStringLiteral("ScreenDetailModel");
    fromWhere = 1;
    Arg1 = (4 << 8) + 1;
    connect(this, &BaseModel::dataChanged, this, &ScreenDetailModel::screenDataChanged);
    // This slot is connected second, so a screenDataChanged handler runs before the typed signals
    // fire, though the getters already read the new document.
    connect(this, &BaseModel::dataChanged, this, &ScreenDetailModel::noteChanges);
}

QJsonObject ScreenDetailModel::screenData() const
{
    return json();
}

bool ScreenDetailModel::enabled(const QString &key) const
{
    // The test is strict equality with the number 1. A missing key, true, "1" or 2 all read as
    // off.
    return getValue(key).toObject().value(QStringLiteral("enable")) == QJsonValue(1);
}

bool ScreenDetailModel::tourRunning() const
{
    return enabled(QStringLiteral("presetPoll"));
}

bool ScreenDetailModel::textOsdOn() const
{
    return enabled(QStringLiteral("Osd"));
}

bool ScreenDetailModel::imageOsdOn() const
{
    return enabled(QStringLiteral("OsdImage"));
}

int ScreenDetailModel::screenType() const
{
    // -1 when the key is missing or does not hold a number.
    return getValue(QStringLiteral("screenType")).toInt(-1);
}

bool ScreenDetailModel::stereoOn() const
{
    return enabled(QStringLiteral("screen3D"));
}

ScreenDetailModel::EyeOrder ScreenDetailModel::eyeOrder() const
{
    // With 3D off the stored order is ignored.
    if (!stereoOn())
        return NoEyeOrder;
    const QJsonValue leftFirst = getValue(QStringLiteral("screen3D")).toObject().value(QStringLiteral("LeftFirstThenRight"));
    if (leftFirst == QJsonValue(1))
        return LeftEyeFirst;
    if (leftFirst == QJsonValue(0))
        return RightEyeFirst;
    // Any other stored value, or none at all, gives NoEyeOrder.
    return NoEyeOrder;
}

void ScreenDetailModel::noteChanges()
{
    // Each pair emits its signal only when DocumentValue::assign returns true for the freshly
    // computed value.
    if (DocumentValue::assign(m_tourRunning, tourRunning()))
        emit tourRunningChanged();
    if (DocumentValue::assign(m_textOsdOn, textOsdOn()))
        emit textOsdOnChanged();
    if (DocumentValue::assign(m_imageOsdOn, imageOsdOn()))
        emit imageOsdOnChanged();
    if (DocumentValue::assign(m_screenType, screenType()))
        emit screenTypeChanged();
    if (DocumentValue::assign(m_stereoOn, stereoOn()))
        emit stereoOnChanged();
    if (DocumentValue::assign(m_eyeOrder, eyeOrder()))
        emit eyeOrderChanged();
}

int ScreenDetailModel::setscreenData(QJsonObject json)
{
    emit sigWriteJsonToMiddleWare(4, 1, 0, 0, screenByte(), 0, json);
    return 0;
}
