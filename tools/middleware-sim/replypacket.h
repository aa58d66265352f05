#ifndef REPLYPACKET_H
#define REPLYPACKET_H

#include "simreply.h"
#include "wirerequest.h"

#include <QByteArray>

// The byte image of the reply to a request: the request's header fields, the
// reply status in header byte 2, the reply object as body. A malformed reply
// carries a body that is not JSON (with a matching length field), as a
// misbehaving device would send.
namespace ReplyPacket {

QByteArray build(const WireRequest &request, const SimReply &reply);
QByteArray buildMalformed(const WireRequest &request, const SimReply &reply);
// As build(), with the object padded by a "padding" array of zeros, the
// densest JSON there is, so that the body is bodyBytes long. A reply without
// a body, or one already that long, stays as it is.
QByteArray buildPadded(const WireRequest &request, const SimReply &reply, int bodyBytes);

} // namespace ReplyPacket

#endif
