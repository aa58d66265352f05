#include "playermcastjpeg.h"

#include "panelenvironment.h"
#include "qtlog2.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QNetworkInterface>
#include <QUdpSocket>

#include <sys/socket.h>

namespace {
// Largest UDP payload over IPv4: every datagram fits whole.
const int kMaxDatagramSize = 65536;
// JPEG decoders shrink by 1/2, 1/4 and 1/8 while decoding.
const int kLargestDecodeDenominator = 8;
} // namespace

const char *const PlayerMCastJpeg::kDefaultGroup = "239.255.43.21";

PlayerMCastJpeg::PlayerMCastJpeg(QObject *parent, quint16 port)
    : PlayerBase(parent)
    , udpSocket(new QUdpSocket(this))
    , groupAddress(configuredGroup())
    , m_datagram(kMaxDatagramSize, Qt::Uninitialized)
    , m_receiveBufferSize(0)
    , m_deliveredPictures(0)
{
    // A loopback "group" only ever receives from this machine.
    const QHostAddress bindAddress =
        groupAddress.isLoopback() ? groupAddress : QHostAddress(QHostAddress::AnyIPv4);
    if (!udpSocket->bind(bindAddress, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        LOG_ERROR("bind preview port %d failure: %s", int(port), qUtf8Printable(udpSocket->errorString()));
    } else {
        enlargeReceiveBuffer();
        if (!groupAddress.isLoopback())
            joinGroup();
    }
    connect(udpSocket, &QUdpSocket::readyRead, this, &PlayerMCastJpeg::processPendingDatagrams);
}

QHostAddress PlayerMCastJpeg::group() const
{
    return groupAddress;
}

int PlayerMCastJpeg::receiveBufferSize() const
{
    return m_receiveBufferSize;
}

quint64 PlayerMCastJpeg::deliveredPictures() const
{
    return m_deliveredPictures;
}

void PlayerMCastJpeg::enlargeReceiveBuffer()
{
    // The board runs the panel as root: the privileged form is not capped by
    // the system's limit for ordinary processes (net.core.rmem_max), which is
    // the default size itself on many systems. Elsewhere the capped form
    // gets what the limit allows.
    const int asked = kReceiveBufferSize;
    const int fd = int(udpSocket->socketDescriptor());
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &asked, sizeof asked) != 0)
        udpSocket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, asked);
    m_receiveBufferSize = udpSocket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
    LOG_INFO("preview receive buffer: asked %d bytes, granted %d", asked, m_receiveBufferSize);
}

QHostAddress PlayerMCastJpeg::configuredGroup()
{
    const QString configured = PanelEnvironment::previewGroup();
    if (configured.isEmpty())
        return QHostAddress(QLatin1String(kDefaultGroup));
    const QHostAddress address(configured);
    const bool usable = address.protocol() == QAbstractSocket::IPv4Protocol
                        && (address.isMulticast() || address.isLoopback());
    if (!usable) {
        LOG_WARN("preview group %s is neither an IPv4 multicast nor a loopback address, using %s",
                 qUtf8Printable(configured), kDefaultGroup);
        return QHostAddress(QLatin1String(kDefaultGroup));
    }
    return address;
}

void PlayerMCastJpeg::joinGroup()
{
    const QString interfaceName = PanelEnvironment::previewInterface();
    bool joined = false;
    if (interfaceName.isEmpty()) {
        joined = udpSocket->joinMulticastGroup(groupAddress);
    } else {
        const QNetworkInterface iface = QNetworkInterface::interfaceFromName(interfaceName);
        if (!iface.isValid()) {
            LOG_ERROR("preview interface %s not found", qUtf8Printable(interfaceName));
            return;
        }
        joined = udpSocket->joinMulticastGroup(groupAddress, iface);
    }
    if (!joined)
        LOG_ERROR("join preview group %s failure: %s", qUtf8Printable(groupAddress.toString()),
                  qUtf8Printable(udpSocket->errorString()));
}

void PlayerMCastJpeg::processPendingDatagrams()
{
    // A picture is taken as soon as it completes: the next picture's first
    // chunk in the same batch must not discard it. When the GUI thread fell
    // behind and several completed, only the newest is worth decoding.
    QByteArray newest;
    while (udpSocket->hasPendingDatagrams()) {
        const qint64 read = udpSocket->readDatagram(m_datagram.data(), m_datagram.size());
        if (read < 0)
            break;
        if (m_assembler.addDatagram(m_datagram.constData(), read))
            newest = m_assembler.takePicture();
    }
    if (newest.isEmpty())
        return;
    // Reassembly goes on while no preview is shown, so the first picture
    // after a preview opens is whole; decoding waits for someone to show it.
    const QSize wanted = wantedFrameSize();
    if (wanted.isEmpty())
        return;
    ++m_deliveredPictures;
    dispatchFrame(decode(newest, wanted));
}

QImage PlayerMCastJpeg::decode(QByteArray &picture, const QSize &wanted)
{
    // A JPEG picture decodes straight to a half, quarter or eighth of its
    // size for a fraction of a full decode: a 1080p picture shown at 960x540
    // costs about a third and needs no scaling after. The smallest such
    // fraction that still covers the wanted size is asked for, so the
    // decoder never scales on its own (it would smooth, which costs more than
    // the whole decode); the item scales the rest, fast.
    QBuffer buffer(&picture);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    QSize decoded = full;
    for (int denominator = 2; full.isValid() && denominator <= kLargestDecodeDenominator; denominator *= 2) {
        const QSize fraction(full.width() / denominator, full.height() / denominator);
        if (fraction.width() < wanted.width() || fraction.height() < wanted.height())
            break;
        decoded = fraction;
    }
    if (decoded != full)
        reader.setScaledSize(decoded);
    return reader.read();
}
