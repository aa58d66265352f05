/*
 * Lists the zip archives at the top of a mounted USB disk as name/path JSON entries for the panel,
 * reading the folder once with a fixed filter and sorting by file name.
 */
#include "usbdiskarchives.h"

#include <QDir>
#include <QJsonObject>

QJsonArray UsbDiskArchives::zipFiles(const QString &diskName, const QString &mountPoint)
{
    QJsonArray files;
    // An empty path would make QDir list the working directory.
    if (mountPoint.isEmpty())
        return files;
    const QDir disk(mountPoint, QStringLiteral("*.zip"), QDir::Name,
                    QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::CaseSensitive);
    for (const QString &fileName : disk.entryList()) {
        const QString suffix = QLatin1Char('/') + fileName;
        files.append(QJsonObject{{"name", diskName + suffix}, {"path", mountPoint + suffix}});
    }
    return files;
}
