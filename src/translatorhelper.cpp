#include "translatorhelper.h"

#include "languagemodel.h"
#include "qtlog2.h"
#include "translator.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {
// Only Chinese and English have catalogues; any other language reads English.
QString catalogueFor(const QString &language)
{
    const QString code = language == QLatin1String("zh") ? QStringLiteral("zh") : QStringLiteral("en");
    return QStringLiteral(":/tr_%1.qm").arg(code);
}
} // namespace

TranslatorHelper *TranslatorHelper::getInstance()
{
    static TranslatorHelper *const instance = new TranslatorHelper();
    return instance;
}

TranslatorHelper::TranslatorHelper(QObject *parent)
    : QObject(parent)
{
    connect(LanguageModel::getInstance(), &LanguageModel::langChanged, this, &TranslatorHelper::update);
}

QObject *TranslatorHelper::translator() const
{
    return Translator::getInstance();
}

void TranslatorHelper::update()
{
    if (!m_translator)
        m_translator = new QTranslator(this);
    // The application keeps a list of translators and would add this one
    // again at every notification; it is taken out and put back at the front.
    QCoreApplication::removeTranslator(m_translator);
    const QString catalogue = catalogueFor(LanguageModel::getInstance()->lang());
    m_translator->load(catalogue);
    LOG_INFO("language catalogue %s", qUtf8Printable(catalogue));
    QCoreApplication::installTranslator(m_translator);
    emit translatorChanged();
}
