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

public:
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
