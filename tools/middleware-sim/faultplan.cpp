/*
 * Records the faults the control channel asks for and hands them out one reply at a time through
 * next(). The setters only store counts, delays, flags or a command word. next() reads them in a
 * fixed priority and decrements the counted ones, so each counted fault is spent on one reply.
 * describe() renders the same state as text, and clear() returns everything to the defaults.
 */
#include "faultplan.h"

#include <QStringList>

void FaultPlan::slowReplies(int count, int delayMs)
{
    m_slowCount = count;
    m_slowMs = delayMs;
}

void FaultPlan::dropReplies(int count)
{
    m_dropCount = count;
}

void FaultPlan::dropTopicReplies(int count, int commandWord)
{
    m_topicDropCount = count;
    m_topicDropCommandWord = commandWord;
}

void FaultPlan::closeAfterEveryReply(bool on)
{
    m_closeAfterReply = on;
}

void FaultPlan::answerNothing(bool on)
{
    m_answerNothing = on;
}

void FaultPlan::malformReplies(int count)
{
    m_malformedCount = count;
}

void FaultPlan::closeAtNextRequest()
{
    m_closeNext = true;
}

void FaultPlan::padReplies(int bodyBytes)
{
    m_padToBytes = bodyBytes;
}

void FaultPlan::trailReplies(int count)
{
    m_trailingBytes = count;
}

void FaultPlan::silenceTopic(int commandWord)
{
    m_silentCommandWord = commandWord;
}

// Assigning a default-constructed plan resets every field, including the silent topic back to -1.
void FaultPlan::clear()
{
    *this = FaultPlan();
}

// Priority runs: answer-nothing, then a silenced topic, then close-next, and none of these spend a
// counted fault. Padding, trailing bytes and close-after are copied in before any early return, so
// even a Drop decision carries them.
FaultPlan::Decision FaultPlan::next(int commandWord)
{
    Decision decision;
    decision.padToBytes = m_padToBytes;
    decision.trailingBytes = m_trailingBytes;
    decision.closeAfter = m_closeAfterReply;
    if (m_answerNothing) {
        decision.action = Action::Drop;
        decision.unready = true;
        return decision;
    }
    // A silent topic leaves the counted faults to the requests that get replies.
    if (commandWord == m_silentCommandWord) {
        decision.action = Action::Drop;
        decision.silenced = true;
        return decision;
    }
    // Close-next is one-shot: it is cleared here, and the counts below stay untouched for this
    // request.
    if (m_closeNext) {
        m_closeNext = false;
        decision.action = Action::Close;
        return decision;
    }
    // The delay does not depend on the action below, so one request can be both slow and dropped,
    // spending one of each count.
    if (m_slowCount > 0) {
        --m_slowCount;
        decision.delayMs = m_slowMs;
    }
    // A topic drop is tried first and only when the command word matches; otherwise a general
    // drop, then a malformed reply, is spent. With a topic drop of 1 for word W and a drop of 1, a
    // request for W spends the topic drop and leaves the general drop for the next request.
    if (m_topicDropCount > 0 && commandWord == m_topicDropCommandWord) {
        --m_topicDropCount;
        decision.action = Action::Drop;
    } else if (m_dropCount > 0) {
        --m_dropCount;
        decision.action = Action::Drop;
    } else if (m_malformedCount > 0) {
        --m_malformedCount;
        decision.action = Action::Malformed;
    }
    return decision;
}

QString FaultPlan::describe() const
{
    QStringList parts;
    if (m_slowCount > 0)
        parts.append(QStringLiteral("slow %1x%2ms").arg(m_slowCount).arg(m_slowMs));
    if (m_dropCount > 0)
        parts.append(QStringLiteral("drop %1").arg(m_dropCount));
    // The command word is shown as its high byte and low byte: 0x0401 prints as 4/1.
    if (m_topicDropCount > 0)
        parts.append(QStringLiteral("drop %1 %2/%3")
                         .arg(m_topicDropCount)
                         .arg(m_topicDropCommandWord >> 8)
                         .arg(m_topicDropCommandWord & 0xff));
    if (m_malformedCount > 0)
        parts.append(QStringLiteral("malformed %1").arg(m_malformedCount));
    if (m_closeNext)
        parts.append(QStringLiteral("close next"));
    if (m_padToBytes > 0)
        parts.append(QStringLiteral("bloat %1").arg(m_padToBytes));
    if (m_trailingBytes > 0)
        parts.append(QStringLiteral("trailing %1").arg(m_trailingBytes));
    if (m_closeAfterReply)
        parts.append(QStringLiteral("close-after-reply"));
    if (m_answerNothing)
        parts.append(QStringLiteral("answer-nothing"));
    // -1 means no silent topic, so any word from 0 up is shown.
    if (m_silentCommandWord >= 0)
        parts.append(QStringLiteral("silent %1/%2").arg(m_silentCommandWord >> 8).arg(m_silentCommandWord & 0xff));
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QLatin1Char(' '));
}
