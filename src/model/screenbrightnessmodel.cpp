/*
 * Keeps the selected screen's brightness under topic 4/16 and writes brightness in two ways.
 * setBrightness edits the working copy and flushes it through the base model.
 * setAllScreenBrightness builds its own body and emits it directly, without touching the working
 * copy.
 */
#include "screenbrightnessmodel.h"

#include "modelregistrar.h"

#include <QDebug>

REGISTER_MODEL(ScreenBrightnessModel)

ScreenBrightnessModel::ScreenBrightnessModel(QObject *parent)
    : ScreenSelectionModel(parent)
    , m_allScreenBrightness(100)
{
    fromWhere = 1;
    Arg1 = (4 << 8) + 16;
}

int ScreenBrightnessModel::allScreenBrightness() const
{
    return m_allScreenBrightness;
}

void ScreenBrightnessModel::setAllScreenBrightness(int value)
{
    // Stored before sending, so the getter reports the last value sent.
    m_allScreenBrightness = value;
    const QJsonObject body{
        {QStringLiteral("deviceId"), 0},
        {QStringLiteral("screenId"), screenByte()},
        {QStringLiteral("brightness"), value},
    };
    qDebug() << "allScreenBrightnessvalue:" << body;
    // All argument bytes are 0 here; the screen travels only inside the body.
    emit sigWriteJsonToMiddleWare(4, 16, 0, 0, 0, 0, body);
}

int ScreenBrightnessModel::brightness() const
{
    return getValue(QStringLiteral("brightness")).toInt();
}

void ScreenBrightnessModel::setBrightness(int value)
{
    setValue(QStringLiteral("brightness"), value);
    flush();
}
