#include "commandrunner.h"

#include <QProcess>

namespace {
CommandRunner *g_replacement = nullptr;
}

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
    return QProcess::startDetached(program, arguments);
}
