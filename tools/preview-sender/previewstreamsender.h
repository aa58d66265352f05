#ifndef PREVIEWSTREAMSENDER_H
#define PREVIEWSTREAMSENDER_H

#include "testpattern.h"

#include <QByteArrayList>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

// Sends test pictures at a fixed rate, each cut into datagrams of the preview
// layout. A picture's datagrams go out in small bursts so that a receiver
// busy decoding the previous picture does not overflow its socket buffer.
class PreviewStreamSender : public QObject
{
    Q_OBJECT
public:
    struct Settings {
        QHostAddress address;
        quint16 port = 0;
        QString interfaceName;
        QSize size;
        double rate = 25;
        int quality = 80;
        int chunkSize = 1400;
        quint64 count = 0; // 0: forever
    };

    explicit PreviewStreamSender(const Settings &settings, QObject *parent = nullptr);

    // False (with the reason in *error) when the socket cannot be set up.
    bool start(QString *error);

signals:
    // Emitted after the last picture when a count was given.
    void finished();

private slots:
    void sendNextPicture();
    void sendBurst();

private:
    Settings m_settings;
    TestPattern m_pattern;
    QUdpSocket m_socket;
    QTimer m_pictureTimer;
    QTimer m_burstTimer;
    QByteArrayList m_pending;
    quint32 m_sequence = 0;
    quint64 m_sent = 0;
};

#endif
