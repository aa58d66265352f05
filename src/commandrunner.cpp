#include "commandrunner.h"

#include <QElapsedTimer>
#include <QProcess>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {
CommandRunner *g_replacement = nullptr;

// How long starting a detached program may hold up the caller.
constexpr int kDetachedStartTimeoutMs = 5000;

// A child that leads a session of its own, as a detached program does, so it
// is not tied to the panel (the restart script ends the panel that started it).
class SessionLeaderProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::setsid(); }
};

// A child whose files cannot grow past a size: the kernel refuses the write
// that would pass it and sends SIGXFSZ, which ends a program that does not
// handle it (its default is restored and it is unblocked, should the
// starting thread ignore or block it). unzip does not die of it: it reports
// the failed write, asks whether to go on, reads end-of-file and gives up.
// However fast the program writes, no single file outgrows the bound between
// two looks at it.
class FileSizeLimitedProcess : public QProcess
{
public:
    explicit FileSizeLimitedProcess(qint64 maxFileSize)
        : m_maxFileSize(maxFileSize)
    {
    }

protected:
    void setupChildProcess() override
    {
        if (m_maxFileSize <= 0)
            return;
        const rlimit limit{static_cast<rlim_t>(m_maxFileSize), static_cast<rlim_t>(m_maxFileSize)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_DFL);
        sigset_t fileSizeSignal;
        sigemptyset(&fileSizeSignal);
        sigaddset(&fileSizeSignal, SIGXFSZ);
        ::sigprocmask(SIG_UNBLOCK, &fileSizeSignal, nullptr);
    }

private:
    const qint64 m_maxFileSize;
};

// How long a killed program may take to be gone.
constexpr int kKilledWaitMs = 1000;
} // namespace

CommandRunner::~CommandRunner() = default;

CommandRunner *CommandRunner::instance()
{
    static CommandRunner realRunner;
    return g_replacement ? g_replacement : &realRunner;
}

void CommandRunner::setInstance(CommandRunner *runner)
{
    g_replacement = runner;
}

int CommandRunner::run(const QString &program, const QStringList &arguments, QByteArray *output, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs))
        return -1;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(kKilledWaitMs);
        return -1;
    }
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

int CommandRunner::runWatched(const QString &program, const QStringList &arguments, qint64 maxFileSize,
                              const std::function<bool()> &keepRunning, int timeoutMs)
{
    FileSizeLimitedProcess process(maxFileSize);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs))
        return -1;
    QElapsedTimer elapsed;
    elapsed.start();
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(kWatchIntervalMs)) {
        if (!keepRunning() || elapsed.hasExpired(timeoutMs)) {
            process.kill();
            process.waitForFinished(kKilledWaitMs);
            return -1;
        }
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

bool CommandRunner::startDetached(const QString &program, const QStringList &arguments)
{
    // Not QProcess::startDetached: it forks twice and, in the forked child,
    // allocates and looks the program up before exec. With other threads
    // running (the registry's worker) the child can block for good on a lock
    // one of them held at the fork, and the caller waits for that child
    // without a limit. A plain start does that work here, and the child only
    // executes the program.
    auto *process = new SessionLeaderProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    // No pipes to this process: the program may outlive it.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     &QObject::deleteLater);
    process->start();
    if (!process->waitForStarted(kDetachedStartTimeoutMs)) {
        delete process;
        return false;
    }
    return true;
}
