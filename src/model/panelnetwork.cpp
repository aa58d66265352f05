#include "panelnetwork.h"

#include "devicepath.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QtEndian>

#include <limits>

namespace PanelNetwork {

namespace {

// Flags of a routing-table entry.
const uint kRouteUp = 0x1;
const uint kRouteGateway = 0x2;

// The routing table holds one line per route; a bound keeps a damaged or
// huge file from being read without end.
const int kMaxRouteLines = 4096;
const qint64 kMaxRouteLineLength = 512;

} // namespace

QString panelInterfaceName()
{
    return QStringLiteral("eth1");
}

Ipv4Settings ipv4Of(const QString &interfaceName)
{
    const QNetworkInterface networkInterface = QNetworkInterface::interfaceFromName(interfaceName);
    const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
    for (const QNetworkAddressEntry &entry : entries) {
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
            return {entry.ip().toString(), entry.netmask().toString()};
    }
    return {};
}

QString defaultGatewayOf(const QString &interfaceName)
{
    QFile routes(DevicePath::fixed(QStringLiteral("/proc/net/route")));
    if (!routes.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();

    // Columns: Iface Destination Gateway Flags RefCnt Use Metric Mask ...
    // Addresses are 32-bit numbers printed in hexadecimal from their network
    // byte order image, so the bytes are read back as big-endian.
    QString gateway;
    uint bestMetric = std::numeric_limits<uint>::max();
    routes.readLine(kMaxRouteLineLength); // column titles
    for (int lineCount = 0; lineCount < kMaxRouteLines && !routes.atEnd(); ++lineCount) {
        const QList<QByteArray> fields = routes.readLine(kMaxRouteLineLength).simplified().split(' ');
        if (fields.size() < 8 || QString::fromLatin1(fields.at(0)) != interfaceName)
            continue;
        bool ok = false;
        const uint destination = fields.at(1).toUInt(&ok, 16);
        if (!ok || destination != 0)
            continue;
        const uint mask = fields.at(7).toUInt(&ok, 16);
        if (!ok || mask != 0)
            continue;
        const uint flags = fields.at(3).toUInt(&ok, 16);
        if (!ok || (flags & (kRouteUp | kRouteGateway)) != (kRouteUp | kRouteGateway))
            continue;
        const uint metric = fields.at(6).toUInt(&ok);
        if (!ok || (!gateway.isEmpty() && metric >= bestMetric))
            continue;
        const uint image = fields.at(2).toUInt(&ok, 16);
        if (!ok)
            continue;
        gateway = QHostAddress(qFromBigEndian(image)).toString();
        bestMetric = metric;
    }
    return gateway;
}

QString hardwareAddressOf(const QString &humanReadableName)
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        if (networkInterface.humanReadableName() == humanReadableName)
            return networkInterface.hardwareAddress();
    }
    return QString();
}

} // namespace PanelNetwork
