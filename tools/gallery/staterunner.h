#ifndef STATERUNNER_H
#define STATERUNNER_H

#include "gallerystate.h"

#include <QDir>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <QVector>

#include <functional>

class QmlProblemLog;

// Brings up each state in turn, waits until it is ready, lets it settle and
// saves the shot as <output dir>/<state>.png. A state fails when it never
// becomes ready, when its shot is blank, or when the QML engine printed a
// problem while it was up; each shot and failure is reported on stdout.
// While it works on the screens it stands for an operator at the panel, so
// that nothing that counts idle time (the screen saver) takes a state away,
// however slowly the host brings the states up.
class StateRunner : public QObject
{
    Q_OBJECT
public:
    StateRunner(QVector<GalleryState> states, std::function<QImage()> grab, const QDir &outputDir,
                QmlProblemLog *problems, int readyTimeoutMs, QObject *parent = nullptr);

    void start();
    int failures() const;

signals:
    void finished();
    // Emitted as the runner brings a state up and each time it looks whether
    // the state is ready: what a touch on the screen would tell the panel.
    void operatorActive();

private:
    void beginState();
    void pollReady();
    void shoot();
    void fail(const QString &reason);

    QVector<GalleryState> m_states;
    std::function<QImage()> m_grab;
    QDir m_outputDir;
    QmlProblemLog *m_problems;
    int m_readyTimeoutMs;
    int m_current = -1;
    int m_waitedMs = 0;
    int m_failures = 0;
    bool m_currentFailed = false;
    QTimer m_pollTimer;
};

#endif
