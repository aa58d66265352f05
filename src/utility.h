#ifndef UTILITY_H
#define UTILITY_H

#include <QObject>
#include <QSet>

#include <memory>
#include <vector>

class ConfigModel;
class MouseProcess;
class QMutex;
class QTimer;

// The panel's two idle timers and the LCD backlight. After "ScreenSaverTimeout"
// seconds without a touch the screen saver fires (the touch UI goes home);
// after "lcdOffTimeOut" seconds the screen-off timer fires (the touch UI then
// darkens the LCD through screenOffTimeoutStop()). Every touch restarts the
// timers and lights the screen at "ScreenBrightness" percent. Settings come
// from the "ConfigModel"; without it timers and backlight stay as they are.
class Utility : public QObject
{
    Q_OBJECT
public:
    static const char *const kBacklightFile;
    // Backlight level at 100 percent.
    static constexpr int kBacklightFullScale = 398;
    // Interval used until the configuration says otherwise: 20 days, "never".
    static constexpr int kIdleNeverMs = 1728000000;

    static Utility *getInstance();
    // Sets the panel backlight to a percentage of full scale (0 switches it off).
    static void writeBacklight(int percent);
    // Starts watching the touch device at once.
    explicit Utility(QObject *parent = nullptr);
    ~Utility() override;

    // Mutex helpers for the touch UI's own use. A handle names a mutex that
    // lives as long as this object; unknown handles are ignored.
    Q_INVOKABLE quint64 createMutext();
    Q_INVOKABLE bool tryLock(quint64 lock);
    // Unlocks only a mutex that tryLock() locked.
    Q_INVOKABLE void unLock(quint64 lock);

    // Restarts both idle timers (resume); a timer whose time-out means
    // "never" stays stopped.
    Q_INVOKABLE void lcdTimeoutStart();
    // Stops both idle timers (suspend); touches then only restart the screen saver.
    Q_INVOKABLE void lcdTimeoutStop();
    // Stops the screen-off timer and darkens the LCD.
    Q_INVOKABLE void screenOffTimeoutStop();

signals:
    void screenSaverTrigger();
    void screenOffTrigger();
    // Touch activity; emitted on the touch thread.
    void sigResetScreenSaverTimer();
    void sigResetScreen();

public slots:
    void updateScreenSaverTimeout();
    void updateScreenBrightness();
    void updateScreenOffTimeout();
    void slotResetScreen();
    void slotResetScreenSaverTimer();

private:
    static ConfigModel *configModel();
    // Starts the timer with seconds x 1000 ms; stops it when that is not a
    // positive interval a timer can hold (the "never" time-outs). False when
    // the timer was stopped.
    static bool startForSeconds(QTimer *timer, qint64 seconds);
    // Restarts the timer with its interval unless its time-out is "never":
    // a stopped timer keeps its old interval, which must not come back.
    static void restartUnlessNever(QTimer *timer, bool never);

    MouseProcess *mouseProcess;
    QTimer *screenSaverTimer;
    QTimer *screenOffTimer;
    int m_lcdTimeoutFlag;
    int n_lcdResetFlag;
    // The configured time-out means "never": touches and resuming leave the timer stopped.
    bool m_screenSaverNever;
    bool m_screenOffNever;
    std::vector<std::unique_ptr<QMutex>> m_mutexes;
    QSet<quint64> m_heldMutexes;
};

#endif
