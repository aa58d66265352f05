/*
 * Each withinLimit call walks the folder tree afresh, summing plain, hidden and system files but
 * not links, and keeps that sum for countedBytes, which is 0 before the first call.
 */
#include "unpackedsizewatch.h"

#include <QDirIterator>
#include <QFileInfo>

UnpackedSizeWatch::UnpackedSizeWatch(const QString &folder, qint64 limit)
    : m_folder(folder)
    , m_limit(limit)
    , m_counted(0)
{
}

bool UnpackedSizeWatch::withinLimit()
{
    qint64 counted = 0;
    QDirIterator entries(m_folder, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (!entry.isSymLink())
            counted += entry.size();
    }
    m_counted = counted;
    // A sum equal to the limit still passes.
    return m_counted <= m_limit;
}

qint64 UnpackedSizeWatch::countedBytes() const
{
    return m_counted;
}
