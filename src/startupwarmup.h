#ifndef STARTUPWARMUP_H
#define STARTUPWARMUP_H

#include <QFont>

class QThread;

// Does on a worker thread what the first screen would otherwise do on the GUI
// thread while the operator waits for its first frame: reads the system's
// font configuration and resolves the application font, and loads the image
// format plugins (the first picture a screen loads makes the image reader
// load every one of them). Both are shared and serialise their users, so a
// screen that needs them before the worker is done simply waits for it.
//
// Start it once the application object exists; the destructor waits for the
// worker to end.
class StartupWarmup
{
public:
    explicit StartupWarmup(const QFont &font);
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup &) = delete;
    StartupWarmup &operator=(const StartupWarmup &) = delete;

private:
    QThread *m_thread;
};

#endif
