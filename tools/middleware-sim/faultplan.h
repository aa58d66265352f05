#ifndef FAULTPLAN_H
#define FAULTPLAN_H

#include <QString>

// Misbehaviour the control channel asked for, consumed reply by reply across
// all connections: slow replies, missing replies (of any topic or of one),
// malformed bodies, and closing the connection instead of answering; and,
// until cancelled, read replies padded to a given body size, bytes sent after
// every reply beyond the length it announces, one topic that never answers,
// the connection closed after every reply (a Middleware behind a relay that
// serves one request per connection), and no answer at all (a Middleware
// that accepts connections before it is ready).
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
        bool unready = false;  // Drop because nothing is answered; the request is not carried out
        bool closeAfter = false; // close the connection once the reply is out
    };

    void slowReplies(int count, int delayMs);
    void dropReplies(int count);
    // Sends no reply to the next count requests of the command word.
    void dropTopicReplies(int count, int commandWord);
    void malformReplies(int count);
    void closeAtNextRequest();
    // Pads every non-empty read reply to bodyBytes; 0 stops.
    void padReplies(int bodyBytes);
    // Sends count zero bytes after every reply, beyond its announced length;
    // 0 stops.
    void trailReplies(int count);
    // Leaves every request of the command word unanswered; -1 stops.
    void silenceTopic(int commandWord);
    void closeAfterEveryReply(bool on);
    // Accepts connections and reads requests, but neither answers nor
    // carries out any of them.
    void answerNothing(bool on);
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
    int m_topicDropCount = 0;
    int m_topicDropCommandWord = -1;
    bool m_closeAfterReply = false;
    bool m_answerNothing = false;
};

#endif
