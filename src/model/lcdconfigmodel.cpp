#include "lcdconfigmodel.h"

#include "modelregistrar.h"

REGISTER_MODEL(LcdConfigModel)

LcdConfigModel::LcdConfigModel(QObject *parent)
    : BaseModel(parent)
{
    fromWhere = 1;
    Arg1 = (1 << 8) + 67;
    connect(this, &BaseModel::dataChanged, this, &LcdConfigModel::webLockChanged);
    connect(this, &BaseModel::dataChanged, this, &LcdConfigModel::lcdoffChanged);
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
    return getValue(QStringLiteral("webLockEnable")) == QJsonValue(1);
}

int LcdConfigModel::lcdOffSeconds() const
{
    return getValue(QStringLiteral("lcdOffTimeOut")).toInt(-1);
}

bool LcdConfigModel::screenPaneShown() const
{
    const QJsonValue value = getValue(QStringLiteral("lcdScreenDisplay"));
    return value.isDouble() && value.toDouble() != 0;
}

void LcdConfigModel::setLcdOffSeconds(int seconds)
{
    setValue(QStringLiteral("lcdOffTimeOut"), seconds);
    setlcdData(json());
}

int LcdConfigModel::setlcdData(QJsonObject json)
{
    emit sigWriteJsonToMiddleWare(1, 67, 0, 0, 0, 0, json);
    return 0;
}

QString LcdConfigModel::textOf(const QString &key) const
{
    const QString text = getValue(key).toString();
    return text.isEmpty() ? QStringLiteral("0") : text;
}
