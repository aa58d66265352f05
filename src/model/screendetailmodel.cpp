#include "screendetailmodel.h"

#include "modelregistrar.h"

REGISTER_MODEL(ScreenDetailModel)

ScreenDetailModel::ScreenDetailModel(QObject *parent)
    : ScreenSelectionModel(parent)
{
    _className = QStringLiteral("ScreenDetailModel");
    fromWhere = 1;
    Arg1 = (4 << 8) + 1;
    connect(this, &BaseModel::dataChanged, this, &ScreenDetailModel::screenDataChanged);
}

QJsonObject ScreenDetailModel::screenData() const
{
    return json();
}

int ScreenDetailModel::setscreenData(QJsonObject json)
{
    emit sigWriteJsonToMiddleWare(4, 1, 0, 0, screenByte(), 0, json);
    return 0;
}
