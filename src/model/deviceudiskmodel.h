#ifndef DEVICEUDISKMODEL_H
#define DEVICEUDISKMODEL_H

#include "basemodel.h"

#include <QJsonArray>

// The USB disks the system has mounted and the ".zip" archives in their top
// folders. The maintenance screens call uDiskSearch() each time they open a
// list, then either read uDiskList (export) or call deviceSearchFile() and
// read zipFileList (firmware upgrade, settings import).
//
// Disk entry: {"path": mount point, "name": volume label (first word), or the
// mount point for an unlabelled volume, "fileList": file entries}.
// File entry: {"name": disk name + "/" + file name, "path": absolute path}.
// The screens hand these names back to DeviceUpgrade and DeviceGuideData,
// which find the disk or file again with diskPathForName()/filePathForName().
// Names are unique (see UsbMountListing), so a name leads to one disk.
//
// The screens search with startSearch(): a slow stick must not hold up taps
// or the power button, so the mount listing and the folder listings run on
// a pool thread and searchFinished() brings the counts back.
class DeviceUDiskModel : public BaseModel
{
    Q_OBJECT
    Q_PROPERTY(QJsonArray uDiskList READ uDiskList NOTIFY uDiskListChanged)
    Q_PROPERTY(QJsonArray zipFileList READ zipFileList NOTIFY zipFileListChanged)

public:
    static DeviceUDiskModel *getInstance();
    explicit DeviceUDiskModel(QObject *parent = nullptr);

    // Rebuilds the disk list from the mount listing; the number of disks.
    Q_INVOKABLE int uDiskSearch();
    // Fills "fileList" of every disk; the number of archives found in all.
    Q_INVOKABLE int deviceSearchFile();
    // What uDiskSearch() does, followed by deviceSearchFile() when withFiles
    // is set, off the GUI thread. The lists are replaced on the GUI thread
    // and searchFinished() follows. False, and nothing started, while an
    // earlier search still runs.
    Q_INVOKABLE bool startSearch(bool withFiles);

    QJsonArray uDiskList() const;
    // The file entries of all disks in disk order, each with "path" and "name" only.
    QJsonArray zipFileList() const;

    // The mount point of the last disk with this name; empty when none has it.
    QString diskPathForName(const QString &diskName) const;
    // The absolute path of a file "name" of zipFileList. A name that is not
    // listed is read as disk name + "/" + path on that disk; an absolute name
    // of an unlabelled disk then stays as it is.
    QString filePathForName(const QString &fileName) const;

signals:
    // Emitted only when the list differs from the one before.
    void uDiskListChanged();
    void zipFileListChanged();
    // On the GUI thread, once per startSearch() that returned true: the
    // number of disks, and of archives on them (0 unless withFiles was set).
    void searchFinished(int disks, int files);

private:
    // Disks from the mount listing; with their "fileList" when withFiles.
    // Runs on any thread.
    static QJsonArray searchDisks(bool withFiles);
    static QJsonArray withFileLists(QJsonArray disks, int *total);
    void setDiskList(const QJsonArray &disks);

    QJsonArray m_uDisk;
    bool m_searching = false;
};

#endif
