/*
 * Feeds newline-terminated command lines from standard input and from loopback TCP clients to a
 * ControlInterpreter, and sends back its answers. Each source keeps its own byte buffer. Incoming
 * bytes are appended, runLines executes every complete line and leaves any unfinished tail in
 * place, and a tail that grows past MaxLineBytes is discarded with an error line. Standard input
 * answers go to standard output. TCP answers go back on the same socket, which is also
 * disconnected after an overlong line.
 */
#include "controlchannel.h"

#include "controlinterpreter.h"

#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpSocket>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// The longest command is a "put" of a whole status document.
constexpr int MaxLineBytes = 4 * 1024 * 1024;

} // namespace

ControlChannel::ControlChannel(ControlInterpreter *interpreter, QObject *parent)
    : QObject(parent), m_interpreter(interpreter)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ControlChannel::onNewClient);
}

bool ControlChannel::listen(quint16 port, QString *error)
{
    // Binding to the loopback address keeps the control port unreachable from other hosts.
    if (!m_server.listen(QHostAddress::LocalHost, port)) {
        *error = QStringLiteral("cannot listen for control on 127.0.0.1:%1: %2").arg(port).arg(m_server.errorString());
        return false;
    }
    return true;
}

void ControlChannel::watchStandardInput()
{
    m_stdin = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_stdin, &QSocketNotifier::activated, this, &ControlChannel::onStandardInput);
}

QByteArray ControlChannel::runLines(QByteArray *buffer)
{
    QByteArray answers;
    int newline;
    // Example: a buffer holding "get 1/0\nset" runs "get 1/0" and is left holding "set" until more
    // bytes arrive. Blank or whitespace-only lines produce no answer at all.
    while ((newline = buffer->indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(buffer->left(newline)).trimmed();
        buffer->remove(0, newline + 1);
        if (!line.isEmpty())
            answers += m_interpreter->execute(line).toUtf8() + '\n';
    }
    return answers;
}

void ControlChannel::onStandardInput()
{
    char chunk[4096];
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) {
        // End of input (or an error other than a spurious wake-up): stop
        // watching, the TCP control port stays available.
        if (n == 0 || (errno != EAGAIN && errno != EINTR))
            m_stdin->setEnabled(false);
        return;
    }
    m_stdinBuffer.append(chunk, int(n));
    QByteArray answers = runLines(&m_stdinBuffer);
    // Checked after the complete lines are consumed, so only an unfinished line counts toward the
    // limit.
    if (m_stdinBuffer.size() > MaxLineBytes) {
        m_stdinBuffer.clear();
        answers += "error line too long\n";
    }
    std::fwrite(answers.constData(), 1, size_t(answers.size()), stdout);
    std::fflush(stdout);
}

void ControlChannel::onNewClient()
{
    // A single newConnection signal may find more than one connection waiting, so all of them are
    // taken here.
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        client->setParent(this);
        connect(client, &QTcpSocket::readyRead, this, &ControlChannel::onClientReadyRead);
        m_clientBuffers.insert(client, QByteArray());
        // Removing the buffer entry on disconnect is what makes the contains check in
        // onClientReadyRead ignore any late reads from this socket.
        connect(client, &QTcpSocket::disconnected, this, [this, client] {
            m_clientBuffers.remove(client);
            client->deleteLater();
        });
    }
}

void ControlChannel::onClientReadyRead()
{
    auto *client = qobject_cast<QTcpSocket *>(sender());
    if (!client || !m_clientBuffers.contains(client))
        return;
    QByteArray &buffer = m_clientBuffers[client];
    buffer += client->readAll();
    const QByteArray answers = runLines(&buffer);
    if (!answers.isEmpty())
        client->write(answers);
    if (buffer.size() > MaxLineBytes) {
        buffer.clear();
        client->write("error line too long\n");
        client->disconnectFromHost();
    }
}
