#ifndef PROTOCOLV4PKG_H
#define PROTOCOLV4PKG_H

#include <QByteArray>
#include <QJsonObject>
#include <QtGlobal>

class QAbstractSocket;

// One Middleware packet: a 36-byte header, a JSON body and two trailer bytes.
//
//   0  2  magic 0xAA55 (55 AA)          16 4  length = body size + 18 (LE)
//   2  1  status (Ack), 0 in requests   20 1  low byte of CorvoCode
//   6  1  DeviceType (4)                29 2  low 16 bits of Arg1 (LE: func, base)
//  10  1  low byte of Code              31 4  Arg2[3], Arg2[2], Arg2[1], Arg2[0]
//  11  1  PacketType (0x30)             36 N  body, then 2 zero bytes
//
// Every other header byte is 0. A non-empty body is the payload object as the
// only element of a JSON array, written as indented UTF-8 text. The class has
// no socket state of its own: getBuff(), load() and readHeader() work on byte
// images, so a server can build its replies and parse requests with them.
class ProtocolV4Pkg
{
public:
    static constexpr int Flag = 43605;     // 0xAA55
    static constexpr int DeviceType = 4;
    static constexpr int PacketType = 48;  // 0x30

    static constexpr int HeaderSize = 36;
    static constexpr int TrailerSize = 2;
    static constexpr int MinimumSize = HeaderSize + TrailerSize;
    // The length field counts the bytes after offset 20: body + 18.
    static constexpr int LengthOverhead = 18;
    // A length field above this is not a reply: nothing is allocated for it and
    // the packet is invalid. The largest document a chassis sends, the status
    // document of a fully equipped 49-slot chassis, is about 170 KB (all
    // topics together about 190 KB); 1 MiB leaves room for six times that,
    // and keeps what a misbehaving peer can make the panel hold small.
    static constexpr quint32 MaxLength = 1024u * 1024u;

    // The header fields of a packet image, as a server needs them to frame and
    // answer a request.
    struct Header {
        int Ack = 0;
        int Code = 0;
        int CorvoCode = 0;
        int Arg1 = 0;              // low 16 bits only: (baseCode << 8) + funcCode
        unsigned char Arg2[4] = {0, 0, 0, 0};
        quint32 length = 0;        // as announced, unchecked

        // Body size the length field announces (0 when it is 18 or less).
        qint64 bodySize() const;
        // Whole packet size the length field announces (at least MinimumSize).
        qint64 packetSize() const { return HeaderSize + bodySize() + TrailerSize; }
        bool lengthInRange() const { return length <= MaxLength; }
    };

    // Fields in declaration order; a default packet is a read of command word 0x1000.
    bool isValid = true;            // after a receive: a complete packet was read
    int Ack = 0;                    // status byte of a received packet; never sent
    int Code = 0;                   // 0 read request, 1 write request
    int CorvoCode = 1;              // 1 read request, 2 write request
    int Arg1 = 4096;                // command word (baseCode << 8) + funcCode
    int instructTimout = 3000;      // reply wait in ms for each wait of a receive; never sent
    unsigned char Arg2[4] = {0, 0, 0, 0};
    QJsonObject json;
    // The body bytes of the last received or loaded packet; never sent.
    QByteArray body;
    // Whether a receive or load() also decodes the body into json. A caller
    // that often gets the same reply again turns it off, keeps the bytes and
    // decodes only replies that differ; json is then left empty.
    bool decodeBody = true;

    ProtocolV4Pkg() = default;

    // The complete byte image: header, body, trailer.
    QByteArray getBuff() const;

    // Writes getBuff() to the socket, resuming after partial writes. 0 when the
    // socket accepted every byte, -1 when a write failed.
    int sendPkg(QAbstractSocket *socket) const;

    enum class ReceiveOutcome {
        Complete,      // a whole packet was read; pkg.isValid is true
        TimedOut,      // no data within pkg.instructTimout at one of the waits
        Closed,        // the connection ended before the packet was complete
        LengthInvalid, // the length field exceeds MaxLength; the stream is out of step
    };

    // Reads one packet from the socket into pkg (only Ack, body and json are
    // taken from it, as load() does) and returns pkg; every wait for more data
    // lasts at most pkg.instructTimout ms (see ReplyReceiver). Exactly the
    // announced packet is consumed; anything after it stays in the socket. On
    // failure pkg.isValid is false and json, body and Ack keep their values.
    // *outcome, when given, tells why; *bytesReceived, when given, how many
    // bytes of the packet had arrived (0: the peer sent nothing of it).
    static ProtocolV4Pkg &recvPkg(QAbstractSocket *socket, ProtocolV4Pkg &pkg, ReceiveOutcome *outcome = nullptr,
                                  qint64 *bytesReceived = nullptr);

    // Takes Ack, body and json from a packet image. The body is the length
    // field's share of the bytes after the header, clipped to the image; json
    // is parseBody(body). An image shorter than the header gives Ack 0, an
    // empty body and an empty object.
    void load(const QByteArray &bytes);

    // The payload object of a body: a body that is not a JSON array whose
    // first element is an object gives an empty object. *isJson, when given,
    // tells whether the body was JSON text at all (an empty body counts).
    static QJsonObject parseBody(const QByteArray &body, bool *isJson = nullptr);

    // Reads the header of a packet image; false when it holds fewer than
    // HeaderSize bytes.
    static bool readHeader(const QByteArray &bytes, Header *header);

    // Frames a stream: the size of the packet that begins the received bytes.
    // MinimumSize while fewer bytes are there (every packet has at least
    // that many), then the size its length field announces, or -1 when that
    // exceeds MaxLength (the stream cannot be framed any further).
    static qint64 expectedSize(const QByteArray &received);
};

#endif
