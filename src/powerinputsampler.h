#ifndef POWERINPUTSAMPLER_H
#define POWERINPUTSAMPLER_H

#include "powerinputs.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <ctime>

// Looks at the power button and the power-state file every interval on a
// thread of its own, and asks the power watcher for a tick only when a tick
// has something to do: the button is not at rest (released), its level
// changed, or the power-state file changed. A button at rest and an unchanged
// state, which is nearly always, then cost the GUI thread no wake-up at all:
// a hundred wake-ups a second of the GUI's event loop cost the idle panel
// about a percent of a core, most of it in the event loop rather than in the
// two reads.
//
// The power-state file's folder is watched (inotify), so a sample reads the
// GPIO only; where the folder cannot be watched, a sample also looks at the
// file's identity and change stamps.
//
// Where the GPIO reports edges (its edge file accepts "both"), the thread
// does not sample a button at rest: it sleeps until the value file reports
// an edge, the folder watch reports, or the sampler stops, so an idle panel
// costs this thread no wake-up at all. While the button is held it samples
// every interval, because the press length is counted in intervals. Where
// the GPIO cannot report edges, or the folder cannot be watched, it samples
// every interval throughout.
//
// One request is outstanding at a time: further samples are not forwarded
// until the watcher calls tickTaken(), so a busy GUI thread is not flooded.
class PowerInputSampler : public QThread
{
    Q_OBJECT
public:
    // Asks the GPIO for edges and logs whether the button is waited on or
    // sampled.
    explicit PowerInputSampler(int intervalMs, QObject *parent = nullptr);
    // Stops the sampling thread and waits for it (at most one interval).
    ~PowerInputSampler() override;

    // True when the running thread waits for the button's edges instead of
    // sampling a button at rest.
    bool waitsForEdges() const;

    // One look at both inputs; emits tickWanted() when the watcher has
    // something to do and no request is outstanding. run() calls it every
    // interval; tests call it directly.
    void sample();
    // The watcher is about to read the inputs for the request: later samples
    // may ask again.
    void tickTaken();

signals:
    // Emitted on the sampling thread; connect it queued.
    void tickWanted();

protected:
    void run() override;

private:
    // As sample(), with the power-state change already known.
    void sampleWith(bool stateChanged);
    // An inotify descriptor watching the power-state file's folder; -1 when
    // it cannot be watched.
    int watchPowerStateFolder() const;
    // Sleeps until the deadline; true when the watch reported a change to the
    // power-state file meanwhile, or was lost (*watch is then -1).
    bool sleepUntil(const timespec &deadline, int *watch);
    // Sleeps until the button's value file reports an edge, the watch
    // reports a change to the power-state file or is lost, or the sampler is
    // stopped; true when the power-state file may have changed.
    bool waitForEdge(int buttonFd, int *watch);
    // Drains the watch; true when no event concerned the power-state file.
    bool readWatchEvents(int *watch) const;

    const int m_intervalMs;
    const QString m_powerStatePath;
    PowerInputs m_inputs;
    int m_lastLevel;
    std::atomic_bool m_requestPending;
    const bool m_edges;
    // Wakes a thread waiting for an edge when the sampler stops.
    const int m_stopEvent;
};

#endif
