#include "powerinputsampler.h"

#include <cerrno>
#include <ctime>

namespace {
const int kReleased = 1;
const long kNanosecondsPerSecond = 1000000000L;
} // namespace

PowerInputSampler::PowerInputSampler(int intervalMs, QObject *parent)
    : QThread(parent)
    , m_intervalMs(intervalMs)
    , m_lastLevel(kReleased)
    , m_requestPending(false)
{
    setObjectName(QStringLiteral("PowerInputSampler"));
}

PowerInputSampler::~PowerInputSampler()
{
    requestInterruption();
    wait();
}

void PowerInputSampler::sample()
{
    const int level = m_inputs.buttonLevel();
    const bool buttonWantsTick = level != kReleased || level != m_lastLevel;
    m_lastLevel = level;
    // Always looked at, so that a change seen while a request is outstanding
    // is not reported again after it.
    const bool stateChanged = m_inputs.powerStateChanged();
    if (!buttonWantsTick && !stateChanged)
        return;
    if (!m_requestPending.exchange(true))
        emit tickWanted();
}

void PowerInputSampler::tickTaken()
{
    m_requestPending = false;
}

void PowerInputSampler::run()
{
    // Absolute deadlines keep the period steady whatever a sample costs.
    const long period = long(m_intervalMs) * 1000000L;
    timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    while (!isInterruptionRequested()) {
        sample();
        next.tv_nsec += period;
        while (next.tv_nsec >= kNanosecondsPerSecond) {
            next.tv_nsec -= kNanosecondsPerSecond;
            ++next.tv_sec;
        }
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR) {
        }
    }
}
