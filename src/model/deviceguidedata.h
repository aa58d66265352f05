#ifndef DEVICEGUIDEDATA_H
#define DEVICEGUIDEDATA_H

#include "basemodel.h"

#include <atomic>

// Backs the device settings up to a USB disk and loads them back. The
// Middleware does the work (write 1/49 with {"deviceId", "type" 0 import /
// 1 export, "filePath"}); this model names the archive, holds the screen
// saver off and relays the outcome: as the named signals, and with them as
// one typed outcome per request (imported(), exported()). The outcome arrives
// through completion functions, which the registry runs on the GUI thread.
class DeviceGuideData : public BaseModel
{
    Q_OBJECT
    Q_PROPERTY(int ack READ ack NOTIFY ackChanged)

public:
    // The Middleware's status when the disk is full.
    static const int DiskFullStatus = 20;

    // How an import or an export ended.
    enum Outcome {
        Applied,
        // Export: the disk already holds something under the archive's name.
        TargetExists,
        // Export: the disk is full (status 20).
        NoSpace,
        // Refused before sending (no such disk, a link) or by the device
        // with another status.
        Refused,
        // The request got no answer.
        NoAnswer
    };
    Q_ENUM(Outcome)

    static DeviceGuideData *getInstance();
    explicit DeviceGuideData(QObject *parent = nullptr);

    // path: a file "name" of DeviceUDiskModel's zipFileList. 0 when the
    // request was sent; the outcome comes as sigDeviceImportSuccess or
    // sigDeviceImportFailure. -1, with sigDeviceImportFailure, when the name
    // leads to a link: the Middleware would read whatever it points to.
    Q_INVOKABLE int deviceImportData(QString path);
    // path: a disk "name" of DeviceUDiskModel's uDiskList; the archive
    // "device_settings_yyyyMMddhhmmss.zip" goes into that disk's top folder.
    // 0 when the request was sent (the outcome comes as sigDeviceExportSuccess
    // or sigDeviceExportFailure); -1, with sigDeviceExportFailure, when no
    // disk has that name; -1, with sigDeviceExportTargetExists, when the
    // disk already holds something (a file, a folder, a link) under the
    // archive's name, which the export must neither replace nor follow.
    Q_INVOKABLE int deviceExportData(QString path);

    // The Middleware's status of the last failed export (20: disk full).
    int ack() const;

    // Completion functions of the transfer requests.
    static void deviceImportSuccess(void *);
    // status: the reply's status (int), or null when no reply came.
    static void deviceImportFailure(void *status);
    static void deviceExportSuccess(void *);
    // status: the reply's status (int), or null when no reply came.
    static void deviceEXportFailure(void *status);

signals:
    void sigDeviceImportSuccess();
    void sigDeviceImportFailure();
    void sigDeviceExportSuccess();
    void sigDeviceExportFailure();
    void sigDeviceExportTargetExists();
    void ackChanged();
    // Once per deviceImportData() or deviceExportData(), with the named
    // signal of the same outcome.
    void imported(DeviceGuideData::Outcome outcome);
    void exported(DeviceGuideData::Outcome outcome);

private:
    std::atomic_int m_ack;
};

#endif
