#ifndef LANGUAGEMODEL_H
#define LANGUAGEMODEL_H

#include "basemodel.h"

// The panel language (topic 1/21, key "lang"), read from the first connection
// on so that the boot screen already speaks it. The language screen edits
// "lang" in the working copy and flushes the model.
class LanguageModel : public BaseModel
{
    Q_OBJECT
    // "lang", or "en" while it is empty or absent.
    Q_PROPERTY(QString lang READ lang NOTIFY langChanged)
    // "lang" as stored: "null" before the first choice, empty while absent.
    // Unlike lang it is not logged, so screens may bind to it.
    Q_PROPERTY(QString storedLang READ storedLang NOTIFY langChanged)
    // False while "lang" is "null": no language has been chosen on this
    // device yet, and the first-run window asks for one. True while the
    // device has not answered.
    Q_PROPERTY(bool languageChosen READ languageChosen NOTIFY languageChosenChanged)

public:
    static LanguageModel *getInstance();
    explicit LanguageModel(QObject *parent = nullptr);

    QString lang() const;
    QString storedLang() const;
    bool languageChosen() const;
    // Puts the language into the working copy and flushes, which writes the
    // whole object to the Middleware.
    Q_INVOKABLE void setLang(const QString &language);

signals:
    void langChanged();
    void languageChosenChanged();

private:
    void noteChanges();

    bool m_languageChosen = true;
};

#endif
