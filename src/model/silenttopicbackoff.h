#ifndef SILENTTOPICBACKOFF_H
#define SILENTTOPICBACKOFF_H

#include <QHash>
#include <QtGlobal>

#include <functional>

// Remembers the Middleware topics whose reads went unanswered and rests the
// ones that keep missing. A missed reply costs the connection (the late reply
// could otherwise answer a later request) and a wait that holds up every
// other topic, so a topic that misses again and again is asked less and less
// often: from its MissesBeforeRest-th miss in a row it rests FirstRestMs,
// twice as long after each further one, at most LongestRestMs, so that it is
// still asked about once a minute and recovers by itself. A single miss (one
// lost reply) rests nothing: the topic is asked again at its next reload, so
// a topic read every second, like the upgrade progress, stalls for no more
// than the reconnection and one period. One answer ends the topic's rest.
//
// When topics miss one after the other with no answer between, the fault is
// the peer's (a Middleware that accepts connections before it is ready), not
// the topics': the first answer after it ends the rests, so that no topic
// stays stale for the rest it was given while the peer was silent. An answer
// from one of the topics that missed ends every rest; an answer from another
// one ends the rests of the topics that answered before the silence began
// (a topic that was missing already is no sign of the peer coming back).
// Used on the thread that makes the exchanges.
class SilentTopicBackoff
{
public:
    static constexpr int MissesBeforeRest = 2;
    static constexpr qint64 FirstRestMs = 20000;
    // With the reply wait (3 s) and a reload period (up to 10 s) on top, the
    // topic is still asked within a minute.
    static constexpr qint64 LongestRestMs = 45000;
    // Distinct topics missing with no answer between that make a silence of
    // the peer. A topic that never answers cannot end a silence, and its rest
    // is not ended by the others' answers, so a few of them together never
    // have their rests ended again and again.
    static constexpr int SilenceTopics = 2;

    // Milliseconds on a monotonic clock.
    using Clock = std::function<qint64()>;

    enum class Answer {
        Usual,       // the topic had not missed
        EndsRest,    // the topic had missed; its own rest is over
        EndsSilence, // it answered after a silence of the peer; the rests are over
    };

    explicit SilentTopicBackoff(Clock clock = Clock());

    // A topic: its command word and argument bytes.
    static quint64 topic(int commandWord, const unsigned char argumentBytes[4]);

    // Whether a read of topic is to be asked now (false while it rests).
    bool mayAsk(quint64 topic) const;
    // The read went unanswered. Returns the length of the rest it starts, 0
    // when the topic is not rested (its first miss in a row).
    qint64 recordMiss(quint64 topic);
    // The topic answered. After a silence of the peer the rests end, but the
    // other topics keep their count of misses: one that goes on missing
    // rests again as long as before.
    Answer recordAnswer(quint64 topic);

    // Replaces the clock; tests stand in for the passing of time with it.
    void setClock(Clock clock);

private:
    struct Rest {
        qint64 untilMs = 0;
        qint64 lengthMs = 0;
        int misses = 0;
    };

    Clock m_clock;
    // The topics that missed since they last answered.
    QHash<quint64, Rest> m_rests;
    // The topics that missed since any topic last answered, with the number
    // of their misses since then.
    QHash<quint64, int> m_silence;
};

#endif
