#ifndef DEVICECOMMODEL_H
#define DEVICECOMMODEL_H

#include "basemodel.h"

// The serial port settings held by the Middleware (topic 1/8): "comIn" and
// "comOut", each with "baudRate", "dataBits", "stopBits", "parity" and
// "waitTime". The network configuration screen edits the working copy and
// flushes, which writes the whole object back to the same topic.
class DeviceComModel : public BaseModel
{
    Q_OBJECT
public:
    static DeviceComModel *getInstance();
    explicit DeviceComModel(QObject *parent = nullptr);
};

#endif
