/*
 * Renders numbered test pictures on a timer, encodes each as JPEG, cuts it into datagrams queued
 * in m_pending, and drains that queue over UDP in bursts. start binds the socket, sets up
 * multicast, starts the picture timer and sends the first picture at once. Each picture tick calls
 * sendNextPicture, which fills the queue and sends the first burst; the burst timer then keeps
 * calling sendBurst until the queue is empty. A new picture is built only once the queue is empty,
 * so a slow link drops pictures instead of piling them up.
 */
#include "previewstreamsender.h"

#include "previewdatagram.h"

#include <QNetworkInterface>

namespace {
// Together with kBurstIntervalMs this allows about 32 datagrams per millisecond; with 1400-byte
// chunks that is roughly 45 KB per tick.
const int kDatagramsPerBurst = 32;
const int kBurstIntervalMs = 1;
} // namespace

PreviewStreamSender::PreviewStreamSender(const Settings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_pattern(settings.size)
{
    m_pictureTimer.setTimerType(Qt::PreciseTimer);
    // A rate of 25 gives 1000/25 = 40 ms; any rate above 1000 would truncate to 0, so the interval
    // is held at 1 ms.
    m_pictureTimer.setInterval(qMax(1, int(1000.0 / settings.rate)));
    m_burstTimer.setInterval(kBurstIntervalMs);
    connect(&m_pictureTimer, &QTimer::timeout, this, &PreviewStreamSender::sendNextPicture);
    connect(&m_burstTimer, &QTimer::timeout, this, &PreviewStreamSender::sendBurst);
}

bool PreviewStreamSender::start(QString *error)
{
    // Port 0 lets the system choose the source port, and the wildcard address takes the
    // destination's family so IPv6 targets get an IPv6 socket.
    if (!m_socket.bind(QHostAddress(m_settings.address.protocol() == QAbstractSocket::IPv6Protocol
                                        ? QHostAddress::AnyIPv6
                                        : QHostAddress::AnyIPv4),
                       0)) {
        *error = m_socket.errorString();
        return false;
    }
    if (m_settings.address.isMulticast()) {
        // One hop: the stream stays on the local network segment.
        m_socket.setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
        // Loopback lets a receiver on the same host see the stream too.
        m_socket.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
        if (!m_settings.interfaceName.isEmpty()) {
            const QNetworkInterface iface = QNetworkInterface::interfaceFromName(m_settings.interfaceName);
            if (!iface.isValid()) {
                *error = QStringLiteral("no network interface named %1").arg(m_settings.interfaceName);
                return false;
            }
            m_socket.setMulticastInterface(iface);
        }
    }
    m_pictureTimer.start();
    // Sends the first picture now instead of one interval later.
    sendNextPicture();
    return true;
}

void PreviewStreamSender::sendNextPicture()
{
    // Still sending the previous picture: the link is slower than the rate, skip one.
    if (!m_pending.isEmpty())
        return;
    // count 0 means no limit. With count 3, pictures 0 to 2 go out and the fourth tick stops the
    // timer and emits finished, but only after the early return above sees the last picture's
    // queue drained.
    if (m_settings.count != 0 && m_sent >= m_settings.count) {
        m_pictureTimer.stop();
        emit finished();
        return;
    }

    // The picture number is m_sent, so skipped ticks do not advance the pattern.
    const QByteArray jpeg = m_pattern.renderJpeg(m_sent, m_settings.quality);
    PreviewDatagram::Header header;
    header.sequence = m_sequence++;
    header.totalSize = jpeg.size();
    // All chunks share one sequence number and differ by offset: a 3500-byte JPEG with chunkSize
    // 1400 gives offsets 0, 1400 and 2800 with lengths 1400, 1400 and 700.
    for (int offset = 0; offset < jpeg.size(); offset += m_settings.chunkSize) {
        header.chunkOffset = offset;
        m_pending << PreviewDatagram::encode(header, jpeg.constData() + offset,
                                             qMin(m_settings.chunkSize, jpeg.size() - offset));
    }
    ++m_sent;
    sendBurst();
}

void PreviewStreamSender::sendBurst()
{
    // takeFirst keeps the datagrams in offset order.
    for (int i = 0; i < kDatagramsPerBurst && !m_pending.isEmpty(); ++i)
        m_socket.writeDatagram(m_pending.takeFirst(), m_settings.address, m_settings.port);
    // The burst timer runs only while datagrams remain, and is started once rather than restarted
    // on each call.
    if (m_pending.isEmpty())
        m_burstTimer.stop();
    else if (!m_burstTimer.isActive())
        m_burstTimer.start();
}
