/*
 * Holds the document of topic 1/67 (Arg1 = 256 + 67 = 323). Every dataChanged is passed on as
 * webLockChanged and lcdoffChanged, while webLockEnable is worked out again in noteChanges() and
 * only signalled when it changes. m_webLockEnable starts at -1, the value reported while the key
 * is absent. Every write sends the whole working copy from json() through setlcdData().
 */
#include "lcdconfigmodel.h"

#include "documentvalue.h"
#include "modelregistrar.h"

REGISTER_MODEL(LcdConfigModel)

LcdConfigModel::LcdConfigModel(QObject *parent)
    : BaseModel(parent)
{
    fromWhere = 1;
    Arg1 = (1 << 8) + 67;
    connect(this, &BaseModel::dataChanged, this, &LcdConfigModel::webLockChanged);
    connect(this, &BaseModel::dataChanged, this, &LcdConfigModel::lcdoffChanged);
    connect(this, &BaseModel::dataChanged, this, &LcdConfigModel::noteChanges);
}

QString LcdConfigModel::weblock() const
{
    return textOf(QStringLiteral("webLockEnable"));
}

QString LcdConfigModel::lcdoff() const
{
    return textOf(QStringLiteral("lcdOffTimeOut"));
}

bool LcdConfigModel::webLocked() const
{
    // Strict comparison with the number 1: the text "1" gives false here, even though
    // webLockEnable still reports it.
    return getValue(QStringLiteral("webLockEnable")) == QJsonValue(1);
}

int LcdConfigModel::webLockEnable() const
{
    return DocumentValue::wholeNumber(getValue(QStringLiteral("webLockEnable")), -1);
}

void LcdConfigModel::noteChanges()
{
    if (DocumentValue::assign(m_webLockEnable, webLockEnable()))
        emit webLockEnableChanged();
}

int LcdConfigModel::lcdOffSeconds() const
{
    // A value that is not a number, such as the text "30", gives -1.
    return getValue(QStringLiteral("lcdOffTimeOut")).toInt(-1);
}

bool LcdConfigModel::screenPaneShown() const
{
    const QJsonValue value = getValue(QStringLiteral("lcdScreenDisplay"));
    // Neither a boolean true nor a text counts as a number, so both leave the pane hidden.
    return value.isDouble() && value.toDouble() != 0;
}

void LcdConfigModel::setLcdOffSeconds(int seconds)
{
    setValue(QStringLiteral("lcdOffTimeOut"), seconds);
    setlcdData(json());
}

void LcdConfigModel::resend()
{
    setlcdData(json());
}

int LcdConfigModel::setlcdData(QJsonObject json)
{
    // Command 1/67 with all four argument bytes zero; the result is 0 whether or not the write
    // reaches the device.
    emit sigWriteJsonToMiddleWare(1, 67, 0, 0, 0, 0, json);
    return 0;
}

QString LcdConfigModel::textOf(const QString &key) const
{
    const QString text = getValue(key).toString();
    return text.isEmpty() ? QStringLiteral("0") : text;
}
