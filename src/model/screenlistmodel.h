#ifndef SCREENLISTMODEL_H
#define SCREENLISTMODEL_H

#include "basemodel.h"

#include <QJsonArray>

// The processor's screens (topic 4/0, key "screens").
class ScreenListModel : public BaseModel
{
    Q_OBJECT
    Q_PROPERTY(QJsonArray screenList READ screenList NOTIFY screenListChanged)

public:
    static ScreenListModel *getInstance();
    explicit ScreenListModel(QObject *parent = nullptr);

    // Empty when the working copy has no "screens".
    QJsonArray screenList() const;

signals:
    void screenListChanged();
};

#endif
