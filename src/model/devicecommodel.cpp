#include "devicecommodel.h"

#include "modelregistrar.h"

REGISTER_MODEL(DeviceComModel)

DeviceComModel::DeviceComModel(QObject *parent)
    : BaseModel(parent)
{
    fromWhere = 1;
    Arg1 = (1 << 8) + 8;
}
