#pragma once

#include <QElapsedTimer>

// Milliseconds since the first call, on a clock that a change of the system
// time cannot move. Shared by the classes that pace themselves by elapsed time.
inline qint64 monotonicMs()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}
