/*
 * Prefixes a fixed board path with the sysroot when one is configured.
 */
#include "devicepath.h"

#include "panelenvironment.h"

#include <QDir>

QString DevicePath::fixed(const QString &absolutePath)
{
    const QString root = PanelEnvironment::sysroot();
    if (root.isEmpty())
        return absolutePath;
    return QDir::cleanPath(root + QLatin1Char('/') + absolutePath);
}
