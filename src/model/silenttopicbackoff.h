#ifndef SILENTTOPICBACKOFF_H
#define SILENTTOPICBACKOFF_H

#include <QHash>
#include <QtGlobal>

#include <functional>

// Remembers the Middleware topics whose reads went unanswered and rests them.
// A missed reply costs the connection (the late reply could otherwise answer
// a later request) and a wait that holds up every other topic, so a topic
// that keeps missing is asked less and less often: FirstRestMs after its
// first miss, twice as long after each further one, at most LongestRestMs, so
// that it is still asked about once a minute and recovers by itself. One
// answer ends its rest. Used on the thread that makes the exchanges.
class SilentTopicBackoff
{
public:
    static constexpr qint64 FirstRestMs = 20000;
    // With the reply wait (3 s) and a reload period (up to 10 s) on top, the
    // topic is still asked within a minute.
    static constexpr qint64 LongestRestMs = 45000;

    // Milliseconds on a monotonic clock.
    using Clock = std::function<qint64()>;

    explicit SilentTopicBackoff(Clock clock = Clock());

    // A topic: its command word and argument bytes.
    static quint64 topic(int commandWord, const unsigned char argumentBytes[4]);

    // Whether a read of topic is to be asked now (false while it rests).
    bool mayAsk(quint64 topic) const;
    // The read went unanswered: the topic rests. Returns the length of the rest.
    qint64 recordMiss(quint64 topic);
    // The topic answered: true when that ends a rest (it had missed before).
    bool recordAnswer(quint64 topic);

    // Replaces the clock; tests stand in for the passing of time with it.
    void setClock(Clock clock);

private:
    struct Rest {
        qint64 untilMs = 0;
        qint64 lengthMs = 0;
    };

    Clock m_clock;
    QHash<quint64, Rest> m_rests;
};

#endif
