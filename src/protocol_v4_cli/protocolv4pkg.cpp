#include "protocolv4pkg.h"

#include "replyreceiver.h"

#include <QAbstractSocket>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

#include <sys/socket.h>

namespace {
const int kStatusOffset = 2;
const int kDeviceTypeOffset = 6;
const int kCodeOffset = 10;
const int kPacketTypeOffset = 11;
const int kLengthOffset = 16;
const int kCorvoCodeOffset = 20;
const int kArg1Offset = 29;
const int kArg2Offset = 31;
} // namespace

qint64 ProtocolV4Pkg::Header::bodySize() const
{
    return length > quint32(LengthOverhead) ? qint64(length) - LengthOverhead : 0;
}

QByteArray ProtocolV4Pkg::getBuff() const
{
    QByteArray body;
    if (!json.isEmpty())
        body = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Indented);

    uchar header[HeaderSize] = {};
    qToLittleEndian<quint16>(quint16(Flag), header);
    header[kDeviceTypeOffset] = uchar(DeviceType);
    header[kCodeOffset] = uchar(Code);
    header[kPacketTypeOffset] = uchar(PacketType);
    // All four bytes: a 16-bit field would announce a wrong length for bodies
    // of 64 KiB and more, and is identical below that.
    qToLittleEndian<quint32>(quint32(body.size() + LengthOverhead), header + kLengthOffset);
    header[kCorvoCodeOffset] = uchar(CorvoCode);
    qToLittleEndian<quint16>(quint16(Arg1), header + kArg1Offset);
    for (int i = 0; i < 4; ++i)
        header[kArg2Offset + i] = Arg2[3 - i];

    QByteArray image;
    image.reserve(MinimumSize + body.size());
    image.append(reinterpret_cast<const char *>(header), HeaderSize);
    image.append(body);
    image.append(TrailerSize, '\0');
    return image;
}

int ProtocolV4Pkg::sendPkg(QAbstractSocket *socket) const
{
    const QByteArray image = getBuff();
    qint64 written = 0;
    // Straight to the system while Qt holds nothing queued ahead of it. A
    // write through the socket's buffer switches its write notifier on and
    // off again, and each switch wakes the thread's event loop once more for
    // nothing: several times a second for the models' reads. What the system
    // does not take at once, and a failure, go the buffered way, which also
    // reports the failure as before.
    const qintptr descriptor = socket->socketDescriptor();
    if (descriptor != -1 && socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() == 0) {
        const ssize_t sent = ::send(int(descriptor), image.constData(), size_t(image.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0)
            written = sent;
    }
    while (written < image.size()) {
        const qint64 accepted = socket->write(image.constData() + written, image.size() - written);
        // A write that accepts nothing would otherwise repeat for ever.
        if (accepted <= 0)
            return -1;
        written += accepted;
    }
    if (socket->bytesToWrite() > 0)
        socket->flush();
    return 0;
}

namespace {
// The panel's socket as the receive loop reads it.
class SocketStream : public ReplyReceiver::Stream
{
public:
    explicit SocketStream(QAbstractSocket *socket)
        : m_socket(socket)
    {
    }
    qint64 bytesAvailable() const override { return m_socket->bytesAvailable(); }
    bool waitForReadyRead(int msecs) override { return m_socket->waitForReadyRead(msecs); }
    qint64 read(char *data, qint64 maxSize) override { return m_socket->read(data, maxSize); }
    bool isConnected() const override { return m_socket->state() == QAbstractSocket::ConnectedState; }

private:
    QAbstractSocket *m_socket;
};

ProtocolV4Pkg::ReceiveOutcome outcomeOf(ReplyReceiver::Outcome outcome)
{
    switch (outcome) {
    case ReplyReceiver::Outcome::Complete:
        return ProtocolV4Pkg::ReceiveOutcome::Complete;
    case ReplyReceiver::Outcome::TimedOut:
        return ProtocolV4Pkg::ReceiveOutcome::TimedOut;
    case ReplyReceiver::Outcome::Closed:
        return ProtocolV4Pkg::ReceiveOutcome::Closed;
    case ReplyReceiver::Outcome::Oversized:
        break;
    }
    return ProtocolV4Pkg::ReceiveOutcome::LengthInvalid;
}
} // namespace

ProtocolV4Pkg &ProtocolV4Pkg::recvPkg(QAbstractSocket *socket, ProtocolV4Pkg &pkg, ReceiveOutcome *outcome,
                                      qint64 *bytesReceived)
{
    SocketStream stream(socket);
    ReplyReceiver receiver;
    const ReceiveOutcome result = outcomeOf(receiver.receive(stream, pkg.instructTimout));
    pkg.isValid = result == ReceiveOutcome::Complete;
    if (pkg.isValid)
        pkg.load(receiver.packet());
    if (outcome)
        *outcome = result;
    if (bytesReceived)
        *bytesReceived = receiver.packet().size();
    return pkg;
}

void ProtocolV4Pkg::load(const QByteArray &bytes)
{
    Header header;
    if (!readHeader(bytes, &header)) {
        Ack = 0;
        body.clear();
        json = QJsonObject();
        return;
    }
    Ack = header.Ack;
    const qint64 bodySize = qMin(header.bodySize(), qint64(bytes.size() - HeaderSize));
    body = bytes.mid(HeaderSize, int(bodySize));
    json = decodeBody ? parseBody(body) : QJsonObject();
}

QJsonObject ProtocolV4Pkg::parseBody(const QByteArray &body, bool *isJson)
{
    QJsonParseError error;
    const QJsonArray array = QJsonDocument::fromJson(body, &error).array();
    if (isJson)
        *isJson = body.isEmpty() || error.error == QJsonParseError::NoError;
    return array.isEmpty() ? QJsonObject() : array.first().toObject();
}

bool ProtocolV4Pkg::readHeader(const QByteArray &bytes, Header *header)
{
    if (bytes.size() < HeaderSize)
        return false;
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData());
    header->Ack = data[kStatusOffset];
    header->Code = data[kCodeOffset];
    header->CorvoCode = data[kCorvoCodeOffset];
    header->Arg1 = qFromLittleEndian<quint16>(data + kArg1Offset);
    for (int i = 0; i < 4; ++i)
        header->Arg2[i] = data[kArg2Offset + 3 - i];
    header->length = qFromLittleEndian<quint32>(data + kLengthOffset);
    return true;
}

qint64 ProtocolV4Pkg::expectedSize(const QByteArray &received)
{
    Header header;
    if (received.size() < MinimumSize || !readHeader(received, &header))
        return MinimumSize;
    return header.lengthInRange() ? header.packetSize() : -1;
}
