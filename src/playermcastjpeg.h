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
    // Receive buffer asked of the system. A 1080p picture is about 250 KiB
    // in some 180 datagrams, each of which the system books at more than its
    // size; one lost datagram loses its picture. The system's default (about
    // 208 KiB) does not hold one picture; this holds several, so a GUI thread
    // busy decoding or painting loses none.
    static constexpr int kReceiveBufferSize = 8 * 1024 * 1024;

    // Receives from the event loop on; the port is fixed on the device.
    explicit PlayerMCastJpeg(QObject *parent = nullptr, quint16 port = PreviewDatagram::kPort);

    QHostAddress group() const;
    // The receive buffer the system granted, as it reports it (Linux books
    // twice the size asked, for its own overhead); 0 when the socket is not bound.
    int receiveBufferSize() const;
    // Complete pictures decoded and handed to the items since construction.
    quint64 deliveredPictures() const;

    // The group named by the preview-group setting when it is an IPv4
    // multicast or loopback address, otherwise kDefaultGroup.
    static QHostAddress configuredGroup();

public slots:
    // Drains the socket, then dispatches the newest picture completed while
    // draining, once (at most one decode per notification), and only while
    // an item is shown to take it.
    void processPendingDatagrams();

private:
    // Decodes the picture at the smallest size the decoder reaches cheaply
    // that still covers the wanted size.
    static QImage decode(QByteArray &picture, const QSize &wanted);
    void joinGroup();
    void enlargeReceiveBuffer();

    QUdpSocket *udpSocket;
    QHostAddress groupAddress;
    PreviewPictureAssembler m_assembler;
    QByteArray m_datagram;
    int m_receiveBufferSize;
    quint64 m_deliveredPictures;
};

#endif
