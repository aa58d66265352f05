/*
 * Computes the rate from elapsed time only, with no timer; a negative duration is clamped to 0.
 */
#include "bootprogress.h"

#include <QtGlobal>

BootProgress::BootProgress(int durationMs) : m_durationMs(qMax(0, durationMs))
{
    m_clock.start();
}

void BootProgress::restart()
{
    m_clock.restart();
}

int BootProgress::rate() const
{
    if (m_durationMs == 0)
        return 100;
    // E.g. 500 ms of 2000 gives 25; the qint64 product avoids overflow, and the result caps at
    // 100.
    return int(qMin<qint64>(100, m_clock.elapsed() * 100 / m_durationMs));
}
