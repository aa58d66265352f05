#include "playermcastjpeg.h"

#include "panelenvironment.h"
#include "qtlog2.h"

#include <QImage>
#include <QNetworkInterface>
#include <QUdpSocket>

const char *const PlayerMCastJpeg::kDefaultGroup = "239.255.43.21";

PlayerMCastJpeg::PlayerMCastJpeg(QObject *parent, quint16 port)
    : PlayerBase(parent)
    , udpSocket(new QUdpSocket(this))
    , groupAddress(configuredGroup())
{
    // A loopback "group" only ever receives from this machine.
    const QHostAddress bindAddress =
        groupAddress.isLoopback() ? groupAddress : QHostAddress(QHostAddress::AnyIPv4);
    if (!udpSocket->bind(bindAddress, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        LOG_ERROR("bind preview port %d failure: %s", int(port), qUtf8Printable(udpSocket->errorString()));
    } else if (!groupAddress.isLoopback()) {
        joinGroup();
    }
    connect(udpSocket, &QUdpSocket::readyRead, this, &PlayerMCastJpeg::processPendingDatagrams);
}

QHostAddress PlayerMCastJpeg::group() const
{
    return groupAddress;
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
    while (udpSocket->hasPendingDatagrams()) {
        const qint64 size = udpSocket->pendingDatagramSize();
        m_datagram.resize(int(qMax<qint64>(size, 0)));
        const qint64 read = udpSocket->readDatagram(m_datagram.data(), m_datagram.size());
        if (read < 0)
            break;
        m_assembler.addDatagram(m_datagram.constData(), read);
    }
    if (m_assembler.hasCompletePicture())
        dispatchFrame(QImage::fromData(m_assembler.picture()));
}
