/*
 * Keeps the list of mounted USB disks and of the archives on them, built from UsbMountListing's
 * mount listing and, on request, from UsbDiskArchives for each disk. The synchronous searches and
 * the pooled startSearch() all end in setDiskList(), which is the only place m_uDisk changes and
 * which emits a change signal only on a real difference. zipFileList() is rebuilt from m_uDisk on
 * every read, and the name lookups read that rebuilt list, so they see whatever the last search
 * stored.
 */
#include "deviceudiskmodel.h"

#include "modelregistrar.h"
#include "usbdiskarchives.h"
#include "usbmountlisting.h"

#include <QJsonObject>
#include <QThreadPool>

REGISTER_MODEL(DeviceUDiskModel)

DeviceUDiskModel::DeviceUDiskModel(QObject *parent)
    : BaseModel(parent)
{
    _className = QStringLiteral("DeviceUDiskModel");
    _fileName = QStringLiteral("DeviceUDisk.json");
}

int DeviceUDiskModel::uDiskSearch()
{
    // The disks come without "fileList", so an earlier list that had archives is replaced and
    // zipFileList becomes empty.
    setDiskList(searchDisks(false));
    return m_uDisk.size();
}

int DeviceUDiskModel::deviceSearchFile()
{
    int total = 0;
    // Adds archives to the disks of the last search without reading the mount listing again; total
    // counts the archives on all disks.
    setDiskList(withFileLists(m_uDisk, &total));
    return total;
}

bool DeviceUDiskModel::startSearch(bool withFiles)
{
    // m_searching is set here and cleared only in the queued lambda, so a call made while a search
    // runs returns false and starts nothing.
    if (m_searching)
        return false;
    m_searching = true;
    // The pool task calls only the static searchDisks() and touches no member; the result reaches
    // m_uDisk through a queued call on this object.
    QThreadPool::globalInstance()->start([this, withFiles] {
        const QJsonArray disks = searchDisks(withFiles);
        // The model is a singleton that outlives every search.
        QMetaObject::invokeMethod(
            this,
            [this, disks, withFiles] {
                m_searching = false;
                setDiskList(disks);
                // When setDiskList() returned early, m_uDisk already equals disks, so the counts
                // are still those of this search.
                emit searchFinished(m_uDisk.size(), withFiles ? zipFileList().size() : 0);
            },
            Qt::QueuedConnection);
    });
    return true;
}

QJsonArray DeviceUDiskModel::searchDisks(bool withFiles)
{
    QByteArray listing;
    // An unreadable listing gives an empty array, which is stored as "no disks".
    const QJsonArray disks =
        UsbMountListing::read(&listing) ? UsbMountListing::disksFromListing(listing) : QJsonArray();
    // The count is dropped here; startSearch() recounts from the stored list.
    int total = 0;
    return withFiles ? withFileLists(disks, &total) : disks;
}

// disks is a copy; each disk object is copied out, given its "fileList" and written back, because
// at() returns a value.
QJsonArray DeviceUDiskModel::withFileLists(QJsonArray disks, int *total)
{
    for (int i = 0; i < disks.size(); ++i) {
        QJsonObject disk = disks.at(i).toObject();
        const QJsonArray files =
            UsbDiskArchives::zipFiles(disk.value("name").toString(), disk.value("path").toString());
        disk.insert("fileList", files);
        disks.replace(i, disk);
        *total += files.size();
    }
    return disks;
}

void DeviceUDiskModel::setDiskList(const QJsonArray &disks)
{
    // The screens may search every few seconds; bindings re-evaluate only
    // when a disk or an archive came or went.
    if (disks == m_uDisk)
        return;
    // zipFileList is derived, so it is taken before the replace and compared after it; plugging in
    // a stick with no archives emits only uDiskListChanged.
    const QJsonArray filesBefore = zipFileList();
    m_uDisk = disks;
    emit uDiskListChanged();
    if (zipFileList() != filesBefore)
        emit zipFileListChanged();
}

QJsonArray DeviceUDiskModel::uDiskList() const
{
    return m_uDisk;
}

QJsonArray DeviceUDiskModel::zipFileList() const
{
    QJsonArray files;
    for (const QJsonValue &disk : m_uDisk) {
        for (const QJsonValue &file : disk.toObject().value("fileList").toArray()) {
            const QJsonObject entry = file.toObject();
            files.append(QJsonObject{{"path", entry.value("path")}, {"name", entry.value("name")}});
        }
    }
    return files;
}

QString DeviceUDiskModel::diskPathForName(const QString &diskName) const
{
    QString path;
    // The loop does not stop at a match, so the last disk with the name wins.
    for (const QJsonValue &disk : m_uDisk) {
        if (disk.toObject().value("name").toString() == diskName)
            path = disk.toObject().value("path").toString();
    }
    return path;
}

QString DeviceUDiskModel::filePathForName(const QString &fileName) const
{
    // The listed entry is exact even when two disks share a label.
    QString listedPath;
    for (const QJsonValue &file : zipFileList()) {
        if (file.toObject().value("name").toString() == fileName)
            listedPath = file.toObject().value("path").toString();
    }
    if (!listedPath.isEmpty())
        return listedPath;

    // Example: "USB1/fw/a.zip" with USB1 mounted at "/media/sda1" gives "/media/sda1/fw/a.zip".
    // For "/media/sda1/a.zip" the disk name becomes "media", which normally matches no disk, and
    // slash is 0, so the whole name is returned unchanged.
    const QString diskName = fileName.section(QLatin1Char('/'), 0, 0, QString::SectionSkipEmpty);
    const int slash = fileName.indexOf(QLatin1Char('/'));
    return diskPathForName(diskName) + (slash < 0 ? fileName : fileName.mid(slash));
}
