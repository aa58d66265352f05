#ifndef POWERMANAGER_H
#define POWERMANAGER_H

#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <sys/types.h>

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
//
// A tick runs a hundred times a second for the panel's whole life, so it
// costs two system calls: the GPIO value stays open and is re-read in place,
// and the power-state file (which its writer replaces) is only read again
// when its identity or change stamp differs from the last read.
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
    // What identifies one content of the power-state file: which file sits at
    // the path, and its size and change times.
    struct FileStamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const FileStamp &other) const;
    };
    static FileStamp stampOf(const QByteArray &nativePath);

    int readButtonLevel();
    QString readPowerState();
    void followButton(int level);
    void followPowerState(const QString &state);
    // Writes the restart script afresh and starts it detached.
    void restartPanel();

    // Both paths are fixed for the process's life: built once, not on every tick.
    QFile m_buttonFile;
    const QByteArray m_powerStatePath;
    bool m_powerStateKnown;
    FileStamp m_powerStateStamp;
    QString m_powerStateRead;

    QString m_pw_state;
    int m_internal;
    QTimer m_timer;
    int m_state;
    int m_during;
};

#endif
