#include "galleryapi.h"

#include "simulatorprocess.h"

#include <QDebug>

GalleryApi::GalleryApi(const QString &chassis, const QString &size, SimulatorProcess *simulator, QObject *parent)
    : QObject(parent),
      m_chassis(chassis),
      m_size(size),
      m_simulator(simulator)
{
}

QString GalleryApi::chassis() const
{
    return m_chassis;
}

QString GalleryApi::size() const
{
    return m_size;
}

QString GalleryApi::sim(const QString &command)
{
    const QString answer = m_simulator->command(command);
    if (!answer.section(QLatin1Char('\n'), -1).startsWith(QLatin1String("ok")))
        qWarning("gallery: simulator command \"%s\" answered \"%s\"", qUtf8Printable(command), qUtf8Printable(answer));
    return answer;
}
