#ifndef BOOTPROGRESS_H
#define BOOTPROGRESS_H

#include <QElapsedTimer>

// The device's start-up progress: "rate" rises evenly from 0 to 100 over the
// boot time, counted from the (re)start. Computed when asked, so no timer runs.
class BootProgress
{
public:
    explicit BootProgress(int durationMs);

    void restart();
    int rate() const;

private:
    int m_durationMs;
    QElapsedTimer m_clock;
};

#endif
