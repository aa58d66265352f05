/*
 * Reads the selected screen's 3D settings under topic 4/21 and writes them back. setEyeOrder edits
 * the working copy and then sends the whole copy through setscreenData. The screen's low byte
 * travels as the fifth argument.
 */
#include "screen3dmodel.h"

#include "modelregistrar.h"

REGISTER_MODEL(Screen3DModel)

Screen3DModel::Screen3DModel(QObject *parent)
    : ScreenSelectionModel(parent)
{
    _className = QStringLiteral("Screen3DModel");
    fromWhere = 1;
    Arg1 = (4 << 8) + 21;
    connect(this, &BaseModel::dataChanged, this, &Screen3DModel::screenDataChanged);
}

QJsonObject Screen3DModel::screenData() const
{
    return json();
}

int Screen3DModel::setscreenData(QJsonObject json)
{
    emit sigWriteJsonToMiddleWare(4, 21, 0, 0, screenByte(), 0, json);
    return 0;
}

void Screen3DModel::setEyeOrder(bool leftFirst)
{
    const QJsonValue order(leftFirst ? 1 : 0);
    // Example: a stored 1 with leftFirst true returns here whatever "enable" holds.
    if (getValue(QStringLiteral("LeftFirstThenRight")) == order)
        return;
    // Both keys are set before json() is taken, so the sent object carries them.
    setValue(QStringLiteral("enable"), 1);
    setValue(QStringLiteral("LeftFirstThenRight"), order);
    setscreenData(json());
}
