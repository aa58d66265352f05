/*
 * A process-wide, never-deleted clock whose one-second timer runs only while members exist; each
 * timeout flips the phase, then emits ticked.
 */
#include "blinkclock.h"

BlinkClock *BlinkClock::instance()
{
    static BlinkClock *const clock = new BlinkClock();
    return clock;
}

BlinkClock::BlinkClock(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(kPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, &BlinkClock::tick);
}

void BlinkClock::join(const QObject *member)
{
    m_members.insert(member);
    // The timer starts only when idle, because restarting a running QTimer would shift the period
    // under existing members.
    if (!m_timer.isActive())
        m_timer.start();
}

void BlinkClock::leave(const QObject *member)
{
    m_members.remove(member);
    if (m_members.isEmpty())
        m_timer.stop();
}

bool BlinkClock::backPhase() const
{
    return m_backPhase;
}

const QTimer &BlinkClock::timer() const
{
    return m_timer;
}

void BlinkClock::tick()
{
    m_backPhase = !m_backPhase;
    emit ticked();
}
