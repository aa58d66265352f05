/*
 * Reads the selected screen's OSD settings under topic 4/12. It switches one OSD type at a time
 * with a body built from the two given numbers, not from the working copy.
 */
#include "screenosdmodel.h"

#include "modelregistrar.h"

REGISTER_MODEL(ScreenOsdModel)

ScreenOsdModel::ScreenOsdModel(QObject *parent)
    : ScreenSelectionModel(parent)
{
    _className = QStringLiteral("ScreenOsdModel");
    fromWhere = 1;
    Arg1 = (4 << 8) + 12;
    connect(this, &BaseModel::dataChanged, this, &ScreenOsdModel::screenDataChanged);
}

QJsonObject ScreenOsdModel::screenData() const
{
    return json();
}

int ScreenOsdModel::setscreenData(int n_enable, int n_type)
{
    // The screen is read once, so the body and the argument byte carry the same value.
    const int screen = screenByte();
    const QJsonObject body{
        {QStringLiteral("deviceId"), 0},
        {QStringLiteral("screenId"), screen},
        {QStringLiteral("enable"), n_enable},
        {QStringLiteral("type"), n_type},
    };
    emit sigWriteJsonToMiddleWare(4, 12, 0, 0, screen, 0, body);
    return 0;
}
