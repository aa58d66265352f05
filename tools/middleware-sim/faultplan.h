#ifndef FAULTPLAN_H
#define FAULTPLAN_H

#include <QString>

// Misbehaviour the control channel asked for, consumed reply by reply across
// all connections: slow replies, missing replies, malformed bodies, and
// closing the connection instead of answering; and, until cancelled, read
// replies padded to a given body size, bytes sent after every reply beyond
// the length it announces, and one topic that never answers.
class FaultPlan
{
public:
    enum class Action { Reply, Drop, Malformed, Close };
    struct Decision
    {
        Action action = Action::Reply;
        int delayMs = 0;
        int padToBytes = 0;  // 0: the document as it is
        int trailingBytes = 0; // sent after the reply, in the same write
        bool silenced = false; // Drop because the topic is silent
    };

    void slowReplies(int count, int delayMs);
    void dropReplies(int count);
    void malformReplies(int count);
    void closeAtNextRequest();
    // Pads every non-empty read reply to bodyBytes; 0 stops.
    void padReplies(int bodyBytes);
    // Sends count zero bytes after every reply, beyond its announced length;
    // 0 stops.
    void trailReplies(int count);
    // Leaves every request of the command word unanswered; -1 stops.
    void silenceTopic(int commandWord);
    void clear();

    // What to do with the reply to the request just received.
    Decision next(int commandWord);
    // "slow 2x500ms drop 1 ..." or "none".
    QString describe() const;

private:
    int m_slowCount = 0;
    int m_slowMs = 0;
    int m_dropCount = 0;
    int m_malformedCount = 0;
    bool m_closeNext = false;
    int m_padToBytes = 0;
    int m_trailingBytes = 0;
    int m_silentCommandWord = -1;
};

#endif
