/*
 * Opens one QFile on standard error or on a path, and writes each line prefixed by the local time
 * of day with milliseconds.
 */
#include "requestlog.h"

#include <QTime>

#include <cstdio>

bool RequestLog::open(const QString &path, QString *error)
{
    bool opened = false;
    if (path.isEmpty()) {
        opened = m_file.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    } else {
        m_file.setFileName(path);
        // Append keeps the lines of earlier runs; unbuffered mode makes each line reach the file
        // as it is written.
        opened = m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    }
    if (!opened)
        *error = QStringLiteral("cannot open log %1: %2").arg(path, m_file.errorString());
    return opened;
}

void RequestLog::write(const QString &line)
{
    m_file.write((QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz ")) + line + QLatin1Char('\n')).toUtf8());
}
