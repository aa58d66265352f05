/*
 * Exposes the processor's screen list from topic 4/0 as a QML property that notifies on each data
 * change of the base model. It derives from BaseModel rather than ScreenSelectionModel, so its
 * read carries no screen byte.
 */
#include "screenlistmodel.h"

#include "modelregistrar.h"

#include <QJsonDocument>

REGISTER_MODEL(ScreenListModel)

ScreenListModel::ScreenListModel(QObject *parent)
    : BaseModel(parent)
{
    _className = QStringLiteral("ScreenListModel");
    fromWhere = 1;
    Arg1 = (4 << 8) + 0;
    connect(this, &BaseModel::dataChanged, this, &ScreenListModel::screenListChanged);
}

QJsonArray ScreenListModel::screenList() const
{
    const QJsonArray screens = getValue(QStringLiteral("screens")).toArray();
    // Each read of the property prints the whole list to debug output.
    qDebug("xxxxxxxxxxxxxxxxx2 %s", QJsonDocument(screens).toJson(QJsonDocument::Indented).constData());
    return screens;
}
