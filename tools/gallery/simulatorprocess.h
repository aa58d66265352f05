#ifndef SIMULATORPROCESS_H
#define SIMULATORPROCESS_H

#include <QProcess>
#include <QString>

// The simulated Middleware, started for one chassis on free loopback ports,
// and its control channel. Stopped when this object is destroyed.
class SimulatorProcess
{
public:
    SimulatorProcess();
    ~SimulatorProcess();
    SimulatorProcess(const SimulatorProcess &) = delete;
    SimulatorProcess &operator=(const SimulatorProcess &) = delete;

    // Starts the simulator and waits until it reports its ports. False with
    // the reason in *error when it does not start or names no ports.
    bool start(const QString &executable, const QString &chassis, int bootMs, QString *error);

    // "127.0.0.1:<port>", as PANEL_MIDDLEWARE takes it.
    QString endpoint() const;

    // Sends one control command and returns its answer, the final "ok ..." or
    // "error ..." line included; an empty string when the simulator does not
    // answer within a few seconds.
    QString command(const QString &line) const;

private:
    QProcess m_process;
    QString m_endpoint;
    quint16 m_controlPort = 0;
};

#endif
