#ifndef DEVICEFIRWAREVERSIONMODEL_H
#define DEVICEFIRWAREVERSIONMODEL_H

#include "basemodel.h"

// The firmware version document of all boards (topic 1/12): "mainControl",
// "auxcard", "inputCard" and "outputCard" (arrays), "mvrCard", "backboard".
// Versions change only with an upgrade, so it is read every 10 seconds.
class DeviceFirwareVersionModel : public BaseModel
{
    Q_OBJECT
public:
    static DeviceFirwareVersionModel *getInstance();
    explicit DeviceFirwareVersionModel(QObject *parent = nullptr);
};

#endif
