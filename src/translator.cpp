/*
 * A process-wide singleton, created on first use and never deleted; tr() returns its argument
 * untouched.
 */
#include "translator.h"

Translator *Translator::getInstance()
{
    static Translator *const instance = new Translator();
    return instance;
}

Translator::Translator(QObject *parent)
    : QObject(parent)
{
}

QString Translator::tr(const QString &str) const
{
    return str;
}
