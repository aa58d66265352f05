#ifndef DEVICEGENERALMODEL_H
#define DEVICEGENERALMODEL_H

#include "basemodel.h"

// General device data kept by the panel in "DeviceGeneral.json" (key "name").
// No screen reads it; it is loaded at start and periodically.
class DeviceGeneralModel : public BaseModel
{
    Q_OBJECT
public:
    static DeviceGeneralModel *getInstance();
    explicit DeviceGeneralModel(QObject *parent = nullptr);
};

#endif
