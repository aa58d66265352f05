#ifndef DEVICEIPMODEL_H
#define DEVICEIPMODEL_H

#include "basemodel.h"

#include <atomic>

// The device's network settings (topic 1/7): "dhcp", and "ip", "subnetMask",
// "gateway" as four bytes each. Validates addresses typed on the panel and
// writes manual settings with a report of the outcome.
class DeviceIpModel : public BaseModel
{
    Q_OBJECT
    Q_PROPERTY(QString mac READ mac NOTIFY macChanged)
    // Status of the last rejected address write (22: the address is in use
    // by another device; -1: the Middleware did not answer).
    Q_PROPERTY(int ack READ getAck NOTIFY sigAck)

public:
    // The Middleware's answer when the address conflicts with another device.
    static const int AddressConflictStatus = 22;

    static DeviceIpModel *getInstance();
    explicit DeviceIpModel(QObject *parent = nullptr);

    // Hardware address of the panel's network port; empty when it is missing.
    QString mac() const;
    int getAck() const;

    // Writes manual address settings (1/7); sigIpModelSuccess or
    // sigIpModelFailure reports the outcome. Always 0.
    Q_INVOKABLE int ipgetack(QJsonObject json);
    // False for a multicast address (224.0.0.0 to 239.255.255.255).
    Q_INVOKABLE bool testIp(QString ip);
    // The dotted text as a 32-bit number; parts that are missing or not a
    // number count as 0.
    Q_INVOKABLE uint toU32(QString mask);
    // True for a contiguous subnet mask of at least three leading one bits.
    Q_INVOKABLE bool checkMask(uint mask);

signals:
    void macChanged();
    void sigAck();
    void sigIpModelSuccess();
    void sigIpModelFailure();
    void ipAddressChanged();

private:
    // Completion functions of ipgetack; the registry runs them on the GUI thread.
    static void onAddressWriteSucceeded(void *);
    static void onAddressWriteFailed(void *status);

    std::atomic_int m_ack;
};

#endif
