#ifndef MIDDLEWAREEXCHANGE_H
#define MIDDLEWAREEXCHANGE_H

#include <QByteArray>
#include <QJsonObject>

#include <functional>

class SilentTopicBackoff;

// One request/reply exchange with the Middleware over the panel's connection:
// the models' reads and writes and the registry's writes all go through here,
// so each sets the reply wait it needs instead of inheriting whatever the last
// exchange left on the connection. Runs on the thread that owns the connection.
namespace MiddlewareExchange {

// The normal reply wait of every read and plain write.
constexpr int NormalReplyWaitMs = 3000;
// The wait of a write whose outcome is reported to completion functions
// (address settings, settings import and export).
constexpr int LongReplyWaitMs = 300000;

enum class Kind { Read, Write };

struct Reply {
    bool sent = false;   // the request went out
    bool resting = false; // a read not sent because its topic rests after missed replies
    bool valid = false;  // a complete reply came back within the wait
    int status = 0;      // the reply's status byte
    // The reply's body, undecoded (ProtocolV4Pkg::parseBody gives its object):
    // a reader that gets the same bytes again need not decode them again.
    QByteArray body;
};

// Whether a request made now goes out: connected, or about to open the
// connection again at once after the peer closed it following a reply.
bool isConnected();

// The reply wait of the models' reads, NormalReplyWaitMs. Tests that let
// many reads go unanswered shorten it.
int readReplyWaitMs();
void setReadReplyWaitMs(int ms);

// Sends a read (Code 0, CorvoCode 1, no body) or write (Code 1, CorvoCode 2,
// body json) request for the command word and argument bytes, then waits up to
// replyWaitMs for its reply. The connection's wait is back at NormalReplyWaitMs
// afterwards. A request from a thread other than the connection's is not sent.
// A read whose topic keeps missing its reply rests for a while
// (silentTopics()) and is not sent meanwhile; writes always go out. A read
// that met a connection the peer had just closed after its reply is asked
// once more on the connection opened again at once; a write is not, as the
// peer may have carried it out.
Reply request(Kind kind, int commandWord, const unsigned char argumentBytes[4], const QJsonObject &json,
              int replyWaitMs);

// The rests of the topics whose reads went unanswered. Open so that tests can
// stand in for the passing of time.
SilentTopicBackoff &silentTopics();

// Reads that did not get through because the connection was down or went
// down before their reply (not those that went unanswered on a live one).
// The registry's read pass watches it to know where it was interrupted.
quint64 readsCutByConnection();

// Called (on the connection's thread) when the Middleware answers again
// after a silence in which every topic asked went unanswered: every rest has
// ended, and every topic is worth reading at once.
void setAnswersAgainHandler(std::function<void()> handler);

} // namespace MiddlewareExchange

#endif
