#ifndef COMMANDRUNNER_H
#define COMMANDRUNNER_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Runs external programs for the whole program, always with an argument
// vector and never through a shell, so that no outside text (a volume label,
// a file name from a USB disk) can change what a command does. Every program
// reads its standard input from the null device: one that asks a question
// reads end-of-file and goes on instead of waiting for an answer that never
// comes. May be used from any thread.
// Tests replace the instance with a recorder.
class CommandRunner
{
public:
    static const int kDefaultTimeoutMs = 60000;
    // How often runWatched() asks whether the program may go on.
    static const int kWatchIntervalMs = 50;

    virtual ~CommandRunner();

    static CommandRunner *instance();
    // Replaces the runner (not owned); nullptr restores the real one.
    static void setInstance(CommandRunner *runner);

    // Runs the program and waits for it. Returns its exit code, or -1 when it
    // could not be started, crashed or timed out. Standard output goes to
    // *output when given.
    virtual int run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr,
                    int timeoutMs = kDefaultTimeoutMs);

    // Runs the program and waits for it, asking keepRunning() every
    // kWatchIntervalMs while it runs; when that answers false the program is
    // killed at once. No file the program writes can grow past maxFileSize
    // bytes (the system refuses the write and ends the program); 0: no limit.
    // Its standard output is discarded, its errors go to this process's.
    // Returns its exit code, or -1 when it could not be started, crashed,
    // timed out or was stopped.
    virtual int runWatched(const QString &program, const QStringList &arguments, qint64 maxFileSize,
                           const std::function<bool()> &keepRunning, int timeoutMs = kDefaultTimeoutMs);

    // Starts the program detached from this process (a session of its own, no
    // pipes to this process) and returns once it runs; true when it started.
    // Must be called on a thread with an event loop, which disposes of the
    // finished program.
    virtual bool startDetached(const QString &program, const QStringList &arguments);
};

#endif
