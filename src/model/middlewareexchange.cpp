/*
 * Carries out one exchange on the connection's thread. request() builds a ProtocolV4Pkg, sends it,
 * then receives the reply with the wait it was given and with body decoding switched off, and sets
 * both back afterwards. Reads check and update the shared SilentTopicBackoff, add to cutReads when
 * the connection drops, and call the answers-again handler when a full silence ends. The read wait
 * is kept atomically, while the cut counter and the handler are only touched on the connection
 * thread.
 */
#include "middlewareexchange.h"

#include "protocolv4manager.h"
#include "qtlog2.h"
#include "silenttopicbackoff.h"

#include <QThread>

#include <atomic>

#include <algorithm>

namespace MiddlewareExchange {

namespace {
// For example, command word 0x0115 with bytes {2,0,0,0} gives "1/21 (2 0 0 0)"; when all four
// bytes are zero the result is just "1/21".
QString topicName(int commandWord, const unsigned char argumentBytes[4])
{
    QString name = QStringLiteral("%1/%2").arg((commandWord >> 8) & 0xff).arg(commandWord & 0xff);
    for (int i = 0; i < 4; ++i) {
        if (argumentBytes[i] != 0)
            return name + QStringLiteral(" (%1 %2 %3 %4)")
                              .arg(argumentBytes[0])
                              .arg(argumentBytes[1])
                              .arg(argumentBytes[2])
                              .arg(argumentBytes[3]);
    }
    return name;
}

// Atomic so that readReplyWaitMs() and setReadReplyWaitMs() may be called from different threads.
std::atomic<int> readWaitMs{NormalReplyWaitMs};
// Used on the connection's thread only.
quint64 cutReads = 0;
std::function<void()> answersAgainHandler;

// Keeps the rests of the silent topics current from the outcome of a read.
void noteReadOutcome(int commandWord, const unsigned char argumentBytes[4], ProtocolV4Pkg::ReceiveOutcome outcome)
{
    // The key covers both the command word and the argument bytes, so the same command with other
    // arguments rests on its own.
    const quint64 topic = SilentTopicBackoff::topic(commandWord, argumentBytes);
    if (outcome == ProtocolV4Pkg::ReceiveOutcome::Complete) {
        switch (silentTopics().recordAnswer(topic)) {
        case SilentTopicBackoff::Answer::EndsSilence:
            LOG_INFO("the Middleware answers again (topic %s) after leaving every topic asked unanswered; "
                     "no topic rests any longer",
                     qUtf8Printable(topicName(commandWord, argumentBytes)));
            // The handler may be unset, in which case the end of the silence is only logged.
            if (answersAgainHandler)
                answersAgainHandler();
            break;
        case SilentTopicBackoff::Answer::EndsRest:
            LOG_INFO("topic %s answers again", qUtf8Printable(topicName(commandWord, argumentBytes)));
            break;
        case SilentTopicBackoff::Answer::Usual:
            break;
        }
        return;
    }
    // A closed connection says nothing about the topic; a wait that ran out does.
    if (outcome != ProtocolV4Pkg::ReceiveOutcome::TimedOut)
        return;
    const qint64 restMs = silentTopics().recordMiss(topic);
    // A rest of 0 means the topic does not rest at all; otherwise the rest is logged in whole
    // seconds, for example 90000 ms gives "90 s".
    if (restMs == 0)
        LOG_WARN("topic %s did not answer; asked again at its next reload",
                 qUtf8Printable(topicName(commandWord, argumentBytes)));
    else
        LOG_WARN("topic %s did not answer; next asked in %d s", qUtf8Printable(topicName(commandWord, argumentBytes)),
                 int(restMs / 1000));
}
} // namespace

SilentTopicBackoff &silentTopics()
{
    // A function-local static, created on first use and shared by every read.
    static SilentTopicBackoff backoff;
    return backoff;
}

bool isConnected()
{
    return ProtocolV4Manager::getInstance()->isAvailable();
}

int readReplyWaitMs()
{
    return readWaitMs;
}

void setReadReplyWaitMs(int ms)
{
    readWaitMs = ms;
}

quint64 readsCutByConnection()
{
    return cutReads;
}

void setAnswersAgainHandler(std::function<void()> handler)
{
    // Replaces any earlier handler; passing an empty function turns the call off.
    answersAgainHandler = std::move(handler);
}

Reply request(Kind kind, int commandWord, const unsigned char argumentBytes[4], const QJsonObject &json,
              int replyWaitMs)
{
    ProtocolV4Manager *link = ProtocolV4Manager::getInstance();
    Reply reply;
    // The socket may only be used by the thread it lives on; a request from
    // elsewhere (a screen calling load() of a Middleware-backed model) is
    // refused like one made while disconnected.
    if (QThread::currentThread() != link->thread())
        return reply;
    if (kind == Kind::Read && !silentTopics().mayAsk(SilentTopicBackoff::topic(commandWord, argumentBytes))) {
        // A resting read never touches the socket and is neither counted as cut nor passed to the
        // backoff.
        reply.resting = true;
        return reply;
    }

    ProtocolV4Pkg requestPkg;
    requestPkg.Code = kind == Kind::Read ? 0 : 1;
    requestPkg.CorvoCode = kind == Kind::Read ? 1 : 2;
    requestPkg.Arg1 = commandWord;
    std::copy(argumentBytes, argumentBytes + 4, requestPkg.Arg2);
    if (kind == Kind::Write)
        requestPkg.json = json;

    // Asked at most twice: again only when the peer had closed the
    // connection after its previous reply and it was opened again at once.
    for (int attempt = 0;; ++attempt) {
        // Starts as Closed so that a send that fails counts as cut.
        ProtocolV4Pkg::ReceiveOutcome outcome = ProtocolV4Pkg::ReceiveOutcome::Closed;
        reply.sent = link->sendPkg(requestPkg) == 0;
        if (reply.sent) {
            // The wait and the decoding switch are set on the connection's shared package for this
            // one receive and put back right after, so the next exchange gets the normal wait and
            // a decoded body again.
            link->pkg.instructTimout = replyWaitMs;
            link->pkg.decodeBody = false;
            const ProtocolV4Pkg &received = link->recvPkg(&outcome);
            link->pkg.instructTimout = NormalReplyWaitMs;
            link->pkg.decodeBody = true;
            // status and body are only filled in from a valid reply; otherwise they stay 0 and
            // empty.
            reply.valid = received.isValid;
            if (reply.valid) {
                reply.status = received.Ack;
                reply.body = received.body;
            }
        }
        // A write gets one attempt and is neither counted as cut nor noted in the backoff.
        if (kind == Kind::Write)
            return reply;
        const bool cut = !reply.sent || outcome == ProtocolV4Pkg::ReceiveOutcome::Closed
                         || outcome == ProtocolV4Pkg::ReceiveOutcome::LengthInvalid;
        // A retry happens only on the first attempt and only when the connection opened again at
        // once, so a read is sent at most twice.
        if (cut && attempt == 0 && link->reopenedAtOnce())
            continue;
        if (cut)
            ++cutReads;
        // A read that never went out tells nothing about its topic, so only reads that were sent
        // reach the backoff.
        if (reply.sent)
            noteReadOutcome(commandWord, argumentBytes, outcome);
        return reply;
    }
}

} // namespace MiddlewareExchange
