// Feeds arbitrary bytes to the reply side of the Middleware packet: the
// stream framing the receiver relies on (expectedSize) and the parser (load).
// Besides the sanitizers' checks it asserts that framing never asks for less
// than a minimal packet or more than the bounded maximum, and that an object
// parsed from a reply survives being built into a packet and parsed again.

#include "protocolv4pkg.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray received = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));

    const qint64 wanted = ProtocolV4Pkg::expectedSize(received);
    const qint64 largest = ProtocolV4Pkg::HeaderSize + qint64(ProtocolV4Pkg::MaxLength) + ProtocolV4Pkg::TrailerSize;
    if (wanted != -1 && (wanted < ProtocolV4Pkg::MinimumSize || wanted > largest))
        abort();

    // Incomplete and oversized images reach load() too when a server parses a
    // request or a caller hands over a partial buffer.
    ProtocolV4Pkg partial;
    partial.load(received);

    if (wanted < 0 || received.size() < wanted)
        return 0;

    ProtocolV4Pkg reply;
    reply.load(received.left(int(wanted)));

    ProtocolV4Pkg rebuilt;
    rebuilt.json = reply.json;
    const QByteArray image = rebuilt.getBuff();
    if (ProtocolV4Pkg::expectedSize(image) != image.size())
        abort();
    ProtocolV4Pkg reparsed;
    reparsed.load(image);
    if (reparsed.json != reply.json)
        abort();
    return 0;
}
