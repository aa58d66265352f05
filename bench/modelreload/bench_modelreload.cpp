// One reload round of every Middleware-backed model through the registry (worker
// thread, one exchange per model, comparison with the store copy) against the
// same packets exchanged raw over a loopback socket with the same simulated
// Middleware. Then the CPU the registry and its models use while idle-polling
// at their own periods.

#include "basemodel.h"
#include "devicecommodel.h"
#include "devicefirwareversionmodel.h"
#include "devicegeneralmodel.h"
#include "deviceinitstatusmodel.h"
#include "modelmanager.h"
#include "protocolv4manager.h"
#include "protocolv4pkg.h"
#include "simulatedmiddleware.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int Rounds = 300;

// The model catalogue's store parameters, for standing in for models that are
// not part of this build, so that a round has the size and the packets of the
// panel's.
struct CatalogueEntry {
    const char *name;
    int fromWhere;
    int commandWord;
    unsigned char screenOrSlot;  // Arg2[1]
    int periodMs;
    bool early;
    const char *fileName;
};

const CatalogueEntry Catalogue[] = {
    {"DeviceGuideData", 0, 0, 0, 3000, false, "DeviceGuideData.json"},
    {"DeviceInitStatusModel", 1, 0x0118, 0, 3000, true, nullptr},
    {"DeviceUDiskModel", 0, 0, 0, 3000, false, "DeviceUDisk.json"},
    {"DeviceUpgrade", 0, 0, 0, 3000, false, "DeviceUpgrade.json"},
    {"DeviceUpgradeSta", 1, 0x010E, 0, 1000, false, nullptr},
    {"LanguageModel", 1, 0x0115, 0, 3000, true, nullptr},
    {"DeviceGeneralModel", 0, 0, 0, 3000, false, "DeviceGeneral.json"},
    {"DeviceComModel", 1, 0x0108, 0, 3000, false, nullptr},
    {"DeviceRestoreFactoryModel", 0, 0, 0, 0, false, "DeviceRestoreFactory.json"},
    {"DeviceFirwareVersionModel", 1, 0x010C, 0, 10000, false, nullptr},
    {"DeviceDetailModel", 1, 0x0100, 0, 3000, false, nullptr},
    {"ConfigModel", 0, 0, 0, 3000, false, "Config.json"},
    {"deviceSlotModel", 1, 0x0102, 0, 3000, false, nullptr},
    {"DeviceIpModel", 1, 0x0107, 0, 3000, false, nullptr},
    {"ScreenDetailModel", 1, 0x0401, 0, 3000, false, nullptr},
    {"ScreenListModel", 1, 0x0400, 0, 3000, false, nullptr},
    {"PresetListModel", 1, 0x0600, 0, 3000, false, nullptr},
    {"ScreenOsdModel", 1, 0x040C, 0, 3000, false, nullptr},
    {"Screen3DModel", 1, 0x0415, 0, 3000, false, nullptr},
    {"CmdListModel", 1, 0x013D, 0, 3000, false, nullptr},
    {"CmdPlayModel", 1, 0x0142, 0, 3000, false, nullptr},
    {"ScreenBrightnessModel", 1, 0x0410, 0, 3000, false, nullptr},
    {"LcdConfigModel", 1, 0x0143, 0, 3000, false, nullptr},
};

class StandInModel : public BaseModel
{
public:
    explicit StandInModel(const CatalogueEntry &entry)
    {
        _className = QString::fromLatin1(entry.name);
        fromWhere = entry.fromWhere;
        Arg1 = entry.commandWord;
        Arg2[1] = entry.screenOrSlot;
        canWork = entry.early;
        setMonitorInterval(entry.periodMs);
        if (entry.fileName) {
            _fileName = QString::fromLatin1(entry.fileName);
            QFile file(_fileName);
            if (!QFile::exists(_fileName) && file.open(QIODevice::WriteOnly))
                file.write("{\n    \"standIn\": true\n}\n");
        }
    }
};

// Registers a stand-in for every catalogue model this build does not register.
int registerStandIns()
{
    ModelManager *manager = ModelManager::getInstance();
    const QStringList registered = manager->modelNames();
    int count = 0;
    for (const CatalogueEntry &entry : Catalogue) {
        if (registered.contains(QLatin1String(entry.name)))
            continue;
        manager->registerModelClass(QString::fromLatin1(entry.name), new StandInModel(entry));
        ++count;
    }
    return count;
}
// The idle measurement's length; a first argument overrides it (0 skips it).
constexpr int DefaultIdleSeconds = 30;

QList<BaseModel *> registeredModels()
{
    ModelManager *manager = ModelManager::getInstance();
    QList<BaseModel *> models;
    for (const QString &name : manager->modelNames())
        models.append(qobject_cast<BaseModel *>(manager->getModel(name)));
    return models;
}

void drainWorker()
{
    QMetaObject::invokeMethod(ProtocolV4Manager::getInstance(), [] {}, Qt::BlockingQueuedConnection);
}

// One tick of every Middleware-backed model, as their reload timers give it.
qint64 panelRound(const QList<BaseModel *> &models)
{
    QElapsedTimer clock;
    clock.start();
    for (BaseModel *model : models)
        emit model->requestLoad();
    drainWorker();
    return clock.nsecsElapsed();
}

bool readReply(QTcpSocket &socket, QByteArray &buffer)
{
    buffer.clear();
    qint64 needed = ProtocolV4Pkg::MinimumSize;
    while (buffer.size() < needed) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(3000))
            return false;
        buffer.append(socket.readAll());
        ProtocolV4Pkg::Header header;
        if (ProtocolV4Pkg::readHeader(buffer, &header))
            needed = header.packetSize();
    }
    return true;
}

// The same exchanges on a plain socket; with decode, each reply's JSON body is
// also parsed, as any client that uses the data must.
qint64 rawRound(QTcpSocket &socket, const QList<QByteArray> &packets, bool decode)
{
    QByteArray reply;
    ProtocolV4Pkg decoded;
    QElapsedTimer clock;
    clock.start();
    for (const QByteArray &packet : packets) {
        socket.write(packet);
        socket.flush();
        if (!readReply(socket, reply))
            return -1;
        if (decode)
            decoded.load(reply);
    }
    return clock.nsecsElapsed();
}

template<typename T>
T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double cpuSeconds()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int fail(const char *message)
{
    std::fprintf(stderr, "bench_modelreload: %s\n", message);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!SimulatedMiddleware::isAvailable())
        return fail("middleware-sim is not part of this build");
    // Linked from a static archive: pull in the default files and these models.
    Q_INIT_RESOURCE(panel_resources);
    DeviceGeneralModel::getInstance();
    DeviceComModel::getInstance();
    DeviceFirwareVersionModel::getInstance();
    DeviceInitStatusModel::getInstance();

    QTemporaryDir workDir;
    QDir::setCurrent(workDir.path());
    SimulatedMiddleware sim;
    if (!sim.start())
        return fail(qPrintable(sim.errorString()));
    qputenv("PANEL_MIDDLEWARE", sim.endpoint());

    ModelManager *manager = ModelManager::getInstance();
    const int standIns = registerStandIns();
    const QList<BaseModel *> models = registeredModels();
    QList<BaseModel *> middlewareModels;
    for (BaseModel *model : models) {
        model->stopLoadDate();
        if (model->isFromMiddleWare())
            middlewareModels.append(model);
    }
    manager->init();
    if (!QTest::qWaitFor([manager] { return manager->initStated(); }, 10000))
        return fail("the registry did not finish its first Middleware pass");
    DeviceInitStatusModel::getInstance()->initComplete();

    // A first round fills the models and shows which packets a round exchanges.
    sim.clearRequestLog();
    panelRound(middlewareModels);
    QCoreApplication::processEvents();
    QList<QByteArray> packets;
    for (const SimulatedMiddleware::Request &request : sim.requests()) {
        ProtocolV4Pkg packet;
        packet.Code = 0;
        packet.CorvoCode = 1;
        packet.Arg1 = (request.baseCode << 8) + request.funcCode;
        for (int i = 0; i < 4; ++i)
            packet.Arg2[i] = static_cast<unsigned char>(request.args.value(i));
        packets.append(packet.getBuff());
    }
    if (packets.size() != middlewareModels.size())
        return fail("a reload round did not read every Middleware-backed model once");

    QTcpSocket raw;
    raw.connectToHost(QStringLiteral("127.0.0.1"), sim.port());
    if (!raw.waitForConnected(3000))
        return fail("cannot open the raw loopback connection");

    QList<qint64> panelTimes;
    QList<qint64> rawTimes;
    QList<qint64> decodedTimes;
    for (int round = 0; round < Rounds; ++round) {
        panelTimes.append(panelRound(middlewareModels));
        const qint64 rawTime = rawRound(raw, packets, false);
        const qint64 decodedTime = rawRound(raw, packets, true);
        if (rawTime < 0 || decodedTime < 0)
            return fail("the simulator did not answer a raw request");
        rawTimes.append(rawTime);
        decodedTimes.append(decodedTime);
        // Keep the simulator's request log pipe from filling up.
        sim.clearRequestLog();
        QCoreApplication::processEvents();
    }
    // Rounds of the three kinds run back to back, so each round's ratio compares
    // like with like even when the machine's load changes during the run.
    QList<double> rawRatios;
    QList<double> decodedRatios;
    for (int round = 0; round < Rounds; ++round) {
        rawRatios.append(double(panelTimes[round]) / double(rawTimes[round]));
        decodedRatios.append(double(panelTimes[round]) / double(decodedTimes[round]));
    }
    std::printf("models: %d (%d of them stand-ins for catalogue models not in this build), Middleware-backed: %d\n",
                int(models.size()), standIns, int(middlewareModels.size()));
    std::printf("reload round, median of %d: registry %.1f us, raw loopback %.1f us, raw with JSON decoding %.1f us\n",
                Rounds, median(panelTimes) / 1000.0, median(rawTimes) / 1000.0, median(decodedTimes) / 1000.0);
    std::printf("registry / raw loopback: %.2fx (goal <= 1.20x)\n", median(rawRatios));
    std::printf("registry / raw loopback with JSON decoding: %.2fx\n", median(decodedRatios));
    raw.abort();

    const int idleSeconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : DefaultIdleSeconds;
    if (idleSeconds <= 0)
        return 0;
    // Idle polling: every model at its own period, the event loop otherwise idle.
    for (BaseModel *model : models)
        model->startLoadData();
    QCoreApplication::processEvents();
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = cpuSeconds();
    QEventLoop idle;
    QTimer::singleShot(idleSeconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const double cpuUsed = cpuSeconds() - cpuStart;
    const double wallSeconds = wall.elapsed() / 1000.0;
    std::printf("idle polling over %.0f s: %.3f s CPU, %.2f %% of one core (registry and models, no UI)\n",
                wallSeconds, cpuUsed, 100.0 * cpuUsed / wallSeconds);
    return 0;
}
