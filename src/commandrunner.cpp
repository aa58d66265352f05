#include "commandrunner.h"

#include <QProcess>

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
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs))
        return -1;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return -1;
    }
    if (output)
        *output = process.readAllStandardOutput();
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
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     &QObject::deleteLater);
    process->start();
    if (!process->waitForStarted(kDetachedStartTimeoutMs)) {
        delete process;
        return false;
    }
    return true;
}
