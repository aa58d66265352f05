#ifndef MIDDLEWAREEXCHANGE_H
#define MIDDLEWAREEXCHANGE_H

#include <QByteArray>
#include <QJsonObject>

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

bool isConnected();

// Sends a read (Code 0, CorvoCode 1, no body) or write (Code 1, CorvoCode 2,
// body json) request for the command word and argument bytes, then waits up to
// replyWaitMs for its reply. The connection's wait is back at NormalReplyWaitMs
// afterwards. A request from a thread other than the connection's is not sent.
// A read whose topic missed its reply rests for a while (silentTopics()) and
// is not sent meanwhile; writes always go out.
Reply request(Kind kind, int commandWord, const unsigned char argumentBytes[4], const QJsonObject &json,
              int replyWaitMs);

// The rests of the topics whose reads went unanswered. Open so that tests can
// stand in for the passing of time.
SilentTopicBackoff &silentTopics();

} // namespace MiddlewareExchange

#endif
