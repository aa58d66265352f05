/*
 * Steps through the states one at a time on the event loop: beginState runs a state's setup,
 * pollReady checks readiness every 100 ms up to the timeout, and after the state's settle time
 * shoot grabs and saves the image, collects engine problems and queues the next state. Each step
 * is queued with a timer rather than called directly, so the event loop runs between steps. fail
 * counts a state at most once, however many reasons it reports.
 */
#include "staterunner.h"

#include "qmlproblemlog.h"
#include "shotcheck.h"

#include <cstdio>

namespace {
constexpr int kPollMs = 100;

void report(const QString &line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}
} // namespace

StateRunner::StateRunner(QVector<GalleryState> states, std::function<QImage()> grab, const QDir &outputDir,
                         QmlProblemLog *problems, int readyTimeoutMs, QObject *parent)
    : QObject(parent),
      m_states(std::move(states)),
      m_grab(std::move(grab)),
      m_outputDir(outputDir),
      m_problems(problems),
      m_readyTimeoutMs(readyTimeoutMs)
{
    m_pollTimer.setInterval(kPollMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &StateRunner::pollReady);
}

void StateRunner::start()
{
    // What start-up printed belongs to no state but is a fault all the same.
    for (const QString &problem : m_problems->takeProblems()) {
        // These failures are counted but belong to no state, so fail is not used and
        // m_currentFailed stays untouched.
        report(QStringLiteral("FAIL start-up: %1").arg(problem));
        ++m_failures;
    }
    // Starts one before the first state; beginState increments to index 0.
    m_current = -1;
    QTimer::singleShot(0, this, &StateRunner::beginState);
}

int StateRunner::failures() const
{
    return m_failures;
}

void StateRunner::beginState()
{
    ++m_current;
    if (m_current >= m_states.size()) {
        emit finished();
        return;
    }
    m_currentFailed = false;
    m_waitedMs = 0;
    const GalleryState &state = m_states.at(m_current);
    emit operatorActive();
    if (state.setup)
        state.setup();
    m_pollTimer.start();
    // Checks once at once, so a state that is up immediately does not wait a whole poll interval.
    pollReady();
}

void StateRunner::pollReady()
{
    emit operatorActive();
    const GalleryState &state = m_states.at(m_current);
    // A state with no ready function counts as ready.
    const bool ready = !state.ready || state.ready();
    // Waited time is counted in poll steps, not measured: with a 250 ms timeout the checks run at
    // 0, 100 and 200 ms, and the one at 300 ms gives up.
    if (!ready && m_waitedMs < m_readyTimeoutMs) {
        m_waitedMs += kPollMs;
        return;
    }
    m_pollTimer.stop();
    if (!ready)
        fail(QStringLiteral("not ready after %1 ms").arg(m_readyTimeoutMs));
    // A state that timed out is still shot after its settle time, so its picture shows what came
    // up.
    QTimer::singleShot(state.settleMs, this, &StateRunner::shoot);
}

void StateRunner::shoot()
{
    const GalleryState &state = m_states.at(m_current);
    const QImage shot = m_grab();
    const QString file = m_outputDir.filePath(state.name + QStringLiteral(".png"));
    if (shot.isNull() || !shot.save(file))
        fail(QStringLiteral("cannot save %1").arg(file));
    else if (ShotCheck::isBlank(shot))
        fail(QStringLiteral("blank shot"));
    // Whatever the engine printed since the last take is charged to this state.
    for (const QString &problem : m_problems->takeProblems())
        fail(problem);
    if (!m_currentFailed)
        report(QStringLiteral("ok %1").arg(file));
    QTimer::singleShot(0, this, &StateRunner::beginState);
}

void StateRunner::fail(const QString &reason)
{
    report(QStringLiteral("FAIL %1: %2").arg(m_states.at(m_current).name, reason));
    // A state with several reasons prints each one but adds one to the failure count.
    if (!m_currentFailed)
        ++m_failures;
    m_currentFailed = true;
}
