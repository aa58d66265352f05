/*
 * Builds reply byte images by copying the request's header fields into a fresh ProtocolV4Pkg,
 * serialising it and then editing bytes of the result. The status byte is always patched. The
 * malformed and padded forms also change the body, so they rewrite the little-endian length field
 * at offset 16 to keep the packet framable.
 */
#include "replypacket.h"

#include "protocolv4pkg.h"

#include <QtEndian>

namespace {

constexpr int StatusOffset = 2;
constexpr int LengthOffset = 16;

// Code, CorvoCode, command word and four arguments are copied so that the reply matches its
// request.
ProtocolV4Pkg packetFor(const WireRequest &request)
{
    ProtocolV4Pkg pkg;
    pkg.Code = request.code;
    pkg.CorvoCode = request.corvoCode;
    pkg.Arg1 = request.commandWord;
    for (int i = 0; i < 4; ++i)
        pkg.Arg2[i] = request.args[i];
    return pkg;
}

} // namespace

namespace ReplyPacket {

QByteArray build(const WireRequest &request, const SimReply &reply)
{
    ProtocolV4Pkg pkg = packetFor(request);
    pkg.json = reply.body;
    QByteArray image = pkg.getBuff();
    // The status is patched into the serialised image rather than set on the package.
    image[StatusOffset] = char(reply.status);
    return image;
}

QByteArray buildMalformed(const WireRequest &request, const SimReply &reply)
{
    static const QByteArray brokenBody = QByteArrayLiteral("[{\"malformed\": tru");
    QByteArray image = packetFor(request).getBuff();
    image[StatusOffset] = char(reply.status);
    image.insert(ProtocolV4Pkg::HeaderSize, brokenBody);
    // The length field is recomputed for the inserted body plus the package's fixed overhead.
    qToLittleEndian<quint32>(quint32(brokenBody.size() + ProtocolV4Pkg::LengthOverhead),
                             reinterpret_cast<uchar *>(image.data()) + LengthOffset);
    return image;
}

QByteArray buildPadded(const WireRequest &request, const SimReply &reply, int bodyBytes)
{
    QByteArray image = build(request, reply);
    const int objectStart = image.indexOf('{', ProtocolV4Pkg::HeaderSize);
    const int bodySize = image.size() - ProtocolV4Pkg::MinimumSize;
    static const QByteArray head = QByteArrayLiteral("\"padding\": [0");
    static const QByteArray tail = QByteArrayLiteral("],");
    // Worked numbers: with a 20-byte body and bodyBytes 100, head 13 and tail 2 leave room 65,
    // filled by 32 repeats of ",0" and one space, so padding is 80 and the body 100.
    const int room = bodyBytes - bodySize - head.size() - tail.size();
    if (objectStart < 0 || room < 0)
        return image;
    // White space makes up an odd byte, so the body is exactly bodyBytes long.
    const QByteArray padding =
        head + QByteArrayLiteral(",0").repeated(room / 2) + QByteArray(room % 2, ' ') + tail;
    // Inserted right after the opening brace, so the padding array becomes the object's first
    // member.
    image.insert(objectStart + 1, padding);
    qToLittleEndian<quint32>(quint32(bodySize + padding.size() + ProtocolV4Pkg::LengthOverhead),
                             reinterpret_cast<uchar *>(image.data()) + LengthOffset);
    return image;
}

} // namespace ReplyPacket
