#include "powerinputs.h"

#include "devicepath.h"
#include "powermanager.h"

#include <sys/stat.h>
#include <unistd.h>

PowerInputs::PowerInputs()
    : m_buttonFile(DevicePath::fixed(QString::fromLatin1(PowerManager::kButtonFile)))
    , m_powerStatePath(QFile::encodeName(DevicePath::fixed(QString::fromLatin1(PowerManager::kPowerStateFile))))
    , m_stampKnown(false)
    , m_stateKnown(false)
{
}

int PowerInputs::buttonLevel()
{
    if (!m_buttonFile.isOpen() && !m_buttonFile.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 1;
    char value[10];
    const ssize_t length = ::pread(m_buttonFile.handle(), value, sizeof value, 0);
    if (length < 0) {
        m_buttonFile.close();
        return 1;
    }
    const QByteArray text(value, int(length));
    const int lineEnd = text.indexOf('\n');
    bool ok = false;
    const int level = text.left(lineEnd < 0 ? text.size() : lineEnd).trimmed().toInt(&ok);
    return ok ? level : 1;
}

bool PowerInputs::powerStateChanged()
{
    const FileStamp stamp = stampOf(m_powerStatePath);
    const bool changed = !m_stampKnown || !(stamp == m_stamp);
    m_stampKnown = true;
    m_stamp = stamp;
    return changed;
}

QString PowerInputs::powerState()
{
    const FileStamp stamp = stampOf(m_powerStatePath);
    if (m_stateKnown && stamp == m_stateStamp)
        return m_state;
    m_stateKnown = true;
    m_stateStamp = stamp;
    m_state = QStringLiteral("on");
    QFile file(QFile::decodeName(m_powerStatePath));
    if (stamp.exists && file.open(QIODevice::ReadOnly))
        m_state = QString::fromUtf8(file.readLine().trimmed());
    return m_state;
}

bool PowerInputs::FileStamp::operator==(const FileStamp &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
           && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

PowerInputs::FileStamp PowerInputs::stampOf(const QByteArray &nativePath)
{
    FileStamp stamp;
    struct stat status;
    if (::stat(nativePath.constData(), &status) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.changedNs = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    return stamp;
}
