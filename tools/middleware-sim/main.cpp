// middleware-sim: a stand-in for the device's Middleware service, speaking the
// panel's packet protocol on 127.0.0.1 for development, demos and tests.

#include "controlchannel.h"
#include "controlinterpreter.h"
#include "devicesimulation.h"
#include "faultplan.h"
#include "fixtureloader.h"
#include "requestlog.h"
#include "simserver.h"
#include "trafficcapture.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// Accepts 0, which the option text describes as any free port; non-numbers and values above 65535
// are rejected before the cast to quint16 could wrap them.
bool portOption(const QCommandLineParser &parser, const QCommandLineOption &option, quint16 *port)
{
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < 0 || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}

// Zero is allowed; negative or non-numeric values fail. *ms is written even on failure, but main
// exits then.
bool msOption(const QCommandLineParser &parser, const QCommandLineOption &option, int *ms)
{
    bool ok = false;
    *ms = parser.value(option).toInt(&ok);
    return ok && *ms >= 0;
}

// Returns 2 so that main can return it directly as the exit status of a start-up failure.
int fail(const QString &message)
{
    std::fprintf(stderr, "middleware-sim: %s\n", qUtf8Printable(message));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("middleware-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated Middleware: serves the panel's topics from a chassis fixture on 127.0.0.1.\n"
                       "The first line on standard output is \"listening 127.0.0.1:PORT control PORT\".\n"
                       "Control commands (one per line, on standard input or the control port):\n\n")
        + ControlInterpreter::helpText());
    parser.addHelpOption();
    const QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Middleware port (0: any free port)."),
                                     QStringLiteral("N"), QStringLiteral("8200"));
    const QCommandLineOption controlOpt(QStringLiteral("control-port"),
                                        QStringLiteral("Control port (0: any free port)."), QStringLiteral("N"),
                                        QStringLiteral("8201"));
    const QCommandLineOption chassisOpt(
        QStringLiteral("chassis"),
        QStringLiteral("Built-in chassis fixture: %1 (default %2 unless --fixture is given).")
            .arg(FixtureLoader::chassisNames().join(QLatin1Char('|')), FixtureLoader::defaultChassis()),
        QStringLiteral("NAME"));
    const QCommandLineOption fixtureOpt(QStringLiteral("fixture"),
                                        QStringLiteral("Fixture file laid over the chassis (or over the common settings)."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption bootOpt(QStringLiteral("boot-ms"), QStringLiteral("Start-up time: rate 0 to 100."),
                                     QStringLiteral("MS"), QStringLiteral("3000"));
    const QCommandLineOption upgradeOpt(QStringLiteral("upgrade-ms"),
                                        QStringLiteral("Upgrade time: totalRate 0 to 100."), QStringLiteral("MS"),
                                        QStringLiteral("10000"));
    const QCommandLineOption transferOpt(QStringLiteral("transfer-ms"),
                                         QStringLiteral("Time a settings import or export takes."),
                                         QStringLiteral("MS"), QStringLiteral("1000"));
    const QCommandLineOption logOpt(QStringLiteral("log"), QStringLiteral("Request log file (default: standard error)."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption pcapOpt(QStringLiteral("pcap"),
                                     QStringLiteral("Also record the panel's connections as a capture file (TCP on loopback)."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption noStdinOpt(QStringLiteral("no-stdin"),
                                        QStringLiteral("Do not read control commands from standard input."));
    parser.addOptions({portOpt, controlOpt, chassisOpt, fixtureOpt, bootOpt, upgradeOpt, transferOpt, logOpt,
                       pcapOpt, noStdinOpt});
    // process() handles --help itself and ends the program on unknown options before any parsing
    // below.
    parser.process(app);

    quint16 port = 0;
    quint16 controlPort = 0;
    if (!portOption(parser, portOpt, &port) || !portOption(parser, controlOpt, &controlPort))
        return fail(QStringLiteral("ports must be numbers from 0 to 65535"));
    DeviceSimulation::Timing timing;
    if (!msOption(parser, bootOpt, &timing.bootMs) || !msOption(parser, upgradeOpt, &timing.upgradeMs)
        || !msOption(parser, transferOpt, &timing.transferMs))
        return fail(QStringLiteral("times must be numbers of milliseconds"));

    const QString fixtureFile = parser.value(fixtureOpt);
    QString chassis = parser.value(chassisOpt);
    // The default chassis applies only when neither option is given; a fixture file alone is laid
    // over the common settings with no chassis.
    if (chassis.isEmpty() && fixtureFile.isEmpty())
        chassis = FixtureLoader::defaultChassis();

    QString error;
    TopicStore::Topics fixture;
    if (!FixtureLoader::load(chassis, fixtureFile, &fixture, &error))
        return fail(error);

    RequestLog log;
    if (!log.open(parser.value(logOpt), &error))
        return fail(error);

    // The server, interpreter and control channel are given pointers to these locals, which all
    // live until main returns after the event loop.
    DeviceSimulation device(fixture, timing);
    FaultPlan faults;
    SimServer server(&device, &faults, &log);
    TrafficCapture capture;
    // The capture is attached only after it opens, so a failed open ends the program before any
    // connection is served.
    if (parser.isSet(pcapOpt)) {
        if (!capture.open(parser.value(pcapOpt), &error))
            return fail(error);
        server.setTrafficCapture(&capture);
    }
    // A listen failure on either port exits before the listening line is printed, so that line
    // appears only once both ports are open.
    if (!server.listen(port, &error))
        return fail(error);
    ControlInterpreter interpreter(&device, &server, &faults, &log);
    ControlChannel control(&interpreter);
    if (!control.listen(controlPort, &error))
        return fail(error);
    // Without --no-stdin, commands come from standard input as well as from the control port.
    if (!parser.isSet(noStdinOpt))
        control.watchStandardInput();

    // Prints the ports actually bound, so with port 0 a client learns the ones chosen. It is
    // flushed at once so that a process reading the pipe sees it before the event loop starts.
    std::printf("listening 127.0.0.1:%u control %u\n", unsigned(server.port()), unsigned(control.port()));
    std::fflush(stdout);
    // The chassis shows as (none) when only a fixture file is loaded; the fixture part is left out
    // when no file is given.
    log.write(QStringLiteral("START chassis %1%2 boot %3 ms upgrade %4 ms")
                  .arg(chassis.isEmpty() ? QStringLiteral("(none)") : chassis,
                       fixtureFile.isEmpty() ? QString() : QStringLiteral(" fixture ") + fixtureFile)
                  .arg(timing.bootMs)
                  .arg(timing.upgradeMs));
    // From here on everything runs from the event loop, driven by the server, control channel and
    // timers.
    return app.exec();
}
