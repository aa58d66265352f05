#ifndef FIRMWAREPACKAGEPREPARER_H
#define FIRMWAREPACKAGEPREPARER_H

#include "firmwarepackageunpacker.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

// Unpacks a firmware package and removes an unpacked one on a thread of its
// own, so that neither holds up the GUI thread (taps, the power button's
// poll) for the minutes unzip can take on the board. Not the registry's
// worker: that one serves the Middleware, and an unpack would stall every
// exchange behind it.
//
// One job at a time: prepare() and discard() are refused while one runs. Both
// are called, and both outcomes are emitted, on the thread that owns this
// object. The thread starts with the first job and ends with the object.
class FirmwarePackagePreparer : public QObject
{
    Q_OBJECT

public:
    explicit FirmwarePackagePreparer(QObject *parent = nullptr);
    // Waits for a running job to end.
    ~FirmwarePackagePreparer() override;

    // Unpacks the package (an absolute path) into the work directory (a real
    // path) with FirmwarePackageUnpacker, then emits prepared(). False, and
    // nothing started, while a job runs.
    bool prepare(const QString &packagePath, const QString &workDirectory);
    // Removes the work directory of the last prepare(), then emits discarded().
    // False, and nothing started, while a job runs.
    bool discard();

signals:
    // unpacked: FirmwarePackageUnpacker::unpack()'s result; index: its index.
    void prepared(bool unpacked, const UpgradeFileIndex &index);
    void discarded();

private:
    bool startJob();

    QThread m_thread;
    // Lives on m_thread; the jobs run in its context.
    std::unique_ptr<QObject> m_worker;
    QString m_workDirectory;
    bool m_busy;
};

#endif
