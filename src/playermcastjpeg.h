#ifndef PLAYERMCASTJPEG_H
#define PLAYERMCASTJPEG_H

#include "playerbase.h"
#include "previewdatagram.h"
#include "previewpictureassembler.h"

#include <QByteArray>
#include <QHostAddress>

class QUdpSocket;

// The live preview source: JPEG pictures cut into UDP datagrams, sent to a
// multicast group on the device's internal network, put back together and
// dispatched as frames. The group comes from the preview-group setting; a
// loopback address there joins no group and receives datagrams sent to that
// address instead (development and tests).
class PlayerMCastJpeg : public PlayerBase
{
    Q_OBJECT
public:
    // Group the device's multiviewer sends its preview to.
    static const char *const kDefaultGroup;

    // Receives from the event loop on; the port is fixed on the device.
    explicit PlayerMCastJpeg(QObject *parent = nullptr, quint16 port = PreviewDatagram::kPort);

    QHostAddress group() const;

    // The group named by the preview-group setting when it is an IPv4
    // multicast or loopback address, otherwise kDefaultGroup.
    static QHostAddress configuredGroup();

public slots:
    // Drains the socket, then dispatches the current picture once if it is
    // complete (at most one decode per notification).
    void processPendingDatagrams();

private:
    void joinGroup();

    QUdpSocket *udpSocket;
    QHostAddress groupAddress;
    PreviewPictureAssembler m_assembler;
    QByteArray m_datagram;
};

#endif
