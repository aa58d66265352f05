#ifndef GALLERYAPI_H
#define GALLERYAPI_H

#include <QObject>
#include <QString>

class SimulatorProcess;

// What a state file reaches as "Gallery" besides the screens' own objects:
// the run's chassis and size, and the simulated Middleware's control channel.
class GalleryApi : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString chassis READ chassis CONSTANT)
    Q_PROPERTY(QString size READ size CONSTANT)
public:
    GalleryApi(const QString &chassis, const QString &size, SimulatorProcess *simulator, QObject *parent = nullptr);

    QString chassis() const;
    QString size() const;

    // One control command (e.g. "weblock on", "set 1/21 lang \"en\"") and its
    // answer; an answer that is not "ok" is printed as a warning.
    Q_INVOKABLE QString sim(const QString &command);

private:
    QString m_chassis;
    QString m_size;
    SimulatorProcess *m_simulator;
};

#endif
