#ifndef DEVICEINITSTATUSMODEL_H
#define DEVICEINITSTATUSMODEL_H

#include "basemodel.h"

// The Middleware's start-up progress (topic 1/24, key "rate" from 0 to 100).
// It is read from the first connection on; the boot screen waits for "rate"
// 100 and then calls initComplete(), after which every model talks to the
// Middleware.
class DeviceInitStatusModel : public BaseModel
{
    Q_OBJECT
    // "rate" as a whole percentage (also when sent as text); -1 while the
    // device has not said.
    Q_PROPERTY(int rate READ rate NOTIFY rateChanged)

public:
    static DeviceInitStatusModel *getInstance();
    explicit DeviceInitStatusModel(QObject *parent = nullptr);

    // Lets every model talk to the Middleware from now on; never undone.
    Q_INVOKABLE void initComplete();

    int rate() const;

signals:
    void rateChanged();

private:
    void noteChanges();

    int m_rate = -1;
};

#endif
