#ifndef CONFIGMODEL_H
#define CONFIGMODEL_H

#include "basemodel.h"

// The panel's own preferences, kept in "Config.json" in the working
// directory: LCD brightness and time-outs, panel lock, light effect. Every
// setter flushes the file through the registry's worker thread. Also relays
// the brightness of all screens to the Middleware (1/35).
class ConfigModel : public BaseModel
{
    Q_OBJECT
    Q_PROPERTY(int savedScreemTimeout READ savedScreemTimeout WRITE setSavedScreemTimeout)
    Q_PROPERTY(int lcdBrightness READ lcdBrightness WRITE setLcdBrightness NOTIFY dataChanged)
    Q_PROPERTY(int lcdReturnTimeOut READ lcdReturnTimeOut WRITE setLcdReturnTimeOut NOTIFY lcdReturnTimeOutChanged)
    Q_PROPERTY(int lcdOffTimeOut READ lcdOffTimeOut WRITE setLcdOffTimeOut NOTIFY lcdOffTimeOutChanged)
    Q_PROPERTY(int lcdLightEffectEnable READ lcdLightEffectEnable WRITE setLcdLightEffectEnable NOTIFY dataChanged)
    Q_PROPERTY(QString lcdLightEffectRun READ lcdLightEffectRun WRITE setLcdLightEffectRun NOTIFY dataChanged)
    Q_PROPERTY(int lcdLockEnable READ lcdLockEnable WRITE setLcdLockEnable NOTIFY lcdLockTimeOutChanged)
    Q_PROPERTY(int allScreenBrightness READ allScreenBrightness WRITE setAllScreenBrightness)
    // "ScreenSaverTimeout": seconds of inactivity before the panel returns
    // home; 0 when absent.
    Q_PROPERTY(int screenSaverTimeout READ screenSaverTimeout NOTIFY dataChanged)
    // "ScreenBrightness": the LCD backlight, 20 to 100; 100 when absent.
    Q_PROPERTY(int screenBrightness READ screenBrightness NOTIFY dataChanged)

public:
    // The return-home time that holds the screen saver off: thirty days.
    static const int HeldScreenSaverSeconds = 2592000;

    static ConfigModel *getInstance();
    explicit ConfigModel(QObject *parent = nullptr);

    // A screen-saver time-out the configuration screen remembers; not stored.
    int savedScreemTimeout() const;
    void setSavedScreemTimeout(int seconds);

    // The keys of the working copy; a missing key reads as 0 (empty text).
    int lcdBrightness() const;
    int lcdReturnTimeOut() const;
    int lcdOffTimeOut() const;
    int lcdLightEffectEnable() const;
    QString lcdLightEffectRun() const;
    int lcdLockEnable() const;

    void setLcdBrightness(int value);
    // These three do nothing when the key already holds the value.
    void setLcdReturnTimeOut(int value);
    void setLcdOffTimeOut(int value);
    void setLcdLockEnable(int value);
    void setLcdLightEffectEnable(int value);
    void setLcdLightEffectRun(const QString &value);
    Q_INVOKABLE void setLcdOffEnable(int value);

    // The last brightness sent for all screens; setting it sends it to the
    // Middleware and leaves the file alone.
    int allScreenBrightness() const;
    void setAllScreenBrightness(int value);

    int screenSaverTimeout() const;
    int screenBrightness() const;
    // Put the value into the working copy and flush; dataChanged follows the
    // write.
    Q_INVOKABLE void setScreenSaverTimeout(int seconds);
    Q_INVOKABLE void setScreenBrightness(int value);
    // While a notice that must outlast the return-home timer is up, the
    // timer is held off with a thirty-day time; restoring gives back the
    // operator's own time (savedScreemTimeout) and, withLcdOff, writes the
    // LCD-off time of lcdOffTimeOut again. Both flush.
    Q_INVOKABLE void holdScreenSaver();
    Q_INVOKABLE void restoreScreenSaver(bool withLcdOff);

signals:
    void lcdReturnTimeOutChanged();
    void lcdOffTimeOutChanged();
    void lcdLockTimeOutChanged();

private:
    // Stores value under key unless it is already there; true when it changed.
    bool changeValue(const QString &key, int value);
    void setLightEffectValue(const QString &key, const QJsonValue &value);

    int m_savedScreemTimeout;
    int m_allScreenBrightness;
};

#endif
