/*
 * Asks the Middleware to run a stored command, using topic 1/66 both in Arg1 and in each write.
 */
#include "cmdplaymodel.h"

#include "modelregistrar.h"

REGISTER_MODEL(CmdPlayModel)

CmdPlayModel::CmdPlayModel(QObject *parent)
    : BaseModel(parent)
{
    _className = QStringLiteral("CmdPlayModel");
    fromWhere = 1;
    // Packs topic 1/66 as 256 + 66 = 322.
    Arg1 = (1 << 8) + 66;
}

int CmdPlayModel::play(int cmdId)
{
    const QJsonObject body{{QStringLiteral("deviceId"), 0}, {QStringLiteral("id"), cmdId}};
    emit sigWriteJsonToMiddleWare(1, 66, 0, 0, 0, 0, body);
    return 0;
}
