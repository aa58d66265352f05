/*
 * Tracks unanswered reads per topic in two tables: m_rests holds each topic's misses, rest length
 * and deadline since it last answered, and m_silence counts misses per topic since any topic
 * answered. recordMiss feeds both, mayAsk reads only the deadline, and recordAnswer empties
 * m_silence and may clear other topics' deadlines.
 */
#include "silenttopicbackoff.h"

#include "monotonicclock.h"

#include <algorithm>
#include <utility>

SilentTopicBackoff::SilentTopicBackoff(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(monotonicMs))
{
}

quint64 SilentTopicBackoff::topic(int commandWord, const unsigned char argumentBytes[4])
{
    quint64 key = quint16(commandWord);
    for (int i = 0; i < 4; ++i)
        key = (key << 8) | argumentBytes[i];
    return key;
}

bool SilentTopicBackoff::mayAsk(quint64 topic) const
{
    const auto it = m_rests.constFind(topic);
    return it == m_rests.constEnd() || m_clock() >= it->untilMs;
}

qint64 SilentTopicBackoff::recordMiss(quint64 topic)
{
    ++m_silence[topic];
    Rest &rest = m_rests[topic];
    ++rest.misses;
    if (rest.misses < MissesBeforeRest)
        return 0;
    // Worked lengths: the second miss in a row rests 20000 ms, the third 40000, the fourth and
    // later min(80000, 45000) = 45000.
    rest.lengthMs = rest.lengthMs == 0 ? FirstRestMs : std::min(rest.lengthMs * 2, LongestRestMs);
    rest.untilMs = m_clock() + rest.lengthMs;
    return rest.lengthMs;
}

SilentTopicBackoff::Answer SilentTopicBackoff::recordAnswer(quint64 topic)
{
    const QHash<quint64, int> silence = std::exchange(m_silence, {});
    const bool hadMissed = m_rests.remove(topic) > 0;
    if (silence.size() < SilenceTopics)
        return hadMissed ? Answer::EndsRest : Answer::Usual;
    const bool missedInSilence = silence.contains(topic);
    const qint64 nowMs = m_clock();
    bool endedRest = missedInSilence;
    for (auto it = m_rests.begin(); it != m_rests.end(); ++it) {
        // Clearing untilMs lets mayAsk say yes but keeps misses and lengthMs, so a further miss
        // rests again at double length. A rest whose misses equal its silence count began within
        // the silence.
        if (missedInSilence || silence.value(it.key()) == it->misses) {
            endedRest = endedRest || it->untilMs > nowMs;
            it->untilMs = 0;
        }
    }
    if (endedRest)
        return Answer::EndsSilence;
    return hadMissed ? Answer::EndsRest : Answer::Usual;
}

void SilentTopicBackoff::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(monotonicMs);
}
