#include "middlewareexchange.h"

#include "protocolv4manager.h"

#include <QThread>

#include <algorithm>

namespace MiddlewareExchange {

bool isConnected()
{
    return ProtocolV4Manager::getInstance()->isConnected();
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

    ProtocolV4Pkg requestPkg;
    requestPkg.Code = kind == Kind::Read ? 0 : 1;
    requestPkg.CorvoCode = kind == Kind::Read ? 1 : 2;
    requestPkg.Arg1 = commandWord;
    std::copy(argumentBytes, argumentBytes + 4, requestPkg.Arg2);
    if (kind == Kind::Write)
        requestPkg.json = json;

    if (link->sendPkg(requestPkg) != 0)
        return reply;
    reply.sent = true;

    link->pkg.instructTimout = replyWaitMs;
    link->pkg.decodeBody = false;
    const ProtocolV4Pkg &received = link->recvPkg();
    link->pkg.instructTimout = NormalReplyWaitMs;
    link->pkg.decodeBody = true;
    reply.valid = received.isValid;
    if (reply.valid) {
        reply.status = received.Ack;
        reply.body = received.body;
    }
    return reply;
}

} // namespace MiddlewareExchange
