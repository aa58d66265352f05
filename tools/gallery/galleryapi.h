#ifndef GALLERYAPI_H
#define GALLERYAPI_H

#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QString>

class SimulatorProcess;

// What a state file reaches as "Gallery" besides the screens' own objects:
// the run's chassis and size, the simulated Middleware's control channel, the
// device's branding file and the multiviewer's preview stream.
class GalleryApi : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString chassis READ chassis CONSTANT)
    Q_PROPERTY(QString size READ size CONSTANT)
public:
    GalleryApi(const QString &chassis, const QString &size, SimulatorProcess *simulator, QObject *parent = nullptr);
    ~GalleryApi() override;

    QString chassis() const;
    QString size() const;

    // One control command (e.g. "weblock on", "set 1/21 lang \"en\"") and its
    // answer; an answer that is not "ok" is printed as a warning.
    Q_INVOKABLE QString sim(const QString &command);

    // Replaces the device's branding file, as the component that owns it does;
    // false with a warning when it cannot be written.
    Q_INVOKABLE bool writeBranding(const QJsonObject &branding);

    // Starts the moving test picture towards the panel's preview port on
    // loopback (960x540, 25 pictures per second) until the gallery ends;
    // false with a warning when the sender does not start.
    Q_INVOKABLE bool startPreviewStream();

private:
    QString m_chassis;
    QString m_size;
    SimulatorProcess *m_simulator;
    QProcess m_previewSender;
};

#endif
