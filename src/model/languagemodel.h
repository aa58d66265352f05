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

public:
    static LanguageModel *getInstance();
    explicit LanguageModel(QObject *parent = nullptr);

    QString lang() const;

signals:
    void langChanged();
};

#endif
