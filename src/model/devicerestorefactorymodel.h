#ifndef DEVICERESTOREFACTORYMODEL_H
#define DEVICERESTOREFACTORYMODEL_H

#include "basemodel.h"

// Starts a factory reset. Its own file ("DeviceRestoreFactory.json") holds
// nothing the panel uses and is never reloaded periodically.
class DeviceRestoreFactoryModel : public BaseModel
{
    Q_OBJECT
public:
    static DeviceRestoreFactoryModel *getInstance();
    explicit DeviceRestoreFactoryModel(QObject *parent = nullptr);

    // Deletes the panel's model files in the working directory (each model
    // starts again from its default at its next read) and asks the Middleware
    // for the reset (1/11). Reset type 2 is sent as 3.
    Q_INVOKABLE void restoreFactory(int restoreType);

signals:
    void restoreTypeChanged();
};

#endif
