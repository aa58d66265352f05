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

public:
    static LcdConfigModel *getInstance();
    explicit LcdConfigModel(QObject *parent = nullptr);

    QString weblock() const;
    QString lcdoff() const;

    // Sends json to the Middleware (1/67); always 0.
    Q_INVOKABLE int setlcdData(QJsonObject json);

signals:
    void webLockChanged();
    void lcdoffChanged();

private:
    QString textOf(const QString &key) const;
};

#endif
