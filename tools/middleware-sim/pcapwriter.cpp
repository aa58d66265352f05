/*
 * Builds a classic pcap file from IPv4 TCP and UDP packets that are put together byte by byte
 * here. open() writes the little-endian file header. writeTcp() and writeUdp() each build a
 * transport header, checksum it over the IPv4 pseudo header and pass it to writeIpv4().
 * writeIpv4() wraps it in an IPv4 header and a zero-address Ethernet header and appends one
 * time-stamped record. The write calls share only the open file and the running IPv4
 * identification counter, so open() must succeed before any frame is stored.
 */
#include "pcapwriter.h"

#include <QtEndian>

#include <chrono>

namespace {

constexpr quint32 PcapMagic = 0xa1b2c3d4;  // microsecond time stamps
constexpr quint32 LinkTypeEthernet = 1;
constexpr quint32 SnapLength = 262144;
constexpr int EthernetHeaderSize = 14;
constexpr int Ipv4HeaderSize = 20;
constexpr int TcpHeaderSize = 20;
constexpr int UdpHeaderSize = 8;
constexpr quint8 ProtocolTcp = 6;
constexpr quint8 ProtocolUdp = 17;
constexpr quint16 LoopbackWindow = 65483;

// File header and record header fields are little-endian; a reader tells the byte order from how
// the magic number reads back.
void appendLe32(QByteArray *out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out->append(bytes, 4);
}

void appendLe16(QByteArray *out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out->append(bytes, 2);
}

// Packet fields go in network byte order into a buffer that is already sized and zero-filled, so
// offset plus width must stay inside it.
void putBe16(QByteArray *out, int offset, quint16 value)
{
    qToBigEndian(value, out->data() + offset);
}

void putBe32(QByteArray *out, int offset, quint32 value)
{
    qToBigEndian(value, out->data() + offset);
}

// The one's complement sum of 16-bit words the internet checksums fold.
quint32 sumWords(const QByteArray &data, quint32 sum = 0)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const int size = data.size();
    for (int i = 0; i + 1 < size; i += 2)
        sum += quint32(bytes[i] << 8 | bytes[i + 1]);
    // An odd trailing byte counts as the high half of a word padded with zero: bytes 01 02 03 sum
    // to 0x0102 + 0x0300 = 0x0402.
    if (size % 2)
        sum += quint32(bytes[size - 1] << 8);
    return sum;
}

quint16 foldChecksum(quint32 sum)
{
    // Carries above 16 bits are added back until none remain, then the sum is inverted: 0x1fffe
    // folds to 0xffff and yields checksum 0.
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return quint16(~sum & 0xffff);
}

// The checksum of a TCP or UDP header and payload over the IPv4 pseudo header.
quint16 transportChecksum(const PcapWriter::Endpoint &from, const PcapWriter::Endpoint &to, quint8 protocol,
                          const QByteArray &transport)
{
    // Pseudo header layout: source address, destination address, a zero byte, the protocol byte
    // and the transport length, which counts header plus payload.
    QByteArray pseudo(12, '\0');
    putBe32(&pseudo, 0, from.address.toIPv4Address());
    putBe32(&pseudo, 4, to.address.toIPv4Address());
    pseudo[9] = char(protocol);
    putBe16(&pseudo, 10, quint16(transport.size()));
    // Summing the pseudo header first and continuing over the segment equals summing their
    // concatenation, because the pseudo header has an even byte count.
    return foldChecksum(sumWords(transport, sumWords(pseudo)));
}

} // namespace

bool PcapWriter::open(const QString &path, QString *error)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot write the capture %1: %2").arg(path, m_file.errorString());
        return false;
    }
    QByteArray header;
    appendLe32(&header, PcapMagic);
    appendLe16(&header, 2);  // format version 2.4
    appendLe16(&header, 4);
    appendLe32(&header, 0);  // time zone offset
    appendLe32(&header, 0);  // time stamp accuracy
    appendLe32(&header, SnapLength);
    appendLe32(&header, LinkTypeEthernet);
    // Flushing at once leaves a readable capture, with no frames, even if no frame ever follows.
    if (m_file.write(header) != header.size() || !m_file.flush()) {
        *error = QStringLiteral("cannot write the capture %1: %2").arg(path, m_file.errorString());
        m_file.close();
        return false;
    }
    return true;
}

bool PcapWriter::writeTcp(const TcpSegment &segment, qint64 timeUs)
{
    if (segment.payload.size() > MaxTcpPayload)
        return false;
    // Zero-filled, so the checksum field at offset 16 and the urgent pointer read zero while the
    // checksum is computed.
    QByteArray tcp(TcpHeaderSize, '\0');
    putBe16(&tcp, 0, segment.from.port);
    putBe16(&tcp, 2, segment.to.port);
    putBe32(&tcp, 4, segment.seq);
    // A segment without the Ack flag, such as the opening SYN, carries acknowledgement number
    // zero.
    putBe32(&tcp, 8, (segment.flags & Ack) ? segment.ack : 0);
    // Data offset in 32-bit words in the high nibble: 20 / 4 = 5, giving byte 0x50.
    tcp[12] = char((TcpHeaderSize / 4) << 4);
    tcp[13] = char(segment.flags);
    putBe16(&tcp, 14, LoopbackWindow);
    tcp.append(segment.payload);
    // The checksum covers the payload, so it can only be computed after the payload is appended.
    putBe16(&tcp, 16, transportChecksum(segment.from, segment.to, ProtocolTcp, tcp));
    return writeIpv4(segment.from, segment.to, ProtocolTcp, tcp, timeUs);
}

bool PcapWriter::writeUdp(const Endpoint &from, const Endpoint &to, const QByteArray &payload, qint64 timeUs)
{
    if (payload.size() > MaxUdpPayload)
        return false;
    QByteArray udp(UdpHeaderSize, '\0');
    putBe16(&udp, 0, from.port);
    putBe16(&udp, 2, to.port);
    // The length counts header and payload; MaxUdpPayload keeps it at most 8 + 65507 = 65515,
    // inside 16 bits.
    putBe16(&udp, 4, quint16(UdpHeaderSize + payload.size()));
    udp.append(payload);
    const quint16 checksum = transportChecksum(from, to, ProtocolUdp, udp);
    // A computed zero is sent as all ones: zero means "no checksum" in UDP.
    putBe16(&udp, 6, checksum ? checksum : 0xffff);
    return writeIpv4(from, to, ProtocolUdp, udp, timeUs);
}

qint64 PcapWriter::nowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

bool PcapWriter::writeIpv4(const Endpoint &from, const Endpoint &to, quint8 protocol, const QByteArray &transport,
                           qint64 timeUs)
{
    if (!m_file.isOpen())
        return false;
    QByteArray ip(Ipv4HeaderSize, '\0');
    ip[0] = char(0x45);  // version 4, five header words
    putBe16(&ip, 2, quint16(Ipv4HeaderSize + transport.size()));
    // Identification increments per frame and wraps from 65535 to 0.
    putBe16(&ip, 4, m_ipId++);
    ip[6] = char(0x40);  // don't fragment
    ip[8] = char(64);    // time to live
    ip[9] = char(protocol);
    putBe32(&ip, 12, from.address.toIPv4Address());
    putBe32(&ip, 16, to.address.toIPv4Address());
    // Header checksum is set last, computed over all 20 bytes while its own field at offsets 10
    // and 11 is still zero.
    putBe16(&ip, 10, foldChecksum(sumWords(ip)));

    // Both MAC addresses stay zero; bytes 12 and 13 form EtherType 0x0800.
    QByteArray frame(EthernetHeaderSize, '\0');
    frame[12] = char(0x08);  // EtherType IPv4
    frame.append(ip);
    frame.append(transport);

    QByteArray record;
    // Time stamp split into seconds and microseconds: 1500000 µs becomes 1 s and 500000 µs.
    appendLe32(&record, quint32(timeUs / 1000000));
    appendLe32(&record, quint32(timeUs % 1000000));
    // Captured and original length are equal because no frame is cut: the largest, 14 + 20 + 20 +
    // 65483 = 65537 bytes, stays under SnapLength.
    appendLe32(&record, quint32(frame.size()));
    appendLe32(&record, quint32(frame.size()));
    record.append(frame);
    return m_file.write(record) == record.size() && m_file.flush();
}
