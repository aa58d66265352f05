#ifndef CONTROLINTERPRETER_H
#define CONTROLINTERPRETER_H

#include <QString>

class DeviceSimulation;
class FaultPlan;
class RequestLog;
class SimServer;

// Carries out one control-channel command line and returns the answer: any
// number of text lines, the last one "ok", "ok <value>" or "error <reason>".
// "help" lists the commands.
class ControlInterpreter
{
public:
    ControlInterpreter(DeviceSimulation *device, SimServer *server, FaultPlan *faults, RequestLog *log);

    QString execute(const QString &line);

    static QString helpText();

private:
    QString run(const QString &command, const QString &rest);

    QString get(const QString &rest);
    QString set(const QString &rest);
    QString put(const QString &rest);
    QString clear(const QString &rest);
    QString status(const QString &rest);
    QString weblock(const QString &rest);
    QString conflict(const QString &rest);
    QString failSection(const QString &rest);
    QString countedFault(const QString &command, const QString &rest);
    QString slow(const QString &rest);
    QString bloat(const QString &rest);
    QString trailing(const QString &rest);
    QString silent(const QString &rest);
    QString close(const QString &rest);
    QString offline(const QString &rest);

    DeviceSimulation *m_device;
    SimServer *m_server;
    FaultPlan *m_faults;
    RequestLog *m_log;
};

#endif
