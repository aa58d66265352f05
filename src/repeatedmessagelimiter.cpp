#include "repeatedmessagelimiter.h"

#include "monotonicclock.h"

RepeatedMessageLimiter::RepeatedMessageLimiter(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(monotonicMs))
{
}

RepeatedMessageLimiter &RepeatedMessageLimiter::shared()
{
    static RepeatedMessageLimiter limiter;
    return limiter;
}

QByteArray RepeatedMessageLimiter::admit(int channel, const QByteArray &message)
{
    QMutexLocker locker(&m_lock);
    const qint64 nowMs = m_clock();
    const QByteArray key = QByteArray::number(channel) + ' ' + message;
    auto it = m_records.find(key);
    if (it == m_records.end()) {
        if (m_records.size() >= MaxTrackedMessages)
            forgetQuietMessages(nowMs);
        m_records.insert(key, Record{nowMs, 0});
        return message;
    }
    const qint64 sinceWrittenMs = nowMs - it->writtenAtMs;
    if (sinceWrittenMs < SummaryIntervalMs) {
        ++it->leftOut;
        return QByteArray();
    }
    const int leftOut = it->leftOut;
    *it = Record{nowMs, 0};
    if (leftOut == 0)
        return message;
    return message + " (" + QByteArray::number(leftOut) + " more in the last "
        + QByteArray::number(sinceWrittenMs / 1000) + " s)";
}

void RepeatedMessageLimiter::setClock(Clock clock)
{
    QMutexLocker locker(&m_lock);
    m_clock = clock ? std::move(clock) : Clock(monotonicMs);
}

void RepeatedMessageLimiter::forgetQuietMessages(qint64 nowMs)
{
    // A message left out since its record still owes its count; only one
    // that has been quiet for a whole interval has nothing more to say.
    for (auto it = m_records.begin(); it != m_records.end();) {
        if (nowMs - it->writtenAtMs >= SummaryIntervalMs && it->leftOut == 0)
            it = m_records.erase(it);
        else
            ++it;
    }
    // Still full: many distinct messages at once. Start over rather than grow.
    if (m_records.size() >= MaxTrackedMessages)
        m_records.clear();
}
