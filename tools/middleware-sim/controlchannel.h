#ifndef CONTROLCHANNEL_H
#define CONTROLCHANNEL_H

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>

class ControlInterpreter;
class QSocketNotifier;
class QTcpSocket;

// Carries control commands, one per line, from standard input (answers on
// standard output) and from clients of a loopback TCP port (answers on the
// same connection) to the interpreter.
class ControlChannel : public QObject
{
    Q_OBJECT
public:
    explicit ControlChannel(ControlInterpreter *interpreter, QObject *parent = nullptr);

    // Port 0 picks a free port; port() tells which.
    bool listen(quint16 port, QString *error);
    quint16 port() const { return m_server.serverPort(); }
    // Reads commands from standard input until it ends.
    void watchStandardInput();

private slots:
    void onNewClient();
    void onClientReadyRead();
    void onStandardInput();

private:
    // Runs every complete line of *buffer and returns the answers.
    QByteArray runLines(QByteArray *buffer);

    ControlInterpreter *m_interpreter;
    QTcpServer m_server;
    QSocketNotifier *m_stdin = nullptr;
    QByteArray m_stdinBuffer;
    QHash<QTcpSocket *, QByteArray> m_clientBuffers;
};

#endif
