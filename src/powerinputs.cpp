#include "powerinputs.h"

#include "devicepath.h"
#include "powermanager.h"

#include <QFile>

#include <algorithm>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const int kReleased = 1;
} // namespace

PowerInputs::PowerInputs()
    : m_buttonPath(QFile::encodeName(DevicePath::fixed(QString::fromLatin1(PowerManager::kButtonFile))))
    , m_buttonFd(-1)
    , m_powerStatePath(QFile::encodeName(DevicePath::fixed(QString::fromLatin1(PowerManager::kPowerStateFile))))
    , m_stampKnown(false)
    , m_stateKnown(false)
{
}

PowerInputs::~PowerInputs()
{
    if (m_buttonFd >= 0)
        ::close(m_buttonFd);
}

int PowerInputs::buttonLevel()
{
    if (m_buttonFd < 0)
        m_buttonFd = ::open(m_buttonPath.constData(), O_RDONLY | O_CLOEXEC);
    if (m_buttonFd < 0)
        return kReleased;
    char value[10];
    const ssize_t length = ::pread(m_buttonFd, value, sizeof value, 0);
    if (length < 0) {
        ::close(m_buttonFd);
        m_buttonFd = -1;
        return kReleased;
    }
    return parseLevel(value, value + length);
}

bool PowerInputs::enableButtonEdges()
{
    // Only a GPIO that can interrupt has an edge file, and the kernel refuses
    // the write when the line cannot report edges after all.
    QFile edge(DevicePath::fixed(QString::fromLatin1(PowerManager::kButtonEdgeFile)));
    if (!edge.open(QIODevice::WriteOnly | QIODevice::ExistingOnly))
        return false;
    const QByteArray both("both\n");
    return edge.write(both) == both.size() && edge.flush();
}

int PowerInputs::buttonDescriptor() const
{
    return m_buttonFd;
}

int PowerInputs::parseLevel(const char *text, const char *end)
{
    // The first line must hold one decimal number, white space around it
    // allowed; anything else reads as released. Parsed in place: this runs
    // a hundred times a second.
    const char *lineEnd = std::find(text, end, '\n');
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    const char *p = std::find_if_not(text, lineEnd, isSpace);
    const bool negative = p != lineEnd && *p == '-';
    if (p != lineEnd && (*p == '-' || *p == '+'))
        ++p;
    const char *digitsStart = p;
    long level = 0;
    for (; p != lineEnd && *p >= '0' && *p <= '9' && level <= std::numeric_limits<int>::max(); ++p)
        level = level * 10 + (*p - '0');
    if (p == digitsStart || level > std::numeric_limits<int>::max() || std::find_if_not(p, lineEnd, isSpace) != lineEnd)
        return kReleased;
    return int(negative ? -level : level);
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
    const bool firstRead = !m_stateKnown;
    m_stateKnown = true;
    m_stateStamp = stamp;
    QFile file(QFile::decodeName(m_powerStatePath));
    if (!stamp.exists || !file.open(QIODevice::ReadOnly)) {
        m_state = QStringLiteral("on");
        return m_state;
    }
    const QString line = QString::fromUtf8(file.readLine().trimmed());
    // The device's writer truncates the file before it writes the new state
    // (`echo on > power_state`), so an empty file is a write in progress, not
    // a state: taken as one, rewriting "on" would switch the backlight off and
    // restart the panel. The state stays what it was until the text arrives.
    if (!line.isEmpty())
        m_state = line;
    else if (firstRead)
        m_state = QStringLiteral("on");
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
