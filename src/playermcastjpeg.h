#ifndef PLAYERMCASTJPEG_H
#define PLAYERMCASTJPEG_H

#include "playerbase.h"
#include "previewdatagram.h"
#include "previewpictureassembler.h"

#include <QByteArray>
#include <QHostAddress>
#include <QThread>

#include <functional>

class PreviewDecoder;
class QUdpSocket;

// The live preview source: JPEG pictures cut into UDP datagrams, sent to a
// multicast group on the device's internal network, put back together and
// dispatched as frames. The group comes from the preview-group setting; a
// loopback address there joins no group and receives datagrams sent to that
// address instead (development and tests).
//
// Whatever comes from the network is hostile until checked: the socket is
// bound to the group, so datagrams sent to the device's own addresses never
// reach it; the first sender heard owns the stream (PreviewPictureAssembler);
// pictures are decoded as JPEG only, within a size bound, on a decoder
// thread of their own (PreviewDecoder, PreviewJpeg), so that no picture
// holds up the GUI thread.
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
    // busy painting loses none.
    static constexpr int kReceiveBufferSize = 8 * 1024 * 1024;

    // Milliseconds on a monotonic clock.
    using Clock = std::function<qint64()>;

    // Receives from the event loop on; the port is fixed on the device.
    explicit PlayerMCastJpeg(QObject *parent = nullptr, quint16 port = PreviewDatagram::kPort);
    // Stops the decoder thread, waiting for a decode under way to end.
    ~PlayerMCastJpeg() override;

    QHostAddress group() const;
    // The address the socket is bound to: the group, or every IPv4 address
    // where the system refused to bind to the group.
    QHostAddress boundAddress() const;
    // The receive buffer the system granted, as it reports it (Linux books
    // twice the size asked, for its own overhead); 0 when the socket is not bound.
    int receiveBufferSize() const;
    // Complete pictures decoded and handed to the items since construction.
    quint64 deliveredPictures() const;
    // Complete pictures the decoder refused since construction.
    quint64 refusedPictures() const;

    // Replaces the clock that tells when the stream's source has fallen
    // silent; tests stand in for the passing of time with it.
    void setClock(Clock clock);

    // The group named by the preview-group setting when it is an IPv4
    // multicast or loopback address, otherwise kDefaultGroup.
    static QHostAddress configuredGroup();

public slots:
    // Drains the socket, then hands the newest picture completed while
    // draining to the decoder, once, and only while an item is shown to
    // take it.
    void processPendingDatagrams();

private:
    void bindSocket(quint16 port);
    void joinGroup();
    void enlargeReceiveBuffer();
    void deliver(const QImage &frame);

    QUdpSocket *udpSocket;
    QHostAddress groupAddress;
    PreviewPictureAssembler m_assembler;
    QByteArray m_datagram;
    Clock m_clock;
    int m_receiveBufferSize;
    quint64 m_deliveredPictures;
    quint64 m_refusedPictures;
    QThread m_decoderThread;
    // Lives on m_decoderThread; deleted once the thread has ended.
    PreviewDecoder *m_decoder;
};

#endif
