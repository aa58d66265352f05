/*
 * Turns the bytes from one socket into framed requests, queues them and answers them one at a
 * time. answer asks the fault plan for a decision, has the device handle the request, builds the
 * reply bytes (normal, padded or malformed), and either sends them at once or parks them in
 * m_delayed while m_waiting holds processQueue back. sendDelayedReply sends the parked reply and
 * resumes the queue. m_closing stops further answers once close or abort runs, and an empty m_peer
 * makes onDisconnected report the closing only once.
 */
#include "clientconnection.h"

#include "devicesimulation.h"
#include "faultplan.h"
#include "replypacket.h"
#include "requestlog.h"
#include "wirerequest.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {

// The panel has one request outstanding at a time; a peer that piles up more
// than this is not a panel.
constexpr int MaxQueuedRequests = 64;

} // namespace

ClientConnection::ClientConnection(QTcpSocket *socket, DeviceSimulation *device, FaultPlan *faults,
                                   RequestLog *log, QObject *parent)
    : QObject(parent), m_socket(socket), m_device(device), m_faults(faults), m_log(log)
{
    // Parenting the socket to this connection deletes it along with the connection.
    m_socket->setParent(this);
    m_peer = QStringLiteral("%1:%2").arg(m_socket->peerAddress().toString()).arg(m_socket->peerPort());
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &ClientConnection::sendDelayedReply);
    connect(m_socket, &QTcpSocket::readyRead, this, &ClientConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &ClientConnection::onDisconnected);
    m_log->write(QStringLiteral("CONN open %1").arg(m_peer));
}

void ClientConnection::close()
{
    // Pending requests are dropped, so nothing more is answered, while disconnectFromHost still
    // lets bytes already written go out.
    m_closing = true;
    m_delay.stop();
    m_requests.clear();
    m_socket->disconnectFromHost();
}

void ClientConnection::abort()
{
    m_closing = true;
    m_delay.stop();
    m_requests.clear();
    m_socket->abort();
    // Called directly rather than waiting for the socket's signal; the empty-peer check keeps it
    // from running twice.
    onDisconnected();
}

void ClientConnection::onDisconnected()
{
    if (m_peer.isEmpty())
        return;
    m_log->write(QStringLiteral("CONN closed %1").arg(m_peer));
    m_peer.clear();
    m_delay.stop();
    emit closed(this);
}

void ClientConnection::onReadyRead()
{
    const QByteArray bytes = m_socket->readAll();
    // Emitted before the closing check, so observers see even the bytes that arrive after close.
    emit bytesReceived(bytes);
    if (m_closing)
        return;
    m_framer.append(bytes);
    for (;;) {
        QByteArray packet;
        // Drains every complete packet; NeedMore leaves a partial one in the framer for the next
        // read.
        const RequestFramer::Result result = m_framer.next(&packet);
        if (result == RequestFramer::Result::NeedMore)
            break;
        if (result == RequestFramer::Result::Invalid) {
            m_log->write(QStringLiteral("CONN %1: %2; closing").arg(m_peer, m_framer.error()));
            abort();
            return;
        }
        // Counts requests not yet answered, e.g. 64 queued behind a delayed reply make the 65th
        // abort the connection.
        if (m_requests.size() >= MaxQueuedRequests) {
            m_log->write(QStringLiteral("CONN %1: more than %2 requests waiting; closing").arg(m_peer).arg(MaxQueuedRequests));
            abort();
            return;
        }
        m_requests.enqueue(packet);
    }
    processQueue();
}

void ClientConnection::processQueue()
{
    while (!m_waiting && !m_closing && !m_requests.isEmpty())
        answer(m_requests.dequeue());
}

void ClientConnection::answer(const QByteArray &packet)
{
    const WireRequest request = WireRequest::decode(packet);
    m_log->write(QStringLiteral("REQ ") + request.describe());
    const FaultPlan::Decision decision = m_faults->next(request.commandWord);
    const QString topic = QStringLiteral("%1/%2").arg(request.baseCode()).arg(request.funcCode());
    // The device never sees an unready request, and with m_waiting still false processQueue goes
    // straight on to the next one.
    if (decision.unready) {
        m_log->write(QStringLiteral("REP %1 dropped, no reply, not carried out (control channel: answering nothing)")
                         .arg(topic));
        return;
    }
    // The device handles the request before the Close check, so a Close decision still carries the
    // request out.
    const SimReply reply = m_device->handle(request);

    if (decision.action == FaultPlan::Action::Close) {
        m_log->write(QStringLiteral("REP %1 not sent: closing the connection (control channel)").arg(topic));
        close();
        return;
    }

    OutgoingReply outgoing;
    outgoing.after = reply.after;
    const bool malformed = decision.action == FaultPlan::Action::Malformed;
    if (malformed)
        outgoing.image = ReplyPacket::buildMalformed(request, reply);
    else if (decision.padToBytes > 0 && request.code == 0)
        outgoing.image = ReplyPacket::buildPadded(request, reply, decision.padToBytes);
    else
        outgoing.image = ReplyPacket::build(request, reply);
    outgoing.logLine = QStringLiteral("REP %1 status %2 bytes %3").arg(topic).arg(reply.status).arg(outgoing.image.size());
    if (malformed)
        outgoing.logLine += QStringLiteral(" malformed body (control channel)");
    if (!reply.note.isEmpty())
        outgoing.logLine += QStringLiteral(" (%1)").arg(reply.note);

    if (decision.closeAfter) {
        outgoing.closeAfter = true;
        outgoing.logLine += QStringLiteral(", then closing the connection (control channel)");
    }

    if (decision.trailingBytes > 0) {
        outgoing.image.append(decision.trailingBytes, '\0');
        outgoing.logLine += QStringLiteral(" + %1 trailing bytes (control channel)").arg(decision.trailingBytes);
    }

    // Drop empties the bytes and cancels closeAfter, but keeps after, so send still emits the
    // restart or shutdown signal.
    if (decision.action == FaultPlan::Action::Drop) {
        outgoing.image.clear();
        outgoing.closeAfter = false;
        outgoing.logLine = QStringLiteral("REP %1 dropped, no reply (control channel%2)")
                               .arg(topic, decision.silenced ? QStringLiteral(": silent topic") : QString());
    }

    // Device and fault delays add up, e.g. 200 + 300 gives 500 ms, and m_waiting keeps later
    // replies queued behind this one so they stay in order.
    const int delayMs = reply.delayMs + decision.delayMs;
    if (delayMs > 0) {
        outgoing.logLine += QStringLiteral(" after %1 ms").arg(delayMs);
        m_delayed = outgoing;
        m_waiting = true;
        m_delay.start(delayMs);
        return;
    }
    send(outgoing);
}

void ClientConnection::sendDelayedReply()
{
    m_waiting = false;
    // Copied and reset before sending, because send may call close.
    const OutgoingReply reply = m_delayed;
    m_delayed = OutgoingReply();
    send(reply);
    processQueue();
}

void ClientConnection::send(const OutgoingReply &reply)
{
    if (!reply.image.isEmpty()) {
        m_socket->write(reply.image);
        emit bytesSent(reply.image);
    }
    m_log->write(reply.logLine);
    // close comes after write so the reply is flushed before the disconnect.
    if (reply.closeAfter)
        close();
    if (reply.after == SimReply::After::Restart)
        emit deviceRestarting();
    else if (reply.after == SimReply::After::ShutDown)
        emit deviceShuttingDown();
}
