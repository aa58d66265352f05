#ifndef LCDCONFIGMODEL_H
#define LCDCONFIGMODEL_H

#include "basemodel.h"

// The panel settings the Middleware keeps (topic 1/67): the lock set from the
// web side ("webLockEnable"), the LCD-off time-out and the LCD display mode.
class LcdConfigModel : public BaseModel
{
    Q_OBJECT
    // The text values of "webLockEnable" and "lcdOffTimeOut"; "0" when the
    // value is absent, empty or not a text.
    Q_PROPERTY(QString weblock READ weblock NOTIFY webLockChanged)
    Q_PROPERTY(QString lcdoff READ lcdoff NOTIFY lcdoffChanged)
    // "webLockEnable" is the number 1: the panel is locked from the web side.
    Q_PROPERTY(bool webLocked READ webLocked NOTIFY webLockChanged)
    // "webLockEnable" as a number (also when sent as text): 1 locked, 0
    // unlocked; -1 while the device has not said.
    Q_PROPERTY(int webLockEnable READ webLockEnable NOTIFY webLockEnableChanged)
    // "lcdOffTimeOut" in seconds (0: never); -1 while the device has not said.
    Q_PROPERTY(int lcdOffSeconds READ lcdOffSeconds NOTIFY lcdoffChanged)
    // "lcdScreenDisplay" is a number other than 0: the screen pane may show.
    Q_PROPERTY(bool screenPaneShown READ screenPaneShown NOTIFY dataChanged)

public:
    static LcdConfigModel *getInstance();
    explicit LcdConfigModel(QObject *parent = nullptr);

    QString weblock() const;
    QString lcdoff() const;
    bool webLocked() const;
    int webLockEnable() const;
    int lcdOffSeconds() const;
    bool screenPaneShown() const;

    // Sends json to the Middleware (1/67); always 0.
    Q_INVOKABLE int setlcdData(QJsonObject json);
    // Puts the LCD-off time into the working copy and sends it with
    // setlcdData().
    Q_INVOKABLE void setLcdOffSeconds(int seconds);
    // Sends the working copy again with setlcdData(), so that the device
    // holds what the panel shows.
    Q_INVOKABLE void resend();

signals:
    void webLockChanged();
    void lcdoffChanged();
    void webLockEnableChanged();

private:
    QString textOf(const QString &key) const;
    void noteChanges();

    int m_webLockEnable = -1;
};

#endif
