#ifndef POWERMANAGER_H
#define POWERMANAGER_H

#include "powerinputs.h"
#include "powerinputsampler.h"

#include <QObject>
#include <QString>

// Watches the front-panel power button and the device's power state, both
// followed in 10 ms steps once the model registry has initialised.
//
// Button (0 pressed, 1 released): released before 3 s while on asks for the
// shutdown dialog (popShutdownPanel); held for 3 s while on shuts down at once
// (shutdown, once per press); any press while off turns the device on
// (turnOn, on release). No screen listens to these three, so each is also
// an info record in the log, where the device's events can be followed.
//
// Power state: going from "on" to anything else switches the backlight off;
// coming back to "on" restarts the panel program through a small script.
//
// The sampling runs for the panel's whole life, so it stays off the GUI
// thread: a sampler waits for the button's edges where the GPIO reports them
// (every 10 ms otherwise, and while the button is held) and runs a tick here
// only when the button is pressed or changed or the power-state file
// changed. A tick with the button at rest and the state unchanged would
// change nothing.
class PowerManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString pw_state READ pw_state NOTIFY pw_stateChanged)
public:
    static const char *const kButtonFile;
    // The button GPIO's edge selection, beside its value file.
    static const char *const kButtonEdgeFile;
    static const char *const kPowerStateFile;
    static const char *const kRestartScript;
    // The script's text: it replaces the running panel with a fresh instance.
    static const char *const kRestartScriptContent;
    // Sampling period, also the time a tick adds to a held press.
    static constexpr int kPollIntervalMs = 10;

    explicit PowerManager(QObject *parent = nullptr);

    QString pw_state() const;

signals:
    void popShutdownPanel();
    void shutdown();
    void turnOn();
    void pw_stateChanged();

public slots:
    // One 10 ms step: reads both inputs and follows them.
    void checkoutPowerPush();

private:
    void followButton(int level);
    void followPowerState(const QString &state);
    // Writes the restart script afresh and starts it detached.
    void restartPanel();

    PowerInputs m_inputs;
    QString m_pw_state;
    int m_internal;
    int m_state;
    int m_during;
    // Last member: its thread stops before the rest goes.
    PowerInputSampler m_sampler;
};

#endif
