/*
 * Runs the simulated Middleware as a child on ports it chooses, learns them from its "listening"
 * line on standard output, and sends each control command over a fresh loopback TCP connection.
 * start() must succeed before endpoint() or command() mean anything; until then the control port
 * is 0. The destructor stops the child.
 */
#include "simulatorprocess.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace {
constexpr int kStartTimeoutMs = 10000;
constexpr int kAnswerTimeoutMs = 5000;
} // namespace

SimulatorProcess::SimulatorProcess() = default;

SimulatorProcess::~SimulatorProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        // terminate() asks the child to exit; kill() follows only after three seconds, and the
        // last wait lets QProcess collect the exit.
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
}

bool SimulatorProcess::start(const QString &executable, const QString &chassis, int bootMs, QString *error)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // The request log is of no use here and would fill the pipe.
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // Port 0 for both ports lets the simulator choose; the chosen ports come back on standard
    // output.
    m_process.start(executable, {QStringLiteral("--chassis"), chassis, QStringLiteral("--port"), QStringLiteral("0"),
                                 QStringLiteral("--control-port"), QStringLiteral("0"), QStringLiteral("--no-stdin"),
                                 QStringLiteral("--boot-ms"), QString::number(bootMs)});
    if (!m_process.waitForStarted(kStartTimeoutMs)) {
        *error = QStringLiteral("cannot start %1: %2").arg(executable, m_process.errorString());
        return false;
    }
    static const QRegularExpression listening(
        QStringLiteral("^listening (127\\.0\\.0\\.1:[0-9]+) control ([0-9]+)"));
    while (m_process.waitForReadyRead(kStartTimeoutMs) || m_process.canReadLine()) {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            const QRegularExpressionMatch match = listening.match(line);
            if (match.hasMatch()) {
                m_endpoint = match.captured(1);
                m_controlPort = match.captured(2).toUShort();
                return true;
            }
        }
    }
    *error = QStringLiteral("the simulated Middleware named no ports (chassis \"%1\")").arg(chassis);
    return false;
}

QString SimulatorProcess::endpoint() const
{
    return m_endpoint;
}

QString SimulatorProcess::command(const QString &line) const
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), m_controlPort);
    if (!socket.waitForConnected(kAnswerTimeoutMs))
        return QString();
    socket.write(line.toUtf8() + '\n');
    QString answer;
    // Lines before the one starting with "ok" or "error" are kept as part of the answer; five
    // seconds of silence gives an empty string.
    while (socket.waitForReadyRead(kAnswerTimeoutMs) || socket.canReadLine()) {
        while (socket.canReadLine()) {
            const QString reply = QString::fromUtf8(socket.readLine());
            answer += reply;
            if (reply.startsWith(QLatin1String("ok")) || reply.startsWith(QLatin1String("error")))
                return answer.trimmed();
        }
    }
    return QString();
}
