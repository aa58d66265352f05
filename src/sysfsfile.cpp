/*
 * Both functions pass the fixed path through DevicePath::fixed before opening it with QFile.
 */
#include "sysfsfile.h"

#include "devicepath.h"

#include <QFile>

bool SysfsFile::writeValue(const QString &fixedPath, const QByteArray &value)
{
    QFile file(DevicePath::fixed(fixedPath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray line = value + '\n';
    // A write succeeds only when every byte went out: for value "100" all 4 bytes of "100\n" must
    // be written.
    return file.write(line) == line.size();
}

QByteArray SysfsFile::readFirstLine(const QString &fixedPath)
{
    QFile file(DevicePath::fixed(fixedPath));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readLine().trimmed();
}
