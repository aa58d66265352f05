#include "playermcastjpeg.h"

#include "monotonicclock.h"
#include "panelenvironment.h"
#include "previewdecoder.h"
#include "qtlog2.h"

#include <QNetworkInterface>
#include <QUdpSocket>

#include <sys/socket.h>

namespace {
// Largest UDP payload over IPv4: every datagram fits whole.
const int kMaxDatagramSize = 65536;
} // namespace

const char *const PlayerMCastJpeg::kDefaultGroup = "239.255.43.21";

PlayerMCastJpeg::PlayerMCastJpeg(QObject *parent, quint16 port)
    : PlayerBase(parent)
    , udpSocket(new QUdpSocket(this))
    , groupAddress(configuredGroup())
    , m_datagram(kMaxDatagramSize, Qt::Uninitialized)
    , m_clock(monotonicMs)
    , m_receiveBufferSize(0)
    , m_deliveredPictures(0)
    , m_refusedPictures(0)
    , m_decoder(new PreviewDecoder)
{
    m_decoderThread.setObjectName(QStringLiteral("PreviewDecoder"));
    m_decoder->moveToThread(&m_decoderThread);
    connect(m_decoder, &PreviewDecoder::decoded, this, &PlayerMCastJpeg::deliver, Qt::QueuedConnection);
    connect(m_decoder, &PreviewDecoder::refused, this, [this] { ++m_refusedPictures; }, Qt::QueuedConnection);
    m_decoderThread.start();

    bindSocket(port);
    if (udpSocket->state() == QAbstractSocket::BoundState) {
        enlargeReceiveBuffer();
        if (!groupAddress.isLoopback())
            joinGroup();
    }
    connect(udpSocket, &QUdpSocket::readyRead, this, &PlayerMCastJpeg::processPendingDatagrams);
}

PlayerMCastJpeg::~PlayerMCastJpeg()
{
    m_decoderThread.quit();
    m_decoderThread.wait();
    // Its thread has ended, so nothing runs in it any more; a decode still
    // queued for it goes with it.
    delete m_decoder;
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

quint64 PlayerMCastJpeg::refusedPictures() const
{
    return m_refusedPictures;
}

QHostAddress PlayerMCastJpeg::boundAddress() const
{
    return udpSocket->localAddress();
}

void PlayerMCastJpeg::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void PlayerMCastJpeg::bindSocket(quint16 port)
{
    const auto mode = QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint;
    // Bound to the group, the socket gets only what is sent to the group:
    // datagrams any host sends to the device's own addresses never reach it.
    // A loopback "group" only ever receives from this machine.
    if (udpSocket->bind(groupAddress, port, mode))
        return;
    if (groupAddress.isLoopback()) {
        LOG_ERROR("bind preview port %d failure: %s", int(port), qUtf8Printable(udpSocket->errorString()));
        return;
    }
    LOG_WARN("bind preview port %d to group %s failure: %s; receiving on every address instead", int(port),
             qUtf8Printable(groupAddress.toString()), qUtf8Printable(udpSocket->errorString()));
    udpSocket->abort();
    if (!udpSocket->bind(QHostAddress(QHostAddress::AnyIPv4), port, mode))
        LOG_ERROR("bind preview port %d failure: %s", int(port), qUtf8Printable(udpSocket->errorString()));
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
    PreviewPictureAssembler::Sender sender;
    while (udpSocket->hasPendingDatagrams()) {
        const qint64 read = udpSocket->readDatagram(m_datagram.data(), m_datagram.size(), &sender.address,
                                                    &sender.port);
        if (read < 0)
            break;
        if (m_assembler.addDatagram(m_datagram.constData(), read, sender, m_clock()))
            newest = m_assembler.takePicture();
    }
    if (newest.isEmpty())
        return;
    // Reassembly goes on while no preview is shown, so the first picture
    // after a preview opens is whole; decoding waits for someone to show it.
    const QSize wanted = wantedFrameSize();
    if (wanted.isEmpty())
        return;
    m_decoder->submit(newest, wanted);
}

void PlayerMCastJpeg::deliver(const QImage &frame)
{
    ++m_deliveredPictures;
    dispatchFrame(frame);
}
