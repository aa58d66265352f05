/*
 * Reads each panel setting from the process environment on every call, without caching; host and
 * port both parse PANEL_MIDDLEWARE, and each falls back to its own default when that value does
 * not parse.
 */
#include "panelenvironment.h"

#include <QtGlobal>

namespace {
const char *const kDefaultMiddlewareHost = "127.0.0.1";
const quint16 kDefaultMiddlewarePort = 8200;

bool splitHostPort(const QString &value, QString *host, quint16 *port)
{
    const int colon = value.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    bool ok = false;
    const uint number = value.mid(colon + 1).toUInt(&ok);
    if (!ok || number == 0 || number > 65535)
        return false;
    *host = value.left(colon);
    *port = static_cast<quint16>(number);
    return true;
}
} // namespace

QString PanelEnvironment::sysroot()
{
    return qEnvironmentVariable("PANEL_SYSROOT");
}

QString PanelEnvironment::middlewareHost()
{
    QString host;
    quint16 port = 0;
    if (splitHostPort(qEnvironmentVariable("PANEL_MIDDLEWARE"), &host, &port))
        return host;
    return QString::fromLatin1(kDefaultMiddlewareHost);
}

quint16 PanelEnvironment::middlewarePort()
{
    QString host;
    quint16 port = 0;
    if (splitHostPort(qEnvironmentVariable("PANEL_MIDDLEWARE"), &host, &port))
        return port;
    return kDefaultMiddlewarePort;
}

QString PanelEnvironment::previewGroup()
{
    return qEnvironmentVariable("PANEL_PREVIEW_GROUP");
}

QString PanelEnvironment::previewInterface()
{
    return qEnvironmentVariable("PANEL_PREVIEW_IFACE");
}
