#ifndef REPEATEDMESSAGELIMITER_H
#define REPEATEDMESSAGELIMITER_H

#include "qtlog2.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <functional>

// Keeps a message that a lasting fault repeats (a connection refused every
// few seconds, a topic that never answers) from filling the log, which lives
// on the board's flash. The first occurrence of a message is written as it
// is; further occurrences within SummaryIntervalMs are only counted, and the
// first one after that interval is written with the count of those left out.
// A message that does not repeat is written as before.
//
// Messages are told apart by their full text, so a message naming a model is
// counted per model. Safe to use from several threads.
class RepeatedMessageLimiter
{
public:
    static constexpr qint64 SummaryIntervalMs = 60000;
    // Distinct messages followed at a time; beyond that, messages not seen for
    // a whole interval are forgotten.
    static constexpr int MaxTrackedMessages = 256;

    // Milliseconds on a monotonic clock.
    using Clock = std::function<qint64()>;

    explicit RepeatedMessageLimiter(Clock clock = Clock());

    // The limiter of the program's own log and warnings.
    static RepeatedMessageLimiter &shared();

    // The line to write for this occurrence of message in channel (a log
    // level, or the warning output), or a null array when it is only counted.
    QByteArray admit(int channel, const QByteArray &message);

    // Replaces the clock; tests stand in for the passing of time with it.
    void setClock(Clock clock);

private:
    struct Record {
        qint64 writtenAtMs = 0;
        int leftOut = 0;
    };

    void forgetQuietMessages(qint64 nowMs);

    QMutex m_lock;
    Clock m_clock;
    QHash<QByteArray, Record> m_records;
};

// The channel of Qt's warning output, beside the log levels.
constexpr int RepeatedWarningChannel = -1;

// LOG_WARN and friends for messages that a fault repeats.
#define QTLOG2_LIMITED_RECORD(level, ...)                                                               \
    do {                                                                                                \
        const QByteArray limitedLine =                                                                  \
            RepeatedMessageLimiter::shared().admit(level, QString::asprintf(__VA_ARGS__).toUtf8());     \
        if (!limitedLine.isNull())                                                                      \
            QTLOG2_RECORD(level, "%s", limitedLine.constData());                                        \
    } while (0)

#define LOG_INFO_LIMITED(...) QTLOG2_LIMITED_RECORD(ZLOG_LEVEL_INFO, __VA_ARGS__)
#define LOG_WARN_LIMITED(...) QTLOG2_LIMITED_RECORD(ZLOG_LEVEL_WARN, __VA_ARGS__)

// qWarning() for messages that a fault repeats.
#define QWARNING_LIMITED(...)                                                                                    \
    do {                                                                                                         \
        const QByteArray limitedLine = RepeatedMessageLimiter::shared().admit(                                   \
            RepeatedWarningChannel, QString::asprintf(__VA_ARGS__).toUtf8());                                    \
        if (!limitedLine.isNull())                                                                               \
            qWarning("%s", limitedLine.constData());                                                             \
    } while (0)

#endif
