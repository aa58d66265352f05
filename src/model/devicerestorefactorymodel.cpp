/*
 * Starts a factory reset by first deleting the panel's stored model files and then sending the
 * reset request on topic 1/11.
 */
#include "devicerestorefactorymodel.h"

#include "modelregistrar.h"

#include <QDir>

REGISTER_MODEL(DeviceRestoreFactoryModel)

DeviceRestoreFactoryModel::DeviceRestoreFactoryModel(QObject *parent)
    : BaseModel(parent)
{
    _fileName = QStringLiteral("DeviceRestoreFactory.json");
    _monitorInterval = 0;
}

void DeviceRestoreFactoryModel::restoreFactory(int restoreType)
{
    // Type 2 goes out as 3, and any other type, such as 1, goes out unchanged.
    const int sentType = restoreType == 2 ? 3 : restoreType;
    const QJsonObject body{{QStringLiteral("deviceId"), 0}, {QStringLiteral("type"), sentType}};

    // Like "rm ./*.json": plain files, hidden ones excluded.
    QDir modelFiles(QString::fromUtf8(_filePath));
    // Only the working directory itself is searched, so JSON files in subdirectories stay.
    const QStringList names = modelFiles.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::CaseSensitive);
    for (const QString &name : names)
        modelFiles.remove(name);

    emit sigWriteJsonToMiddleWare(1, 11, 0, 0, 0, 0, body);
}
