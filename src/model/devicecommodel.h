#ifndef DEVICECOMMODEL_H
#define DEVICECOMMODEL_H

#include "basemodel.h"

#include <QVariantMap>

// The serial port settings held by the Middleware (topic 1/8): "comIn" and
// "comOut", each with "baudRate", "dataBits", "stopBits", "parity" and
// "waitTime". The network configuration screen edits the working copy and
// flushes, which writes the whole object back to the same topic.
class DeviceComModel : public BaseModel
{
    Q_OBJECT
    // True once the working copy holds the device's port settings.
    Q_PROPERTY(bool loaded READ loaded NOTIFY dataChanged)

public:
    // The two RS232 ports: "comIn" and "comOut" of the document.
    enum Port { InPort, OutPort };
    Q_ENUM(Port)
    enum Parity { NoParity, OddParity, EvenParity };
    Q_ENUM(Parity)

    static DeviceComModel *getInstance();
    explicit DeviceComModel(QObject *parent = nullptr);

    bool loaded() const;

    // The settings of one port as the working copy holds them: "baudRate",
    // "dataBits", "stopBits", "parity" (a Parity), "waitTime" (milliseconds),
    // each absent when the device did not send it.
    Q_INVOKABLE QVariantMap port(DeviceComModel::Port port) const;
    // Sets those five values of one port in the working copy, keeping any
    // other key of the port; a negative value leaves its key as it is (a
    // choice the screen does not offer keeps the device's value). Nothing is
    // written until apply().
    Q_INVOKABLE void setPort(DeviceComModel::Port port, int baudRate, int dataBits, int stopBits, int parity,
                             int waitTime);
    // Writes the working copy (a plain flush).
    Q_INVOKABLE void apply();

private:
    static QString keyOf(Port port);
};

#endif
