#include "silenttopicbackoff.h"

#include "monotonicclock.h"

#include <algorithm>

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
    m_silence.insert(topic);
    Rest &rest = m_rests[topic];
    ++rest.misses;
    if (rest.misses < MissesBeforeRest)
        return 0;
    rest.lengthMs = rest.lengthMs == 0 ? FirstRestMs : std::min(rest.lengthMs * 2, LongestRestMs);
    rest.untilMs = m_clock() + rest.lengthMs;
    return rest.lengthMs;
}

SilentTopicBackoff::Answer SilentTopicBackoff::recordAnswer(quint64 topic)
{
    const bool endsSilence = m_silence.size() >= SilenceTopics && m_silence.contains(topic);
    m_silence.clear();
    const bool hadMissed = m_rests.remove(topic) > 0;
    if (!endsSilence)
        return hadMissed ? Answer::EndsRest : Answer::Usual;
    for (Rest &rest : m_rests)
        rest.untilMs = 0;
    return Answer::EndsSilence;
}

void SilentTopicBackoff::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(monotonicMs);
}
