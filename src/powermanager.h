#ifndef POWERMANAGER_H
#define POWERMANAGER_H

#include <QObject>
#include <QString>
#include <QTimer>

// Watches the front-panel power button and the device's power state, both
// polled every 10 ms once the model registry has initialised.
//
// Button (0 pressed, 1 released): released before 3 s while on asks for the
// shutdown dialog (popShutdownPanel); held for 3 s while on shuts down at once
// (shutdown, once per press); any press while off turns the device on
// (turnOn, on release).
//
// Power state: going from "on" to anything else switches the backlight off;
// coming back to "on" restarts the panel program through a small script.
class PowerManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString pw_state READ pw_state NOTIFY pw_stateChanged)
public:
    static const char *const kButtonFile;
    static const char *const kPowerStateFile;
    static const char *const kRestartScript;
    // The script's text: it replaces the running panel with a fresh instance.
    static const char *const kRestartScriptContent;

    explicit PowerManager(QObject *parent = nullptr);

    QString pw_state() const;

signals:
    void popShutdownPanel();
    void shutdown();
    void turnOn();
    void pw_stateChanged();

public slots:
    void checkoutPowerPush();

private:
    int readButtonLevel() const;
    QString readPowerState() const;
    void followButton(int level);
    void followPowerState(const QString &state);
    // Writes the restart script afresh and starts it detached.
    void restartPanel();

    QString m_pw_state;
    int m_internal;
    QTimer m_timer;
    int m_state;
    int m_during;
};

#endif
