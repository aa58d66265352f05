/*
 * Runs the unpack and removal jobs on a private thread so the caller's thread never waits on them.
 * Each job is posted as a lambda to m_worker, which lives on m_thread, and its result is posted
 * back to this object, where m_busy is cleared and the outcome emitted. startJob() lets only one
 * job run at a time and starts the thread at the first job. prepare() records the work directory
 * so that discard() later removes the same one.
 */
#include "firmwarepackagepreparer.h"

#include <QDir>

FirmwarePackagePreparer::FirmwarePackagePreparer(QObject *parent)
    : QObject(parent)
    , m_worker(new QObject)
    , m_busy(false)
{
    m_thread.setObjectName(QStringLiteral("FirmwarePackage"));
    m_worker->moveToThread(&m_thread);
}

FirmwarePackagePreparer::~FirmwarePackagePreparer()
{
    // quit() ends the event loop once the current job returns, and wait() blocks until it does, so
    // a running unzip holds up destruction.
    m_thread.quit();
    m_thread.wait();
}

bool FirmwarePackagePreparer::startJob()
{
    if (m_busy)
        return false;
    m_busy = true;
    // Started here rather than at construction: the model that owns this
    // object is built before the application object exists.
    if (!m_thread.isRunning())
        m_thread.start();
    return true;
}

bool FirmwarePackagePreparer::prepare(const QString &packagePath, const QString &workDirectory)
{
    if (!startJob())
        return false;
    m_workDirectory = workDirectory;
    // packagePath and workDirectory are captured by value because the lambda runs on m_thread
    // after this call has returned.
    QMetaObject::invokeMethod(m_worker.get(), [this, packagePath, workDirectory] {
        FirmwarePackageUnpacker unpacker(workDirectory);
        const bool unpacked = unpacker.unpack(packagePath);
        const UpgradeFileIndex index = unpacker.index();
        // Posting with this as the context runs the lambda on this object's thread, so m_busy is
        // only written there and is cleared only after the job has finished.
        QMetaObject::invokeMethod(this, [this, unpacked, index] {
            m_busy = false;
            emit prepared(unpacked, index);
        });
    });
    return true;
}

bool FirmwarePackagePreparer::discard()
{
    if (!startJob())
        return false;
    // The copy of m_workDirectory is taken on the calling thread, so the worker never reads the
    // member itself.
    QMetaObject::invokeMethod(m_worker.get(), [this, workDirectory = m_workDirectory] {
        QDir(workDirectory).removeRecursively();
        QMetaObject::invokeMethod(this, [this] {
            m_busy = false;
            emit discarded();
        });
    });
    return true;
}
