#include "protocolv4pkg.h"

#include <QAbstractSocket>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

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
    while (written < image.size()) {
        const qint64 accepted = socket->write(image.constData() + written, image.size() - written);
        // A write that accepts nothing would otherwise repeat for ever.
        if (accepted <= 0)
            return -1;
        written += accepted;
    }
    socket->flush();
    return 0;
}

ProtocolV4Pkg &ProtocolV4Pkg::recvPkg(QAbstractSocket *socket, ProtocolV4Pkg &pkg, ReceiveOutcome *outcome)
{
    ReceiveOutcome result = ReceiveOutcome::Complete;
    QByteArray buffer;
    forever {
        const qint64 wanted = expectedSize(buffer);
        if (wanted < 0) {
            result = ReceiveOutcome::LengthInvalid;
            break;
        }
        if (buffer.size() >= wanted)
            break;
        if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(pkg.instructTimout)) {
            result = socket->state() == QAbstractSocket::ConnectedState ? ReceiveOutcome::TimedOut
                                                                         : ReceiveOutcome::Closed;
            break;
        }
        buffer.append(socket->read(qMin(wanted - buffer.size(), socket->bytesAvailable())));
    }

    pkg.isValid = result == ReceiveOutcome::Complete;
    if (pkg.isValid)
        pkg.load(buffer);
    if (outcome)
        *outcome = result;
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

QJsonObject ProtocolV4Pkg::parseBody(const QByteArray &body)
{
    const QJsonArray array = QJsonDocument::fromJson(body).array();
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
