#include "powerinputsampler.h"

#include "devicepath.h"
#include "powermanager.h"
#include "qtlog2.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
const int kReleased = 1;
const long kNanosecondsPerSecond = 1000000000L;
} // namespace

PowerInputSampler::PowerInputSampler(int intervalMs, QObject *parent)
    : QThread(parent)
    , m_intervalMs(intervalMs)
    , m_powerStatePath(DevicePath::fixed(QString::fromLatin1(PowerManager::kPowerStateFile)))
    , m_lastLevel(kReleased)
    , m_requestPending(false)
    , m_edges(m_inputs.enableButtonEdges())
    , m_stopEvent(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    setObjectName(QStringLiteral("PowerInputSampler"));
    if (m_edges)
        LOG_INFO("power button: waiting for the GPIO's edges, sampling every %d ms while held", m_intervalMs);
    else
        LOG_INFO("power button: the GPIO reports no edges, sampling every %d ms", m_intervalMs);
}

PowerInputSampler::~PowerInputSampler()
{
    requestInterruption();
    if (m_stopEvent >= 0) {
        const uint64_t one = 1;
        while (::write(m_stopEvent, &one, sizeof one) < 0 && errno == EINTR) {
        }
    }
    wait();
    if (m_stopEvent >= 0)
        ::close(m_stopEvent);
}

bool PowerInputSampler::waitsForEdges() const
{
    return m_edges && m_stopEvent >= 0;
}

void PowerInputSampler::sample()
{
    sampleWith(m_inputs.powerStateChanged());
}

void PowerInputSampler::sampleWith(bool stateChanged)
{
    const int level = m_inputs.buttonLevel();
    const bool buttonWantsTick = level != kReleased || level != m_lastLevel;
    m_lastLevel = level;
    if (!buttonWantsTick && !stateChanged)
        return;
    // A change seen while a request is outstanding is read by that request's
    // tick, which reads after tickTaken().
    if (!m_requestPending.exchange(true))
        emit tickWanted();
}

void PowerInputSampler::tickTaken()
{
    m_requestPending = false;
}

void PowerInputSampler::run()
{
    // The power-state file's folder is watched, so a sample needs no look at
    // the file itself; where it cannot be watched, every sample looks.
    int watch = watchPowerStateFolder();
    bool stateChanged = true;
    // Absolute deadlines keep the period steady whatever a sample costs.
    const long period = long(m_intervalMs) * 1000000L;
    timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    while (!isInterruptionRequested()) {
        if (watch >= 0)
            sampleWith(stateChanged);
        else
            sample();
        // An edge wait needs the folder watch too: without it only a sample
        // notices a new power-state file.
        const bool atRest = m_lastLevel == kReleased;
        const int buttonFd = waitsForEdges() && watch >= 0 && atRest ? m_inputs.buttonDescriptor() : -1;
        if (buttonFd >= 0) {
            stateChanged = waitForEdge(buttonFd, &watch);
            // A press is counted in intervals from the edge that began it.
            clock_gettime(CLOCK_MONOTONIC, &next);
            continue;
        }
        next.tv_nsec += period;
        while (next.tv_nsec >= kNanosecondsPerSecond) {
            next.tv_nsec -= kNanosecondsPerSecond;
            ++next.tv_sec;
        }
        stateChanged = sleepUntil(next, &watch);
    }
    if (watch >= 0)
        ::close(watch);
}

int PowerInputSampler::watchPowerStateFolder() const
{
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return -1;
    const QByteArray folder = QFile::encodeName(QFileInfo(m_powerStatePath).absolutePath());
    const uint32_t events = IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM | IN_CLOSE_WRITE | IN_MODIFY
                            | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
    if (::inotify_add_watch(fd, folder.constData(), events) < 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool PowerInputSampler::sleepUntil(const timespec &deadline, int *watch)
{
    if (*watch < 0) {
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
        }
        return false;
    }
    bool changed = false;
    pollfd events{*watch, POLLIN, 0};
    for (;;) {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        timespec left{deadline.tv_sec - now.tv_sec, deadline.tv_nsec - now.tv_nsec};
        if (left.tv_nsec < 0) {
            left.tv_nsec += kNanosecondsPerSecond;
            --left.tv_sec;
        }
        if (left.tv_sec < 0)
            return changed;
        if (::ppoll(&events, 1, &left, nullptr) > 0 && !readWatchEvents(watch))
            changed = true;
        if (*watch < 0)
            return true;
    }
}

bool PowerInputSampler::waitForEdge(int buttonFd, int *watch)
{
    // A GPIO value file reports an edge as priority data (and an error) once
    // it has been read; the next sample reads it again from the start.
    pollfd events[] = {{buttonFd, POLLPRI | POLLERR, 0}, {*watch, POLLIN, 0}, {m_stopEvent, POLLIN, 0}};
    for (;;) {
        const int ready = ::poll(events, 3, -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return true;
        }
        if (events[1].revents & ~POLLIN) {
            // A watch in error would report at once forever: end it, and
            // let samples look at the file from now on.
            ::close(*watch);
            *watch = -1;
            return true;
        }
        const bool stateChanged = (events[1].revents & POLLIN) && !readWatchEvents(watch);
        if (stateChanged || events[0].revents || events[2].revents || isInterruptionRequested())
            return stateChanged;
    }
}

bool PowerInputSampler::readWatchEvents(int *watch) const
{
    // True when nothing in the batch concerns the power-state file. A folder
    // that goes away or an overflowed queue ends the watch: from then on
    // every sample looks at the file itself.
    const QByteArray name = QFile::encodeName(QFileInfo(m_powerStatePath).fileName());
    alignas(inotify_event) char buffer[4096];
    bool unrelated = true;
    bool lost = false;
    ssize_t length;
    while ((length = ::read(*watch, buffer, sizeof buffer)) > 0) {
        for (ssize_t offset = 0; offset < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_Q_OVERFLOW))
                lost = true;
            else if (event->len > 0 && name == event->name)
                unrelated = false;
            offset += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    if (lost) {
        ::close(*watch);
        *watch = -1;
        return false;
    }
    return unrelated;
}
