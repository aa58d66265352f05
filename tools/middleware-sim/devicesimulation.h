#ifndef DEVICESIMULATION_H
#define DEVICESIMULATION_H

#include "bootprogress.h"
#include "simreply.h"
#include "topicstore.h"
#include "upgraderun.h"
#include "wirerequest.h"

#include <QMap>
#include <QSet>
#include <QString>

// The simulated device behind the Middleware protocol: answers each request
// from its topic state and carries out writes (settings, screens, presets,
// commands, restart, factory reset, upgrades, settings transfer). It knows no
// sockets; the connection sends what handle() returns. The control channel
// changes its state through the setters below.
class DeviceSimulation
{
public:
    struct Timing
    {
        int bootMs = 3000;      // start-up "rate" from 0 to 100
        int upgradeMs = 10000;  // upgrade "totalRate" from 0 to 100
        int transferMs = 1000;  // a settings import or export takes this long
    };

    DeviceSimulation(const TopicStore::Topics &fixture, const Timing &timing);

    SimReply handle(const WireRequest &request);

    // The object a read of this topic would return now (no forced status).
    QJsonObject currentObject(const TopicKey &key);
    TopicStore &store() { return m_store; }

    // Boots again: start-up rate from 0, no upgrade in progress.
    void reboot();
    // 1/0 replies with status 10 and a document without chassis details.
    void setLimitedStatus(bool limited) { m_limited = limited; }
    // An export fails with status 20.
    void setDiskFull(bool full) { m_diskFull = full; }
    // A manual address write of this dotted address fails with status 22.
    void addConflictingAddress(const QString &address) { m_conflicts.insert(address); }
    void clearConflictingAddresses() { m_conflicts.clear(); }
    void setSectionFaults(const QList<SectionFault> &faults) { m_upgrade.setFaults(faults); }
    // Starts an upgrade of every reported firmware component, as one started
    // elsewhere (another panel, the web page); false while one is running.
    bool startRemoteUpgrade(QString *error);
    // Ends the running upgrade now; false when none runs.
    bool finishUpgrade() { return m_upgrade.finish(); }
    // The next count replies (count < 0: every reply until cleared; 0: none)
    // for this topic carry the status. A key without index covers all its screens/slots.
    void forceStatus(const TopicKey &key, int status, int count);
    void clearForcedStatus(const TopicKey &key);

private:
    struct ForcedStatus
    {
        int status = 0;
        int remaining = -1;
    };

    static bool isPerScreen(int baseCode, int funcCode);
    TopicKey topicOf(const WireRequest &request) const;
    SimReply read(const TopicKey &key);
    SimReply write(const WireRequest &request, const TopicKey &key);
    void applyForcedStatus(const TopicKey &key, SimReply *reply);

    SimReply slotDocument(int slot) const;
    SimReply shutDown(const WireRequest &request);
    SimReply factoryReset(const QJsonObject &body);
    SimReply upgradeRequest(const QJsonObject &body);
    SimReply settingsTransfer(const QJsonObject &body);
    SimReply exportSettings(const QString &path);
    SimReply importSettings(const QString &path);
    SimReply networkSettings(const QJsonObject &body);
    SimReply allScreensBrightness(const QJsonObject &body);
    SimReply screenBrightness(const TopicKey &key, const QJsonObject &body);
    SimReply screenOsd(const TopicKey &key, const QJsonObject &body);
    SimReply screen3D(const TopicKey &key, const QJsonObject &body);
    SimReply presetPlay(const WireRequest &request);
    SimReply commandPlay(const QJsonObject &body);

    QJsonObject settingsSnapshot() const;

    TopicStore m_store;
    Timing m_timing;
    BootProgress m_boot;
    UpgradeRun m_upgrade;
    bool m_limited = false;
    bool m_diskFull = false;
    QSet<QString> m_conflicts;
    QMap<TopicKey, ForcedStatus> m_forced;
};

#endif
