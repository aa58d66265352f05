#ifndef DEVICEUPGRADESTA_H
#define DEVICEUPGRADESTA_H

#include "basemodel.h"

// Progress of a firmware upgrade, as the Middleware publishes it (topic 1/14,
// read every second): "processStatus" (1 while an upgrade runs), "totalRate"
// (percent) and per-card "sections" with a "result" each.
//
// Every changed document runs upgradeStaChange(), which tells an upgrade
// started on this panel (DeviceUpgrade's user 1: sigRate) from one started
// elsewhere (user 0: sigRemoteRate) and signals its end (sigUpgradeEnd, which
// may come twice in a row). Reading rate or remoteRate holds the screen saver
// off; reading ack gives the user's screen saver timeout back.
class DeviceUpgradeSta : public BaseModel
{
    Q_OBJECT
    Q_PROPERTY(int rate READ rate NOTIFY sigRate)
    Q_PROPERTY(int remoteRate READ remoteRate NOTIFY sigRemoteRate)
    Q_PROPERTY(int result READ result NOTIFY sigResult)
    Q_PROPERTY(int ack READ ack NOTIFY sigAck)
    // "processStatus": 1 while an upgrade runs; 0 when absent.
    Q_PROPERTY(int processStatus READ processStatus NOTIFY dataChanged)

public:
    // Where an upgrade started on this panel stands after a report.
    enum Outcome {
        Running,
        // 100 %, and every card took its images: the device restarts.
        Succeeded,
        // 100 %, and a section of some card failed.
        Failed,
        // Ended without a result: the reply carried a status of its own, or
        // no upgrade is in progress any more.
        Stopped
    };
    Q_ENUM(Outcome)

    static DeviceUpgradeSta *getInstance();
    explicit DeviceUpgradeSta(QObject *parent = nullptr);

    // "totalRate" while "processStatus" is 1, else 0.
    int rate();
    // The same value, for an upgrade started elsewhere.
    int remoteRate();
    // 1 when a section of the control, aux, backboard, input or output cards
    // reports a result other than 0 or 1; 0 otherwise.
    int result();
    // The status of the last progress reply from the Middleware.
    int ack();
    int processStatus() const;

    // The outcome of a report whose rate, process status and ack the screen
    // has just read (those reads hold and give back the screen saver, in that
    // order). At 100 % it reads the sections' results.
    Q_INVOKABLE DeviceUpgradeSta::Outcome outcomeOf(int rate, int processStatus, int ack);

signals:
    void sigRate();
    void sigRemoteRate();
    void sigResult();
    void sigUpgradeEnd();
    void sigAck();

public slots:
    void upgradeStaChange();

private:
    int m_ack;
};

#endif
