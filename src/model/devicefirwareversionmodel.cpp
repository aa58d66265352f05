#include "devicefirwareversionmodel.h"

#include "modelregistrar.h"

REGISTER_MODEL(DeviceFirwareVersionModel)

DeviceFirwareVersionModel::DeviceFirwareVersionModel(QObject *parent)
    : BaseModel(parent)
{
    fromWhere = 1;
    Arg1 = (1 << 8) + 12;
    setMonitorInterval(10000);
}
