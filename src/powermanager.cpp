/*
 * Turns the sampler's tick requests into button and power-state decisions on the GUI thread. Each
 * queued tickWanted runs checkoutPowerPush(), which frees the sampler to ask again, then, once the
 * model registry reports itself initialised, reads both inputs and feeds followButton() before
 * followPowerState(). followButton() keeps the last level in m_state and the time held in
 * m_during, and its choices depend on m_pw_state, which only followPowerState() changes. A return
 * to "on" writes the restart script anew and starts it.
 */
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
const int kLongPressMs = 3000;
// m_during stops counting here; a long press that already fired is parked above it.
const int kDuringCap = 199999;
// Parked above kDuringCap, m_during stops counting, the long-press check cannot fire again, and
// the release branches emit nothing, until the next press resets it to 0.
const int kLongPressFired = 200000;
} // namespace

const char *const PowerManager::kButtonFile = "/sys/class/gpio/gpio1049/value";
const char *const PowerManager::kButtonEdgeFile = "/sys/class/gpio/gpio1049/edge";
const char *const PowerManager::kPowerStateFile = "/run/brisk/power_state";
const char *const PowerManager::kRestartScript = "/tmp/tmp_brisk_qt_app_restart.sh";
const char *const PowerManager::kRestartScriptContent = "#!/bin/bash\n"
                                                        "cd /usr/brisk/bin/Brisk_Plus_GUI/\n"
                                                        "killall Brisk_Plus_GUI\n"
                                                        "./Brisk_Plus_GUI &\n";

PowerManager::PowerManager(QObject *parent)
    : QObject(parent)
    , m_pw_state(QStringLiteral("on"))
    , m_internal(kPollIntervalMs)
    , m_state(1)
    , m_during(0)
    , m_sampler(kPollIntervalMs)
{
    connect(&m_sampler, &PowerInputSampler::tickWanted, this, &PowerManager::checkoutPowerPush, Qt::QueuedConnection);
    // Whatever the sampler reported before the registry was ready was
    // ignored; one tick then catches up with it.
    connect(ModelManager::getInstance(), &ModelManager::initStateChanged, this, &PowerManager::checkoutPowerPush,
            Qt::QueuedConnection);
    m_sampler.start();
}

QString PowerManager::pw_state() const
{
    return m_pw_state;
}

void PowerManager::checkoutPowerPush()
{
    // Freed before the registry check, so a skipped tick still lets the sampler request the next
    // one.
    m_sampler.tickTaken();
    if (!ModelManager::getInstance()->initStated())
        return;
    followButton(m_inputs.buttonLevel());
    followPowerState(m_inputs.powerState());
}

void PowerManager::followButton(int level)
{
    const int previous = m_state;
    // The level is unchanged, so the time held grows by one interval. A released button counts
    // too, but a new press restarts it from 0.
    if (level == previous) {
        if (m_during <= kDuringCap)
            m_during += m_internal;
        // With 10 ms ticks, 300 ticks of a held button reach 3000 and shut down once. Parking at
        // kLongPressFired keeps the ticks that follow from repeating it.
        if (level == 0 && m_during >= kLongPressMs && m_during <= kDuringCap && m_pw_state == QLatin1String("on")) {
            LOG_INFO("power button: long press, shutdown");
            emit shutdown();
            m_during = kLongPressFired;
        }
    } else if (previous == 1 && level == 0) {
        m_during = 0;
    } else if (previous == 0 && level == 1) {
        // On release: under 3000 ms is a short press. A hold of 3000 ms or more only counts while
        // off, where no shutdown could have parked m_during.
        if (m_during < kLongPressMs) {
            if (m_pw_state == QLatin1String("on")) {
                LOG_INFO("power button: short press, popShutdownPanel");
                emit popShutdownPanel();
            } else {
                LOG_INFO("power button: press in standby, turnOn");
                emit turnOn();
            }
        } else if (m_during <= kDuringCap && m_pw_state == QLatin1String("off")) {
            LOG_INFO("power button: press in standby, turnOn");
            emit turnOn();
        }
    }
    // Stored last, so the next tick compares against this one.
    m_state = level;
}

void PowerManager::followPowerState(const QString &state)
{
    if (state == m_pw_state)
        return;
    LOG_INFO("power state: %s", qUtf8Printable(state));
    // Only a change gets here, and m_pw_state starts as "on", so a first reading of "on" neither
    // blanks nor restarts.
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
    // A directory at the path makes unlink fail with EISDIR. rmdir then removes it if it is empty,
    // so that the exclusive create below can succeed.
    if (::unlink(encodedPath.constData()) != 0 && errno == EISDIR)
        ::rmdir(encodedPath.constData());

    // O_EXCL together with O_NOFOLLOW fails if anything is at the path again, a link included,
    // instead of writing through it.
    const int fd = ::open(encodedPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRWXU);
    if (fd < 0) {
        LOG_ERROR("create the restart script(%s) failure: %s", encodedPath.constData(), std::strerror(errno));
        return;
    }
    const size_t length = std::strlen(kRestartScriptContent);
    // A short write or a failed fchmod counts as failure. fchmod sets the mode exactly, while the
    // mode given to open is reduced by the umask.
    const bool written = ::write(fd, kRestartScriptContent, length) == ssize_t(length) && ::fchmod(fd, S_IRWXU) == 0;
    ::close(fd);
    if (!written) {
        LOG_ERROR("write the restart script(%s) failure", encodedPath.constData());
        return;
    }
    CommandRunner::instance()->startDetached(path, QStringList());
}
