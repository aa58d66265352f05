/*
 * Reads and writes the panel preferences held in the model's working copy, which the constructor
 * ties to Config.json. Getters read keys through getValue. Setters store through setValue and then
 * flush; three of them first check with changeValue that the value differs, and emit a signal of
 * their own. The two light-effect values share one nested object that is rewritten whole. The
 * remembered screen-saver time and the all-screens brightness live only in members, and the
 * brightness is sent to the Middleware as topic 1/35.
 */
#include "configmodel.h"

#include "modelregistrar.h"
#include "qtlog2.h"

#include <QDebug>

REGISTER_MODEL(ConfigModel)

namespace {
const QString LightEffectKey = QStringLiteral("lightEffect");
}

// Before any set, the remembered screen-saver time is 90 seconds and the all-screens brightness is
// 100.
ConfigModel::ConfigModel(QObject *parent)
    : BaseModel(parent)
    , m_savedScreemTimeout(90)
    , m_allScreenBrightness(100)
{
    _fileName = QStringLiteral("Config.json");
}

int ConfigModel::savedScreemTimeout() const
{
    return m_savedScreemTimeout;
}

void ConfigModel::setSavedScreemTimeout(int seconds)
{
    m_savedScreemTimeout = seconds;
}

int ConfigModel::lcdBrightness() const
{
    return getValue(QStringLiteral("lcdBrightness")).toInt();
}

int ConfigModel::lcdReturnTimeOut() const
{
    return getValue(QStringLiteral("lcdReturnTimeOut")).toInt();
}

int ConfigModel::lcdOffTimeOut() const
{
    return getValue(QStringLiteral("lcdOffTimeOut")).toInt();
}

int ConfigModel::lcdLightEffectEnable() const
{
    // Both light-effect values sit inside the lightEffect object; when the object or the field is
    // missing, the chain ends in 0, or in empty text for runlight.
    return getValue(LightEffectKey).toObject().value(QStringLiteral("enable")).toInt();
}

QString ConfigModel::lcdLightEffectRun() const
{
    return getValue(LightEffectKey).toObject().value(QStringLiteral("runlight")).toString();
}

int ConfigModel::lcdLockEnable() const
{
    return getValue(QStringLiteral("lcdLockEnable")).toInt();
}

void ConfigModel::setLcdBrightness(int value)
{
    // There is no equality check and no signal of its own here: the value is always stored and
    // flushed, and the property relies on dataChanged.
    setValue(QStringLiteral("lcdBrightness"), value);
    flush();
    LOG_INFO("Set LcdBrightness is: %d", value);
}

void ConfigModel::setLcdReturnTimeOut(int value)
{
    // changeValue returns false for an unchanged value, so a repeated set neither emits the signal
    // nor flushes.
    if (!changeValue(QStringLiteral("lcdReturnTimeOut"), value))
        return;
    emit lcdReturnTimeOutChanged();
    flush();
    LOG_INFO("Set LcdReturnTimeOut is: %d", value);
}

void ConfigModel::setLcdOffTimeOut(int value)
{
    if (!changeValue(QStringLiteral("lcdOffTimeOut"), value))
        return;
    emit lcdOffTimeOutChanged();
    flush();
    LOG_INFO("Set LcdOffTimeOut is: %d", value);
}

void ConfigModel::setLcdLockEnable(int value)
{
    if (!changeValue(QStringLiteral("lcdLockEnable"), value))
        return;
    // lcdLockTimeOutChanged is the NOTIFY signal of the lcdLockEnable property.
    emit lcdLockTimeOutChanged();
    flush();
    LOG_INFO("Set LcdLockEnable is: %d", value);
}

void ConfigModel::setLcdLightEffectEnable(int value)
{
    setLightEffectValue(QStringLiteral("enable"), value);
    flush();
    LOG_INFO("Set LcdLightEffectEnable is: %d", value);
}

void ConfigModel::setLcdLightEffectRun(const QString &value)
{
    setLightEffectValue(QStringLiteral("runlight"), value);
    flush();
    LOG_INFO("Set LcdLightEffectRun is: %s", qUtf8Printable(value));
}

void ConfigModel::setLcdOffEnable(int value)
{
    setValue(QStringLiteral("lcdOffEnable"), value);
    flush();
    LOG_INFO("Set LcdOffEnable is: %d", value);
}

int ConfigModel::allScreenBrightness() const
{
    return m_allScreenBrightness;
}

void ConfigModel::setAllScreenBrightness(int value)
{
    m_allScreenBrightness = value;
    // Only the Middleware receives this value; nothing goes into the working copy or the file.
    const QJsonObject body{{QStringLiteral("deviceId"), 0}, {QStringLiteral("allScreenBrightness"), value}};
    qDebug() << "allScreenBrightnessvalue:" << body;
    emit sigWriteJsonToMiddleWare(1, 35, 0, 0, 0, 0, body);
}

bool ConfigModel::changeValue(const QString &key, int value)
{
    // A missing key reads as an undefined value, which never equals a number, so the first set of
    // a key always stores it.
    if (getValue(key) == QJsonValue(value))
        return false;
    setValue(key, value);
    return true;
}

void ConfigModel::setLightEffectValue(const QString &key, const QJsonValue &value)
{
    // Copies the object, changes one field and stores the whole object back, so setting enable
    // keeps runlight and the other way round.
    QJsonObject lightEffect = getValue(LightEffectKey).toObject();
    lightEffect.insert(key, value);
    setValue(LightEffectKey, lightEffect);
}

int ConfigModel::screenSaverTimeout() const
{
    return getValue(QStringLiteral("ScreenSaverTimeout")).toInt();
}

int ConfigModel::screenBrightness() const
{
    // Unlike the other getters, a missing key reads as full brightness, 100.
    return getValue(QStringLiteral("ScreenBrightness")).toInt(100);
}

void ConfigModel::setScreenSaverTimeout(int seconds)
{
    setValue(QStringLiteral("ScreenSaverTimeout"), seconds);
    flush();
}

void ConfigModel::setScreenBrightness(int value)
{
    setValue(QStringLiteral("ScreenBrightness"), value);
    flush();
}

void ConfigModel::holdScreenSaver()
{
    // Utility leaves its return-home timer stopped for a time this long.
    setScreenSaverTimeout(HeldScreenSaverSeconds);
}

void ConfigModel::restoreScreenSaver(bool withLcdOff)
{
    if (withLcdOff)
        setValue(QStringLiteral("lcdOffTimeOut"), lcdOffTimeOut());
    setScreenSaverTimeout(m_savedScreemTimeout);
}
