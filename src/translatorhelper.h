#ifndef TRANSLATORHELPER_H
#define TRANSLATORHELPER_H

#include <QObject>

class QTranslator;

// Loads the language catalogue the LanguageModel asks for and announces the
// change, so every translated QML text (a binding through `translator`)
// re-evaluates without any window being rebuilt. "zh" selects the Chinese
// catalogue; every other language, "null" of a first run included, English.
class TranslatorHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *translator READ translator NOTIFY translatorChanged)
public:
    static TranslatorHelper *getInstance();

    QObject *translator() const;

signals:
    void translatorChanged();

public slots:
    // Reloads the catalogue and installs it (once: the translator is never in
    // the application's list twice), then emits translatorChanged; runs on
    // every langChanged, also when the language stayed the same.
    void update();

private:
    explicit TranslatorHelper(QObject *parent = nullptr);

    QTranslator *m_translator = nullptr;
};

#endif
