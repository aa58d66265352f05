#ifndef CMDLISTMODEL_H
#define CMDLISTMODEL_H

#include "basemodel.h"

#include <QJsonArray>

// The commands stored on the processor (topic 1/61, key "cmdList").
class CmdListModel : public BaseModel
{
    Q_OBJECT
    Q_PROPERTY(QJsonArray cmdList READ cmdList NOTIFY cmdListChanged)

public:
    static CmdListModel *getInstance();
    explicit CmdListModel(QObject *parent = nullptr);

    // Empty when the working copy has no "cmdList".
    QJsonArray cmdList() const;

signals:
    void cmdListChanged();
};

#endif
