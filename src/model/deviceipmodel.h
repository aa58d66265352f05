#ifndef DEVICEIPMODEL_H
#define DEVICEIPMODEL_H

#include "basemodel.h"

#include <atomic>

// The device's network settings (topic 1/7): "dhcp", and "ip", "subnetMask",
// "gateway" as four bytes each. Answers the address rules (NetAddress's)
// under its own names and writes new settings with a report of the outcome.
//
// Screens read the settings through the typed properties, edit the working
// copy with the setters and write it with apply(), whose outcome arrives as
// applied(). Underneath, a manual address goes out through ipgetack() (whose
// named signals stay) and automatic addressing through a plain flush().
class DeviceIpModel : public BaseModel
{
    Q_OBJECT
    Q_PROPERTY(QString mac READ mac NOTIFY macChanged)
    // Status of the last rejected address write (22: the address is in use
    // by another device; -1: the Middleware did not answer).
    Q_PROPERTY(int ack READ getAck NOTIFY sigAck)
    // True once the working copy holds the device's settings.
    Q_PROPERTY(bool loaded READ loaded NOTIFY dataChanged)
    Q_PROPERTY(bool dhcp READ dhcp NOTIFY dataChanged)
    // Dotted forms of the working copy's bytes; a missing byte reads as 0.
    Q_PROPERTY(QString address READ address NOTIFY dataChanged)
    Q_PROPERTY(QString mask READ mask NOTIFY dataChanged)
    Q_PROPERTY(QString gateway READ gateway NOTIFY dataChanged)
    // "linkStatus" is true (or 1): the device's network port has a link.
    Q_PROPERTY(bool linkStatus READ linkStatus NOTIFY linkStatusChanged)

public:
    // The Middleware's answer when the address conflicts with another device.
    static const int AddressConflictStatus = 22;

    // How a write started by apply() ended.
    enum Outcome {
        Applied,
        // The address is in use by another device (status 22).
        AddressConflict,
        // The device answered with another status.
        Refused,
        // The write could not be sent, or no answer came.
        NoAnswer
    };
    Q_ENUM(Outcome)

    static DeviceIpModel *getInstance();
    explicit DeviceIpModel(QObject *parent = nullptr);

    // Hardware address of the panel's network port; empty when it is missing.
    QString mac() const;
    int getAck() const;

    bool loaded() const;
    bool dhcp() const;
    QString address() const;
    QString mask() const;
    QString gateway() const;
    bool linkStatus() const;

    // Edit the working copy (emitting dataChanged when it changes); nothing
    // is written until apply(). The address setters take the dotted form and
    // refuse (false, copy unchanged) a text that is not four numbers 0..255.
    Q_INVOKABLE void setDhcp(bool dhcp);
    Q_INVOKABLE bool setAddress(const QString &dotted);
    Q_INVOKABLE bool setMask(const QString &dotted);
    Q_INVOKABLE bool setGateway(const QString &dotted);
    // Writes the working copy: manual settings through ipgetack(), automatic
    // addressing through flush(). Either way applied() follows once.
    Q_INVOKABLE void apply();

    // Writes manual address settings (1/7); sigIpModelSuccess or
    // sigIpModelFailure reports the outcome, and applied() with it. Always 0.
    Q_INVOKABLE int ipgetack(QJsonObject json);
    // False for a multicast address (NetAddress::isMulticast).
    Q_INVOKABLE bool testIp(QString ip);
    // NetAddress::toU32.
    Q_INVOKABLE uint toU32(QString mask);
    // NetAddress::isMask.
    Q_INVOKABLE bool checkMask(uint mask);

signals:
    void macChanged();
    void sigAck();
    void sigIpModelSuccess();
    void sigIpModelFailure();
    void ipAddressChanged();
    // On the GUI thread, once per apply().
    void applied(DeviceIpModel::Outcome outcome);
    void linkStatusChanged();

protected:
    void flushEnded(int result, int replyStatus) override;

private:
    // Completion functions of ipgetack; the registry runs them on the GUI thread.
    static void onAddressWriteSucceeded(void *);
    static void onAddressWriteFailed(void *status);

    QString dottedOf(const QString &key) const;
    bool setBytes(const QString &key, const QString &dotted);
    void noteChanges();

    std::atomic_int m_ack;
    // Automatic-addressing apply() calls whose flush has not ended yet.
    std::atomic_int m_flushOutcomesWanted;
    bool m_linkStatus = false;
};

#endif
