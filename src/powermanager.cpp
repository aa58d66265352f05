#include "powermanager.h"

#include "commandrunner.h"
#include "devicepath.h"
#include "modelmanager.h"
#include "qtlog2.h"
#include "utility.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const int kPollIntervalMs = 10;
const int kLongPressMs = 3000;
// m_during stops counting here; a long press that already fired is parked above it.
const int kDuringCap = 199999;
const int kLongPressFired = 200000;
} // namespace

const char *const PowerManager::kButtonFile = "/sys/class/gpio/gpio1049/value";
const char *const PowerManager::kPowerStateFile = "/run/brisk/power_state";
const char *const PowerManager::kRestartScript = "/tmp/tmp_brisk_qt_app_restart.sh";
const char *const PowerManager::kRestartScriptContent = "#!/bin/bash\n"
                                                        "cd /usr/brisk/bin/Brisk_Plus_GUI/\n"
                                                        "killall Brisk_Plus_GUI\n"
                                                        "./Brisk_Plus_GUI &\n";

PowerManager::PowerManager(QObject *parent)
    : QObject(parent)
    , m_buttonFile(DevicePath::fixed(QString::fromLatin1(kButtonFile)))
    , m_powerStatePath(QFile::encodeName(DevicePath::fixed(QString::fromLatin1(kPowerStateFile))))
    , m_powerStateKnown(false)
    , m_pw_state(QStringLiteral("on"))
    , m_internal(kPollIntervalMs)
    , m_state(1)
    , m_during(0)
{
    m_timer.setSingleShot(false);
    m_timer.setInterval(m_internal);
    connect(&m_timer, &QTimer::timeout, this, &PowerManager::checkoutPowerPush);
    m_timer.start();
}

QString PowerManager::pw_state() const
{
    return m_pw_state;
}

void PowerManager::checkoutPowerPush()
{
    if (!ModelManager::getInstance()->initStated())
        return;
    followButton(readButtonLevel());
    followPowerState(readPowerState());
}

int PowerManager::readButtonLevel()
{
    // Released (1) whenever the GPIO cannot be read. A GPIO value is re-read
    // from its start without reopening; a file that fails is opened afresh
    // on the next tick.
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

QString PowerManager::readPowerState()
{
    const FileStamp stamp = stampOf(m_powerStatePath);
    if (m_powerStateKnown && stamp == m_powerStateStamp)
        return m_powerStateRead;
    m_powerStateKnown = true;
    m_powerStateStamp = stamp;
    m_powerStateRead = QStringLiteral("on");
    QFile file(QFile::decodeName(m_powerStatePath));
    if (stamp.exists && file.open(QIODevice::ReadOnly))
        m_powerStateRead = QString::fromUtf8(file.readLine().trimmed());
    return m_powerStateRead;
}

bool PowerManager::FileStamp::operator==(const FileStamp &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
           && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

PowerManager::FileStamp PowerManager::stampOf(const QByteArray &nativePath)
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

void PowerManager::followButton(int level)
{
    const int previous = m_state;
    if (level == previous) {
        if (m_during <= kDuringCap)
            m_during += m_internal;
        if (level == 0 && m_during >= kLongPressMs && m_during <= kDuringCap && m_pw_state == QLatin1String("on")) {
            emit shutdown();
            m_during = kLongPressFired;
        }
    } else if (previous == 1 && level == 0) {
        m_during = 0;
    } else if (previous == 0 && level == 1) {
        if (m_during < kLongPressMs) {
            if (m_pw_state == QLatin1String("on"))
                emit popShutdownPanel();
            else
                emit turnOn();
        } else if (m_during <= kDuringCap && m_pw_state == QLatin1String("off")) {
            emit turnOn();
        }
    }
    m_state = level;
}

void PowerManager::followPowerState(const QString &state)
{
    if (state == m_pw_state)
        return;
    if (state != QLatin1String("on"))
        Utility::writeBacklight(0);
    else
        restartPanel();
    m_pw_state = state;
    emit pw_stateChanged();
}

void PowerManager::restartPanel()
{
    // The script runs as root from a world-writable folder: whatever is at
    // its path (a planted file or link) goes, and the script is created anew
    // without following links, readable and runnable by its owner only.
    const QString path = DevicePath::fixed(QString::fromLatin1(kRestartScript));
    const QByteArray encodedPath = QFile::encodeName(path);
    if (::unlink(encodedPath.constData()) != 0 && errno == EISDIR)
        ::rmdir(encodedPath.constData());

    const int fd = ::open(encodedPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRWXU);
    if (fd < 0) {
        LOG_ERROR("create the restart script(%s) failure: %s", encodedPath.constData(), std::strerror(errno));
        return;
    }
    const size_t length = std::strlen(kRestartScriptContent);
    const bool written = ::write(fd, kRestartScriptContent, length) == ssize_t(length) && ::fchmod(fd, S_IRWXU) == 0;
    ::close(fd);
    if (!written) {
        LOG_ERROR("write the restart script(%s) failure", encodedPath.constData());
        return;
    }
    CommandRunner::instance()->startDetached(path, QStringList());
}
