#ifndef UPGRADERUN_H
#define UPGRADERUN_H

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QString>

// Picks the firmware sections that a simulated upgrade reports as failed:
// "FPGA" (every section of that name), "inputCard/FPGA" (of every input card),
// "inputCard:2/FPGA" (of the third input card only). Card kinds are the keys
// of the progress document: mainControl, auxCard, inputCard, outputCard,
// mvrCard, backboard.
struct SectionFault
{
    QString cardKind; // empty: any card
    int cardIndex = -1; // -1: any card of the kind
    QString name;

    static bool parse(const QString &text, SectionFault *fault, QString *error);
    bool matches(const QString &kind, int index, const QString &sectionName) const;
};

// One firmware upgrade as the device runs it, reported as the upgrade progress
// document: "processStatus" 1 and "totalRate" rising from 0 to 100 over the
// upgrade time, then every section's "result" (1 done, 2 failed; 0 while
// pending). A remote upgrade (one the panel did not ask for) ends with
// "processStatus" 0 and the reply status 12.
class UpgradeRun
{
public:
    explicit UpgradeRun(int durationMs);

    // plan: the progress document's cards and their sections (see planFrom...).
    void start(const QJsonObject &plan, bool remote);
    void reset();
    bool isRunning();
    // Ends a running upgrade now, as if its time had passed: a test drives
    // the upgrade to its end instead of racing a clock that an emulator or a
    // busy machine slows down. False when none runs.
    bool finish();

    void setFaults(const QList<SectionFault> &faults);

    QJsonObject document();
    int replyStatus();

    // The cards and sections of an upgrade request from the panel.
    static QJsonObject planFromRequest(const QJsonObject &request);
    // Every firmware component the device reports, as an upgrade started
    // elsewhere would flash them.
    static QJsonObject planFromFirmware(const QJsonObject &firmware, int controllerModelId);

private:
    enum class State { Idle, Running, Finished };

    void advance();
    QJsonObject card(const QString &kind, int index, const QJsonObject &planned, int rate) const;

    int m_durationMs;
    State m_state = State::Idle;
    bool m_remote = false;
    QJsonObject m_plan;
    QList<SectionFault> m_faults;
    QElapsedTimer m_clock;
};

#endif
