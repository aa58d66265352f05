/*
 * Simulates the device side of the panel protocol on top of a TopicStore of JSON objects keyed by
 * base/func codes and an optional screen or slot index. handle maps a request to its topic key.
 * Writes go through validation and per-command handlers that merge or replace store objects, and
 * reads go through a path that synthesizes some topics. A status forced from the control channel
 * may then override the reply status. A boot-rate timer and an upgrade run hold the time-dependent
 * state, while flags set through the control interpreter (limited status, disk full, conflicting
 * addresses) change how later requests are answered. Settings archives are exported from and
 * imported into the same store, leaving chassis topics out.
 */
#include "devicesimulation.h"

#include "settingsarchive.h"
#include "upgraderequestcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSaveFile>

namespace {

// Packs a base and a function code into one command word: command(1, 67) is 0x0143 (323) and
// command(4, 16) is 0x0410 (1040). Being constexpr lets it serve as a switch case label.
constexpr int command(int baseCode, int funcCode)
{
    return (baseCode << 8) | funcCode;
}

// A settings archive is small; anything beyond this is not one of ours.
constexpr qint64 MaxArchiveBytes = 16 * 1024 * 1024;

const QString ArchiveTopicsKey = QStringLiteral("topics");

// Failure replies default to SimStatus::Rejected; callers pass a more specific status such as
// UnknownTopic or IoError.
SimReply rejected(const QString &note, int status = SimStatus::Rejected)
{
    SimReply reply;
    reply.status = status;
    reply.note = note;
    return reply;
}

// A success reply keeps SimReply's default status and carries only an optional note.
SimReply done(const QString &note = QString())
{
    SimReply reply;
    reply.note = note;
    return reply;
}

// Topics that describe the chassis rather than its settings: never written by
// the panel, never part of a settings archive.
bool isChassisTopic(const TopicKey &key)
{
    // sameCommand matches these command words at any index, so every slot document 1/2:N is
    // excluded as well.
    return key.sameCommand(1, 0) || key.sameCommand(1, 12) || key.sameCommand(1, 2);
}

bool isReadOnly(int commandWord)
{
    // The generic write path refuses writes to these command words; commands handled explicitly in
    // write never reach this check.
    switch (commandWord) {
    case command(1, 0):
    case command(1, 2):
    case command(1, 12):
    case command(1, 14):
    case command(1, 24):
    case command(1, 61):
    case command(4, 0):
    case command(6, 0):
        return true;
    default:
        return false;
    }
}

bool byteValue(const QJsonValue &value)
{
    // The value must be integral and within 0..255: 192 passes, while 256, -1, a string or a
    // fractional 3.5 fail.
    return value.isDouble() && value.toDouble() >= 0 && value.toDouble() <= 255
           && value.toDouble() == double(value.toInt());
}

// "a.b.c.d" from {"ip0": a, ... "ip3": d}; empty when a byte is missing or out of range.
QString dottedAddress(const QJsonObject &address, const QString &prefix)
{
    QStringList bytes;
    for (int i = 0; i < 4; ++i) {
        const QJsonValue value = address.value(prefix + QString::number(i));
        if (!byteValue(value))
            return QString();
        bytes.append(QString::number(value.toInt()));
    }
    return bytes.join(QLatin1Char('.'));
}

// A path the panel asks the device to write or read: absolute, without ".."
// steps, in a directory that exists.
bool transferPathProblem(const QString &path, QString *problem)
{
    // Returns true when there is a problem and sets *problem to describe it.
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        *problem = QStringLiteral("\"%1\" is not an absolute path").arg(path);
        return true;
    }
    // Splitting on '/' catches a ".." component such as /tmp/../x, but not a name that merely
    // contains dots, such as /tmp/a..b.
    if (path.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        *problem = QStringLiteral("\"%1\" contains a '..' step").arg(path);
        return true;
    }
    // The file itself need not exist, only its parent directory, so an export can create a new
    // file.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        *problem = QStringLiteral("no directory for \"%1\"").arg(path);
        return true;
    }
    return false;
}

} // namespace

DeviceSimulation::DeviceSimulation(const TopicStore::Topics &fixture, const Timing &timing)
    : m_store(fixture), m_timing(timing), m_boot(timing.bootMs), m_upgrade(timing.upgradeMs)
{
}

bool DeviceSimulation::isPerScreen(int baseCode, int funcCode)
{
    // These command words keep one object per screen, addressed as base/func:screen.
    switch (command(baseCode, funcCode)) {
    case command(4, 1):
    case command(4, 12):
    case command(4, 16):
    case command(4, 21):
    case command(6, 0):
        return true;
    default:
        return false;
    }
}

TopicKey DeviceSimulation::topicOf(const WireRequest &request) const
{
    const int base = request.baseCode();
    const int func = request.funcCode();
    // Slot documents 1/2 are kept per slot, and a read names the slot in argument byte 1.
    if (request.is(1, 2) && !request.isWrite())
        return TopicKey(base, func, request.args[1]);
    if (!isPerScreen(base, func))
        return TopicKey(base, func);
    // Per-screen reads name the screen in argument byte 1.
    if (!request.isWrite())
        return TopicKey(base, func, request.args[1]);
    // Per-screen writes name the screen in argument byte 2 (setscreenData), in
    // byte 1 (a model flushing its object) or only in the body (the brightness
    // write that goes out with argument bytes 0, 0, 0, 0).
    if (request.args[2] != 0)
        return TopicKey(base, func, request.args[2]);
    if (request.args[1] != 0)
        return TopicKey(base, func, request.args[1]);
    // Only the low byte of screenId is used, matching the byte-sized indexes of the other two
    // forms; a body without screenId gives screen 0.
    return TopicKey(base, func, request.json.value(QStringLiteral("screenId")).toInt() & 0xFF);
}

SimReply DeviceSimulation::handle(const WireRequest &request)
{
    const TopicKey key = topicOf(request);
    // The forced status is applied after the write has run, so a write still changes the store
    // even when its reply status is then forced.
    SimReply reply = request.isWrite() ? write(request, key) : read(key);
    applyForcedStatus(key, &reply);
    return reply;
}

QJsonObject DeviceSimulation::currentObject(const TopicKey &key)
{
    // Uses the full read path, including synthesized topics and the limited 1/0 trimming, and
    // keeps only the body, dropping the status and note.
    return read(key).body;
}

void DeviceSimulation::reboot()
{
    // Restarting the boot timer sends the start-up rate back to its beginning, and any upgrade run
    // is reset.
    m_boot.restart();
    m_upgrade.reset();
}

bool DeviceSimulation::startRemoteUpgrade(QString *error)
{
    if (m_upgrade.isRunning()) {
        *error = QStringLiteral("an upgrade is running");
        return false;
    }
    // The controller model comes from modelId in 1/0, and the plan from the firmware document
    // 1/12.
    const int controller = m_store.value(TopicKey(1, 0)).value(QStringLiteral("modelId")).toInt();
    m_upgrade.start(UpgradeRun::planFromFirmware(m_store.value(TopicKey(1, 12)), controller), true);
    return true;
}

void DeviceSimulation::forceStatus(const TopicKey &key, int status, int count)
{
    // Every negative count is stored as -1, which means the status stays until it is cleared.
    m_forced.insert(key, ForcedStatus{status, count < 0 ? -1 : count});
}

void DeviceSimulation::clearForcedStatus(const TopicKey &key)
{
    m_forced.remove(key);
}

void DeviceSimulation::applyForcedStatus(const TopicKey &key, SimReply *reply)
{
    for (auto it = m_forced.begin(); it != m_forced.end(); ++it) {
        // An entry matches the request's base/func. An entry with an index matches only that
        // index, while one with a negative index covers every index of the command.
        if (!it.key().sameCommand(key.baseCode, key.funcCode) || (it.key().index >= 0 && it.key().index != key.index))
            continue;
        reply->status = it->status;
        reply->note = QStringLiteral("status forced by the control channel");
        // A positive remaining count is decremented, and the entry is erased when it reaches zero;
        // a -1 entry is never decremented. The loop stops at the first matching entry.
        if (it->remaining > 0 && --it->remaining == 0)
            m_forced.erase(it);
        return;
    }
}

SimReply DeviceSimulation::read(const TopicKey &key)
{
    SimReply reply;
    switch (key.commandWord()) {
    // Boot progress is built on every read from the boot timer instead of being stored.
    case command(1, 24):
        reply.body = QJsonObject{{QStringLiteral("deviceId"), 0}, {QStringLiteral("rate"), m_boot.rate()}};
        return reply;
    case command(1, 14):
        // The upgrade run supplies both the document and the reply status.
        reply.body = m_upgrade.document();
        reply.status = m_upgrade.replyStatus();
        return reply;
    case command(1, 2):
        return slotDocument(key.index);
    case command(1, 0):
        // Limited mode answers from the stored object with modelId, deviceType and slotList
        // removed, using the LimitedStatus code.
        if (m_limited) {
            reply.body = m_store.value(key);
            reply.body.remove(QStringLiteral("modelId"));
            reply.body.remove(QStringLiteral("deviceType"));
            reply.body.remove(QStringLiteral("slotList"));
            reply.status = SimStatus::LimitedStatus;
            reply.note = QStringLiteral("limited status document");
            return reply;
        }
        break;
    default:
        break;
    }
    // Command words the store does not hold answer UnknownTopic, while a known topic holding an
    // empty object answers EmptyTopic.
    if (!m_store.hasCommand(key.baseCode, key.funcCode))
        return rejected(QStringLiteral("unknown topic %1").arg(key.toString()), SimStatus::UnknownTopic);
    reply.body = m_store.value(key);
    if (reply.body.isEmpty()) {
        reply.status = SimStatus::EmptyTopic;
        reply.note = QStringLiteral("empty topic");
    }
    return reply;
}

SimReply DeviceSimulation::slotDocument(int slot) const
{
    const TopicKey key(1, 2, slot);
    SimReply reply;
    // A stored slot document wins. Otherwise one is built from the card at that position of
    // slotList in 1/0, so slot 2 takes slotList[2]'s modelId and cardType.
    if (m_store.contains(key)) {
        reply.body = m_store.value(key);
    } else {
        const QJsonArray slotList = m_store.value(TopicKey(1, 0)).value(QStringLiteral("slotList")).toArray();
        if (slot >= 0 && slot < slotList.size()) {
            const QJsonObject card = slotList.at(slot).toObject();
            reply.body = QJsonObject{{QStringLiteral("deviceId"), 0},
                                     {QStringLiteral("slotId"), slot},
                                     {QStringLiteral("modelId"), card.value(QStringLiteral("modelId")).toInt()},
                                     {QStringLiteral("cardType"), card.value(QStringLiteral("cardType")).toInt()}};
        }
    }
    // Negative or out-of-range slots with no stored document end up here.
    if (reply.body.isEmpty()) {
        reply.status = SimStatus::EmptyTopic;
        reply.note = QStringLiteral("no slot %1").arg(slot);
    }
    return reply;
}

SimReply DeviceSimulation::write(const WireRequest &request, const TopicKey &key)
{
    // A malformed body is refused before any handler runs, so no handler has to check for it.
    if (request.bodyMalformed)
        return rejected(QStringLiteral("body is not a JSON array holding one object"));
    const QJsonObject &body = request.json;
    switch (request.commandWord) {
    case command(1, 10):
        return shutDown(request);
    case command(1, 11):
        return factoryReset(body);
    case command(1, 13):
        return upgradeRequest(body);
    case command(1, 49):
        return settingsTransfer(body);
    case command(1, 7):
        return networkSettings(body);
    case command(1, 35):
        return allScreensBrightness(body);
    case command(1, 66):
        return commandPlay(body);
    case command(6, 5):
        return presetPlay(request);
    case command(4, 16):
        return screenBrightness(key, body);
    case command(4, 12):
        return screenOsd(key, body);
    case command(4, 21):
        return screen3D(key, body);
    // Language writes are checked only for lang being a string, then fall through to the generic
    // merge below.
    case command(1, 21):
        if (body.contains(QStringLiteral("lang")) && !body.value(QStringLiteral("lang")).isString())
            return rejected(QStringLiteral("\"lang\" is not a string"));
        break;
    default:
        break;
    }
    // Only commands without their own handler above reach these checks.
    if (isReadOnly(request.commandWord))
        return rejected(QStringLiteral("topic %1 is read-only").arg(key.family().toString()));
    if (!m_store.hasCommand(key.baseCode, key.funcCode))
        return rejected(QStringLiteral("unknown topic %1").arg(key.toString()), SimStatus::UnknownTopic);
    // Indexed writes may change an existing screen or slot object but never create a new one.
    if (key.index >= 0 && !m_store.contains(key))
        return rejected(QStringLiteral("no screen %1").arg(key.index));
    // Merging rather than replacing means fields absent from the body keep their stored values.
    m_store.merge(key, body);
    return done();
}

SimReply DeviceSimulation::shutDown(const WireRequest &request)
{
    const QJsonValue type = request.json.value(QStringLiteral("type"));
    // The shutdown kind comes from a numeric "type" in the body, otherwise from argument byte 1: 0
    // restarts, 1 shuts down.
    const int kind = type.isDouble() ? type.toInt() : request.args[1];
    if (kind != 0 && kind != 1)
        return rejected(QStringLiteral("unknown shutdown type %1").arg(kind));
    // Both kinds reboot the simulated state; reply.after records which of the two was asked for.
    reboot();
    SimReply reply = done(kind == 0 ? QStringLiteral("restarting") : QStringLiteral("shutting down"));
    reply.after = kind == 0 ? SimReply::After::Restart : SimReply::After::ShutDown;
    return reply;
}

SimReply DeviceSimulation::factoryReset(const QJsonObject &body)
{
    // A missing or non-numeric type becomes -1 and is refused; the accepted types are 0, 1 and 3.
    const int type = body.value(QStringLiteral("type")).toInt(-1);
    if (type != 0 && type != 1 && type != 3)
        return rejected(QStringLiteral("unknown factory reset type %1").arg(type));
    // Type 1 keeps the user data: communication settings and language.
    QList<TopicKey> keep;
    if (type == 1)
        keep = {TopicKey(1, 7), TopicKey(1, 8), TopicKey(1, 21)};
    // Types 0 and 3 pass an empty keep list to restore.
    m_store.restore(keep);
    return done(QStringLiteral("factory reset type %1").arg(type));
}

SimReply DeviceSimulation::upgradeRequest(const QJsonObject &body)
{
    if (m_upgrade.isRunning())
        return rejected(QStringLiteral("an upgrade is running"));
    // Each problem found by checking the request against the firmware document 1/12 and the status
    // document 1/0 is listed, joined by "; " in a single rejection.
    const QStringList problems =
        UpgradeRequestCheck::problems(body, m_store.value(TopicKey(1, 12)), m_store.value(TopicKey(1, 0)));
    if (!problems.isEmpty())
        return rejected(QStringLiteral("upgrade request rejected: %1").arg(problems.join(QStringLiteral("; "))));
    m_upgrade.start(UpgradeRun::planFromRequest(body), false);
    return done(QStringLiteral("upgrade started"));
}

SimReply DeviceSimulation::settingsTransfer(const QJsonObject &body)
{
    const QJsonValue path = body.value(QStringLiteral("filePath"));
    if (!path.isString())
        return rejected(QStringLiteral("\"filePath\" is not a string"));
    SimReply reply;
    // Type 0 imports and type 1 exports; a missing type reads as -1 and is refused without delay.
    switch (body.value(QStringLiteral("type")).toInt(-1)) {
    case 0:
        reply = importSettings(path.toString());
        break;
    case 1:
        reply = exportSettings(path.toString());
        break;
    default:
        return rejected(QStringLiteral("unknown transfer type"));
    }
    // Import and export replies alike, failed or not, carry the transfer delay.
    reply.delayMs = m_timing.transferMs;
    return reply;
}

SimReply DeviceSimulation::exportSettings(const QString &path)
{
    // The disk-full flag takes precedence over every path check and answers DiskFull.
    if (m_diskFull)
        return rejected(QStringLiteral("export: the disk is full"), SimStatus::DiskFull);
    QString problem;
    if (transferPathProblem(path, &problem))
        return rejected(QStringLiteral("export: %1").arg(problem));
    if (!path.endsWith(QLatin1String(".zip")))
        return rejected(QStringLiteral("export: \"%1\" is not a .zip file name").arg(path));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves any existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SettingsArchive::build(settingsSnapshot())) < 0
        || !file.commit())
        return rejected(QStringLiteral("export: cannot write %1: %2").arg(path, file.errorString()), SimStatus::IoError);
    return done(QStringLiteral("exported to %1").arg(path));
}

SimReply DeviceSimulation::importSettings(const QString &path)
{
    QString problem;
    if (transferPathProblem(path, &problem))
        return rejected(QStringLiteral("import: %1").arg(problem));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rejected(QStringLiteral("import: cannot read %1: %2").arg(path, file.errorString()), SimStatus::IoError);
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > MaxArchiveBytes)
        return rejected(QStringLiteral("import: %1 is too large for a settings archive").arg(path));
    QJsonObject settings;
    switch (SettingsArchive::parse(file.readAll(), &settings)) {
    case SettingsArchive::ReadResult::NotZip:
        return rejected(QStringLiteral("import: %1 is not a ZIP archive").arg(path));
    // A ZIP without simulator settings is answered as a success but changes nothing.
    case SettingsArchive::ReadResult::ForeignZip:
        return done(QStringLiteral("imported %1 (no simulator settings inside; state unchanged)").arg(path));
    case SettingsArchive::ReadResult::Settings:
        break;
    }
    const QJsonObject topics = settings.value(ArchiveTopicsKey).toObject();
    int restored = 0;
    for (auto it = topics.constBegin(); it != topics.constEnd(); ++it) {
        TopicKey key;
        // Topic names that do not parse, chassis topics and non-object values are skipped. Every
        // other topic is inserted under its key, and only these count toward the reported number.
        if (TopicKey::parse(it.key(), &key) && !isChassisTopic(key) && it.value().isObject()) {
            m_store.insert(key, it.value().toObject());
            ++restored;
        }
    }
    return done(QStringLiteral("imported %1 topics from %2").arg(restored).arg(path));
}

QJsonObject DeviceSimulation::settingsSnapshot() const
{
    QJsonObject topics;
    // Keys are written with TopicKey::toString so that importSettings can parse them back; chassis
    // topics are left out here, just as import skips them.
    for (const TopicKey &key : m_store.keys()) {
        if (!isChassisTopic(key))
            topics.insert(key.toString(), m_store.value(key));
    }
    return QJsonObject{{ArchiveTopicsKey, topics}};
}

SimReply DeviceSimulation::networkSettings(const QJsonObject &body)
{
    const TopicKey key(1, 7);
    QJsonObject settings = m_store.value(key);
    // Top-level fields of the body replace stored ones whole. A body with only "ip" keeps the
    // stored subnetMask and gateway, but must itself hold all four ip bytes.
    for (auto it = body.constBegin(); it != body.constEnd(); ++it)
        settings.insert(it.key(), it.value());
    // A missing dhcp reads as 0, so the manual-address checks apply unless dhcp is set to a
    // non-zero value.
    if (settings.value(QStringLiteral("dhcp")).toInt() == 0) {
        const QString address = dottedAddress(settings.value(QStringLiteral("ip")).toObject(), QStringLiteral("ip"));
        const QString mask =
            dottedAddress(settings.value(QStringLiteral("subnetMask")).toObject(), QStringLiteral("subnetMask"));
        const QString gateway =
            dottedAddress(settings.value(QStringLiteral("gateway")).toObject(), QStringLiteral("gateway"));
        if (address.isEmpty() || mask.isEmpty() || gateway.isEmpty())
            return rejected(QStringLiteral("manual address settings need four bytes each of ip, subnetMask, gateway"));
        if (m_conflicts.contains(address))
            return rejected(QStringLiteral("address %1 conflicts with another device").arg(address),
                            SimStatus::AddressConflict);
    }
    m_store.insert(key, settings);
    return done();
}

SimReply DeviceSimulation::allScreensBrightness(const QJsonObject &body)
{
    const QJsonValue value = body.value(QStringLiteral("allScreenBrightness"));
    if (!value.isDouble() || value.toInt() < 0 || value.toInt() > 100)
        return rejected(QStringLiteral("\"allScreenBrightness\" is not a number from 0 to 100"));
    // Every stored per-screen brightness object gets the new value, then 1/35 records it for
    // reads.
    for (const TopicKey &screen : m_store.keysOf(4, 16))
        m_store.merge(screen, QJsonObject{{QStringLiteral("brightness"), value.toInt()}});
    m_store.insert(TopicKey(1, 35), QJsonObject{{QStringLiteral("deviceId"), 0},
                                                {QStringLiteral("allScreenBrightness"), value.toInt()}});
    return done(QStringLiteral("brightness %1 on all screens").arg(value.toInt()));
}

SimReply DeviceSimulation::screenBrightness(const TopicKey &key, const QJsonObject &body)
{
    if (!m_store.contains(key))
        return rejected(QStringLiteral("no screen %1").arg(key.index));
    const QJsonValue value = body.value(QStringLiteral("brightness"));
    // The range is checked only when brightness is present; other fields in the body are merged
    // unchecked.
    if (body.contains(QStringLiteral("brightness")) && (!value.isDouble() || value.toInt() < 0 || value.toInt() > 100))
        return rejected(QStringLiteral("\"brightness\" is not a number from 0 to 100"));
    m_store.merge(key, body);
    return done(QStringLiteral("screen %1").arg(key.index));
}

SimReply DeviceSimulation::screenOsd(const TopicKey &key, const QJsonObject &body)
{
    if (!m_store.contains(key))
        return rejected(QStringLiteral("no screen %1").arg(key.index));
    if (!body.contains(QStringLiteral("type"))) {
        m_store.merge(key, body);
        return done(QStringLiteral("screen %1").arg(key.index));
    }
    // {"enable", "type"}: type 0 switches the text OSD, type 1 the picture OSD;
    // the screen's details show the same switches.
    const int type = body.value(QStringLiteral("type")).toInt(-1);
    if (type != 0 && type != 1)
        return rejected(QStringLiteral("unknown OSD type"));
    // Example: {"enable": 1, "type": 1} merges {"OsdImage": {"enable": 1}} into the screen, and
    // into its 4/1 details object when one exists; a missing enable becomes 0.
    const QString osd = type == 0 ? QStringLiteral("Osd") : QStringLiteral("OsdImage");
    const QJsonObject state{{QStringLiteral("enable"), body.value(QStringLiteral("enable")).toInt()}};
    m_store.merge(key, QJsonObject{{osd, state}});
    const TopicKey details(4, 1, key.index);
    if (m_store.contains(details))
        m_store.merge(details, QJsonObject{{osd, state}});
    return done(QStringLiteral("screen %1 %2 %3").arg(key.index).arg(osd).arg(state.value(QStringLiteral("enable")).toInt()));
}

SimReply DeviceSimulation::screen3D(const TopicKey &key, const QJsonObject &body)
{
    if (!m_store.contains(key))
        return rejected(QStringLiteral("no screen %1").arg(key.index));
    m_store.merge(key, body);
    const TopicKey details(4, 1, key.index);
    if (m_store.contains(details)) {
        // The values are read back after the merge, so the details get the full current 3D state
        // rather than only the fields this body carried.
        const QJsonObject current = m_store.value(key);
        m_store.merge(details, QJsonObject{{QStringLiteral("screen3D"),
                                            QJsonObject{{QStringLiteral("enable"), current.value(QStringLiteral("enable"))},
                                                        {QStringLiteral("LeftFirstThenRight"),
                                                         current.value(QStringLiteral("LeftFirstThenRight"))}}}});
    }
    return done(QStringLiteral("screen %1").arg(key.index));
}

SimReply DeviceSimulation::presetPlay(const WireRequest &request)
{
    const int screen = request.args[0];
    const int preset = request.args[2];
    const QJsonObject &body = request.json;
    // The screen comes from argument byte 0 and the preset from byte 2. Body fields default to
    // these, so a body without screenId or presetId passes, while one naming a different value is
    // refused.
    if (body.value(QStringLiteral("screenId")).toInt(screen) != screen
        || body.value(QStringLiteral("presetId")).toInt(preset) != preset)
        return rejected(QStringLiteral("body and argument bytes name different screens or presets"));
    const TopicKey key(6, 0, screen);
    if (!m_store.contains(key))
        return rejected(QStringLiteral("no screen %1").arg(screen));
    // The preset must appear in the screen's presets list; only then is currentPresetId changed.
    for (const QJsonValue &entry : m_store.value(key).value(QStringLiteral("presets")).toArray()) {
        if (entry.toObject().value(QStringLiteral("presetId")).toInt() == preset) {
            m_store.merge(key, QJsonObject{{QStringLiteral("currentPresetId"), preset}});
            return done(QStringLiteral("screen %1 plays preset %2").arg(screen).arg(preset));
        }
    }
    return rejected(QStringLiteral("screen %1 has no preset %2").arg(screen).arg(preset));
}

SimReply DeviceSimulation::commandPlay(const QJsonObject &body)
{
    const QJsonValue id = body.value(QStringLiteral("id"));
    for (const QJsonValue &entry : m_store.value(TopicKey(1, 61)).value(QStringLiteral("cmdList")).toArray()) {
        // A non-numeric id never matches, so it always ends in the rejection below.
        if (id.isDouble() && entry.toObject().value(QStringLiteral("id")).toInt() == id.toInt()) {
            // Playing records the id in 1/66 with status 0, replacing that topic's object.
            m_store.insert(TopicKey(1, 66), QJsonObject{{QStringLiteral("deviceId"), 0},
                                                        {QStringLiteral("id"), id.toInt()},
                                                        {QStringLiteral("status"), 0}});
            return done(QStringLiteral("command %1 played").arg(id.toInt()));
        }
    }
    return rejected(QStringLiteral("no command %1").arg(id.toInt()));
}
