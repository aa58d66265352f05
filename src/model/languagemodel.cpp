/*
 * Holds "lang" from the BaseModel document of topic 1/21. Every dataChanged is passed on as
 * langChanged, while languageChosen is worked out again and only signalled when it changes.
 */
#include "languagemodel.h"

#include "documentvalue.h"
#include "modelregistrar.h"
#include "qtlog2.h"

REGISTER_MODEL(LanguageModel)

LanguageModel::LanguageModel(QObject *parent)
    : BaseModel(parent)
{
    _className = QStringLiteral("LanguageModel");
    fromWhere = 1;
    // Command word 1 in the high byte and 21 in the low byte: 256 + 21 = 277.
    Arg1 = (1 << 8) + 21;
    canWork = true;
    connect(this, &BaseModel::dataChanged, this, &LanguageModel::langChanged);
    connect(this, &BaseModel::dataChanged, this, &LanguageModel::noteChanges);
}

QString LanguageModel::lang() const
{
    const QString value = getValue(QStringLiteral("lang")).toString();
    LOG_INFO("lang value is: %s", qUtf8Printable(value));
    // toString() gives an empty string for a value that is absent or not text, so both of these
    // read as "en".
    return value.isEmpty() ? QStringLiteral("en") : value;
}

QString LanguageModel::storedLang() const
{
    return getValue(QStringLiteral("lang")).toString();
}

bool LanguageModel::languageChosen() const
{
    // An absent "lang" reads as an empty string, not "null", which is why this stays true until
    // the device answers; m_languageChosen starts true to match.
    return storedLang() != QLatin1String("null");
}

void LanguageModel::noteChanges()
{
    if (DocumentValue::assign(m_languageChosen, languageChosen()))
        emit languageChosenChanged();
}

void LanguageModel::setLang(const QString &language)
{
    setValue(QStringLiteral("lang"), language);
    flush();
}
