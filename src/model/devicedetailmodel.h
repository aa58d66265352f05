#ifndef DEVICEDETAILMODEL_H
#define DEVICEDETAILMODEL_H

#include "basemodel.h"
#include "devicestatus.h"

#include <QString>

// The device status document (topic 1/0): slots, cards, connectors and the
// chassis' health, read every 3 s; DeviceStatus interprets its codes. Also
// the device designation, the panel's own network address, and the shutdown
// and restart command.
class DeviceDetailModel : public BaseModel
{
    Q_OBJECT
    // Status byte of the last read reply; 10 means the document is available
    // only in limited form.
    Q_PROPERTY(int limitedStatus READ limitedStatus NOTIFY dataChanged)
    Q_PROPERTY(QString DeviceType READ getDeviceType NOTIFY deviceTypeChanged)
    // The chassis DeviceType designates, as every view reads it (Lark U2,
    // Wren U5, Kite U9, Ibis U15; Chassis::Unknown for an empty designation).
    Q_PROPERTY(DeviceStatus::Chassis::Size chassis READ chassis NOTIFY deviceTypeChanged)
    // The document's controller model id ("modelId"), -1 while it has none.
    // Bindings that need only this key read it here rather than converting
    // the whole document for the script engine at every update.
    Q_PROPERTY(int modelId READ modelId NOTIFY dataChanged)
    // The document's chassis variant ("deviceType"; 3 and 4 relabel a Kite's
    // slots and mark the enhanced models), -1 while it has none. Read on its
    // own for the same reason as modelId.
    Q_PROPERTY(int deviceVariant READ deviceVariant NOTIFY dataChanged)
    // The chassis whose logo the home and about windows show for the
    // document's controller (DeviceStatus::logoChassis), and whether the
    // controller and variant make an enhanced model.
    Q_PROPERTY(DeviceStatus::Chassis::Size logoChassis READ logoChassis NOTIFY dataChanged)
    Q_PROPERTY(bool enhancedModel READ enhancedModel NOTIFY dataChanged)
    // Computed at every read; readers poll it.
    Q_PROPERTY(QJsonObject deviceNetInfo READ getDeviceNetInfo NOTIFY deviceNetInfoChanged)

public:
    // Device designation set once at start-up from the chassis model id:
    // "Lark", "Kite", "Ibis", "Wren", or empty for an unknown chassis.
    static QString deviceType;

    static DeviceDetailModel *getInstance();
    explicit DeviceDetailModel(QObject *parent = nullptr);

    int limitedStatus() const;
    QString getDeviceType() const;
    int modelId() const;
    int deviceVariant() const;
    DeviceStatus::Chassis::Size chassis() const;
    DeviceStatus::Chassis::Size logoChassis() const;
    bool enhancedModel() const;

    // The panel port's address, mask and default gateway as
    // {"ipaddr": "IP:a.b.c.d", "netmask": "NetMask:...", "gateway": "Gateway:..."},
    // each "0.0.0.0" when unknown.
    QJsonObject getDeviceNetInfo() const;

    // The entry of the document's "slotList" whose "slotId" is slotId, or an
    // empty object: one slot converted for the script engine, not the whole
    // document.
    Q_INVOKABLE QJsonObject slotWithId(int slotId) const;

    // Asks the Middleware to shut down (1) or restart (0) the device.
    Q_INVOKABLE void shutDown(int type);

signals:
    void deviceTypeChanged();
    void ipAddrChanged();
    void deviceNetInfoChanged();
    void sigAck();
};

#endif
