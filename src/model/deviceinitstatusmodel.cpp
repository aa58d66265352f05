#include "deviceinitstatusmodel.h"

#include "modelregistrar.h"

REGISTER_MODEL(DeviceInitStatusModel)

DeviceInitStatusModel::DeviceInitStatusModel(QObject *parent)
    : BaseModel(parent)
{
    _className = QStringLiteral("DeviceInitStatusModel");
    fromWhere = 1;
    Arg1 = (1 << 8) + 24;
    canWork = true;
}

void DeviceInitStatusModel::initComplete()
{
    initCompleted = true;
}
