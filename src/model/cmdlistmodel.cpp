/*
 * Mirrors the processor's stored command list, re-emitting every dataChanged as cmdListChanged so
 * the cmdList property is read again after each update.
 */
#include "cmdlistmodel.h"

#include "modelregistrar.h"

#include <QJsonDocument>

REGISTER_MODEL(CmdListModel)

CmdListModel::CmdListModel(QObject *parent)
    : BaseModel(parent)
{
    _className = QStringLiteral("CmdListModel");
    fromWhere = 1;
    // Topic 1 in the high byte and 61 in the low one: 256 + 61 = 317.
    Arg1 = (1 << 8) + 61;
    connect(this, &BaseModel::dataChanged, this, &CmdListModel::cmdListChanged);
}

QJsonArray CmdListModel::cmdList() const
{
    const QJsonArray commands = getValue(QStringLiteral("cmdList")).toArray();
    qDebug("ZZZZZZZZZ %s", QJsonDocument(commands).toJson(QJsonDocument::Indented).constData());
    return commands;
}
