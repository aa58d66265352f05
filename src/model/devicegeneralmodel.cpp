/*
 * Sets up the model on the file DeviceGeneral.json, with no topic number.
 */
#include "devicegeneralmodel.h"

#include "modelregistrar.h"

REGISTER_MODEL(DeviceGeneralModel)

DeviceGeneralModel::DeviceGeneralModel(QObject *parent)
    : BaseModel(parent)
{
    fromWhere = 0;
    _fileName = QStringLiteral("DeviceGeneral.json");
}
