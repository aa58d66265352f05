/*
 * Parses one control command line, dispatches on its lower-cased first word to a handler, and
 * returns a text answer whose last line is "ok", "ok <value>" or "error <reason>". Handlers check
 * their arguments with the small helpers at the top, then change the DeviceSimulation, FaultPlan
 * or SimServer the interpreter was given; the interpreter holds only those pointers and the log.
 * The topic-editing commands (set, put, clear, weblock) write straight to the device's topic
 * store, while get goes through the device's read path so it shows what a request would see. Every
 * executed line is written to the request log together with the last line of its answer.
 */
#include "controlinterpreter.h"

#include "devicesimulation.h"
#include "faultplan.h"
#include "jsonpath.h"
#include "requestlog.h"
#include "simserver.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimer>

namespace {

const QString Ok = QStringLiteral("ok");

// A device pads with a few bytes; more than this is a different fault.
constexpr int MaxTrailingBytes = 65536;

QString error(const QString &reason)
{
    return QStringLiteral("error ") + reason;
}

// Splits off the first blank-separated word of text.
QString firstWord(const QString &text, QString *rest)
{
    const QString trimmed = text.trimmed();
    // Any whitespace character ends the word, and the rest is trimmed again. For example, "set
    // 4/16:1   brightness 50" gives "set" with rest "4/16:1   brightness 50". With no whitespace
    // the whole trimmed text is the word and rest is empty.
    const int blank = trimmed.indexOf(QRegularExpression(QStringLiteral("\\s")));
    if (blank < 0) {
        *rest = QString();
        return trimmed;
    }
    *rest = trimmed.mid(blank + 1).trimmed();
    return trimmed.left(blank);
}

bool parseCount(const QString &text, int *count)
{
    bool ok = false;
    *count = text.toInt(&ok);
    // Negative numbers and non-numbers both fail, so "-1" or "5x" is refused; *count is
    // overwritten either way.
    return ok && *count >= 0;
}

// Compact JSON keeps a whole object on a single answer line.
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

ControlInterpreter::ControlInterpreter(DeviceSimulation *device, SimServer *server, FaultPlan *faults,
                                       RequestLog *log)
    : m_device(device), m_server(server), m_faults(faults), m_log(log)
{
}

// Static, so the text needs no interpreter instance; run adds the closing "ok" line after it.
QString ControlInterpreter::helpText()
{
    return QStringLiteral(
        "TOPIC is base/func as in the request log (1/0, 1/67), with :N for one screen or slot (4/1:2, 1/2:20)\n"
        "get TOPIC [PATH]              print the topic (or one value) as a read would return it\n"
        "set TOPIC PATH VALUE          set a value; PATH is dotted (temp, genlock.extSignal, slotList.3.status);\n"
        "                              VALUE is JSON, or taken as a string when it is not JSON\n"
        "put TOPIC JSON                replace the whole topic object\n"
        "clear TOPIC                   make the topic empty (reads then reply status 16)\n"
        "status TOPIC CODE [COUNT]     reply status CODE to the next COUNT requests of TOPIC (default: until cleared)\n"
        "status TOPIC off              stop forcing a status\n"
        "limited on|off                1/0 replies status 10 with a limited document\n"
        "weblock on|off|toggle         web lock (webLockEnable of 1/67)\n"
        "conflict ADDRESS|off          a manual address write of ADDRESS replies status 22\n"
        "disk-full on|off              exports reply status 20\n"
        "fail-section SECTION|off      upgrades fail this section: NAME, KIND/NAME or KIND:INDEX/NAME\n"
        "                              (KIND: mainControl auxCard inputCard outputCard mvrCard backboard)\n"
        "remote-upgrade                start an upgrade as if from elsewhere (ends with status 12)\n"
        "finish-upgrade                end the running upgrade now, as if its time had passed\n"
        "slow COUNT MS                 delay the next COUNT replies by MS milliseconds\n"
        "drop COUNT [TOPIC]            send no reply to the next COUNT requests (of TOPIC's command word)\n"
        "malformed COUNT               send a body that is not JSON in the next COUNT replies\n"
        "bloat BYTES|off               pad every read reply with zeros to a body of BYTES bytes\n"
        "trailing COUNT|off            send COUNT zero bytes after every reply, beyond its announced length\n"
        "silent TOPIC|off              never answer requests of TOPIC's command word (base/func)\n"
        "close-after-reply [off]       close the connection after every reply (one request per connection)\n"
        "answer-nothing [off]          accept connections and requests, answer and carry out none\n"
        "faults off                    cancel slow, drop, malformed, close next, bloat, trailing, silent,\n"
        "                              close-after-reply and answer-nothing\n"
        "close                         close the panel's connections now\n"
        "close next                    close the connection instead of answering the next request\n"
        "offline SECONDS               drop connections and refuse new ones for SECONDS\n"
        "reboot                        restart the device (connections dropped, start-up rate from 0)\n"
        "boot                          power the device on again after a shutdown\n"
        "info                          port, connections, boot rate and pending faults\n"
        "quit                          stop the simulator\n"
        "help                          this list");
}

QString ControlInterpreter::execute(const QString &line)
{
    QString rest;
    const QString command = firstWord(line, &rest);
    if (command.isEmpty())
        return error(QStringLiteral("empty command (try help)"));
    // Only the command word is lower-cased; arguments such as paths and JSON keep their case.
    const QString answer = run(command.toLower(), rest);
    // Only the last answer line is logged, so "help" is recorded as "ok" rather than the whole
    // list.
    m_log->write(QStringLiteral("CTL %1 -> %2").arg(line.trimmed(), answer.section(QLatin1Char('\n'), -1)));
    return answer;
}

QString ControlInterpreter::run(const QString &command, const QString &rest)
{
    if (command == QLatin1String("help"))
        return helpText() + QLatin1Char('\n') + Ok;
    if (command == QLatin1String("get"))
        return get(rest);
    if (command == QLatin1String("set"))
        return set(rest);
    if (command == QLatin1String("put"))
        return put(rest);
    if (command == QLatin1String("clear"))
        return clear(rest);
    if (command == QLatin1String("status"))
        return status(rest);
    if (command == QLatin1String("weblock"))
        return weblock(rest);
    if (command == QLatin1String("conflict"))
        return conflict(rest);
    if (command == QLatin1String("fail-section"))
        return failSection(rest);
    if (command == QLatin1String("slow"))
        return slow(rest);
    if (command == QLatin1String("drop") || command == QLatin1String("malformed"))
        return countedFault(command, rest);
    // With no argument the fault is switched on, "off" switches it off, and anything else is
    // refused. rest.isEmpty() therefore doubles as the new on/off value.
    if (command == QLatin1String("close-after-reply") || command == QLatin1String("answer-nothing")) {
        if (!rest.isEmpty() && rest != QLatin1String("off"))
            return error(QStringLiteral("%1 [off]").arg(command));
        if (command == QLatin1String("close-after-reply"))
            m_faults->closeAfterEveryReply(rest.isEmpty());
        else
            m_faults->answerNothing(rest.isEmpty());
        return Ok;
    }
    if (command == QLatin1String("close"))
        return close(rest);
    if (command == QLatin1String("bloat"))
        return bloat(rest);
    if (command == QLatin1String("trailing"))
        return trailing(rest);
    if (command == QLatin1String("silent"))
        return silent(rest);
    if (command == QLatin1String("offline"))
        return offline(rest);
    // Both commands take exactly "on" or "off"; the same rest string then decides the flag.
    if (command == QLatin1String("limited") || command == QLatin1String("disk-full")) {
        if (rest != QLatin1String("on") && rest != QLatin1String("off"))
            return error(QStringLiteral("%1 on|off").arg(command));
        if (command == QLatin1String("limited"))
            m_device->setLimitedStatus(rest == QLatin1String("on"));
        else
            m_device->setDiskFull(rest == QLatin1String("on"));
        return Ok;
    }
    if (command == QLatin1String("faults")) {
        if (rest != QLatin1String("off"))
            return error(QStringLiteral("faults off"));
        m_faults->clear();
        return Ok;
    }
    if (command == QLatin1String("remote-upgrade")) {
        QString reason;
        return m_device->startRemoteUpgrade(&reason) ? Ok : error(reason);
    }
    if (command == QLatin1String("finish-upgrade"))
        return m_device->finishUpgrade() ? Ok : error(QStringLiteral("no upgrade is running"));
    if (command == QLatin1String("reboot")) {
        // The device restarts its boot rate and resets any upgrade run before the server drops the
        // panel's connections.
        m_device->reboot();
        m_server->closeConnections();
        return Ok;
    }
    if (command == QLatin1String("boot"))
        return m_server->bootUp() ? Ok : error(QStringLiteral("the device is not shut down"));
    if (command == QLatin1String("info")) {
        return QStringLiteral("ok port %1 listening %2 connections %3 rate %4 faults %5")
            .arg(m_server->port())
            .arg(m_server->isListening() ? QStringLiteral("yes") : QStringLiteral("no"))
            .arg(m_server->connectionCount())
            .arg(m_device->currentObject(TopicKey(1, 24)).value(QStringLiteral("rate")).toInt())
            .arg(m_faults->describe());
    }
    if (command == QLatin1String("quit")) {
        // Quitting is queued on the event loop with a zero delay, so this call still returns its
        // answer to the caller before the application begins to quit.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        return Ok;
    }
    return error(QStringLiteral("unknown command '%1' (try help)").arg(command));
}

QString ControlInterpreter::get(const QString &rest)
{
    QString path;
    // Example: "get 4/16:1 brightness" takes topic "4/16:1" and path "brightness". Without a path,
    // the whole object is answered.
    const QString topic = firstWord(rest, &path);
    TopicKey key;
    if (!TopicKey::parse(topic, &key))
        return error(QStringLiteral("get TOPIC [PATH]"));
    // currentObject uses the device's read path, so synthesized topics such as 1/24 and the
    // trimmed limited 1/0 are shown as a panel would receive them.
    const QJsonObject object = m_device->currentObject(key);
    if (path.isEmpty())
        return Ok + QLatin1Char(' ') + compact(object);
    const QJsonValue value = JsonPath::value(object, path);
    if (value.isUndefined())
        return error(QStringLiteral("%1 has no %2").arg(topic, path));
    // Wrapping in an array lets scalars be written as JSON too.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Cutting the first and last characters removes the array brackets. A string "50" becomes
    // ["50"] and then "50" with its quotes, while a number 50 becomes [50] and then 50.
    return Ok + QLatin1Char(' ') + QString::fromUtf8(text.mid(1, text.size() - 2));
}

QString ControlInterpreter::set(const QString &rest)
{
    QString afterTopic;
    QString valueText;
    const QString topic = firstWord(rest, &afterTopic);
    // Only the first word after the topic is the path, so the value may contain blanks. "set 1/0
    // name Main Hall" sets name to the text "Main Hall" when that does not parse as JSON.
    const QString path = firstWord(afterTopic, &valueText);
    TopicKey key;
    if (!TopicKey::parse(topic, &key) || path.isEmpty() || valueText.isEmpty())
        return error(QStringLiteral("set TOPIC PATH VALUE"));
    // The raw stored object is edited, not the read view, so set never sees values the read path
    // synthesizes or strips.
    QJsonObject object = m_device->store().value(key);
    QString reason;
    // On failure the edited copy is discarded and the store stays as it was.
    if (!JsonPath::setValue(&object, path, JsonPath::parseLooseValue(valueText), &reason))
        return error(reason);
    m_device->store().insert(key, object);
    return Ok;
}

QString ControlInterpreter::put(const QString &rest)
{
    QString jsonText;
    const QString topic = firstWord(rest, &jsonText);
    TopicKey key;
    if (!TopicKey::parse(topic, &key))
        return error(QStringLiteral("put TOPIC JSON"));
    QJsonParseError parseError;
    // All text after the topic is parsed as one JSON document, so the object may contain blanks.
    const QJsonDocument doc = QJsonDocument::fromJson(jsonText.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return error(QStringLiteral("not a JSON object: %1").arg(parseError.errorString()));
    // The parsed object is stored under the key as given, with no merge with the previous object.
    m_device->store().insert(key, doc.object());
    return Ok;
}

QString ControlInterpreter::clear(const QString &rest)
{
    TopicKey key;
    if (!TopicKey::parse(rest, &key))
        return error(QStringLiteral("clear TOPIC"));
    // An empty object is stored rather than the key being removed. DeviceSimulation::read answers
    // an empty object with the EmptyTopic status.
    m_device->store().insert(key, QJsonObject());
    return Ok;
}

QString ControlInterpreter::status(const QString &rest)
{
    QString afterTopic;
    QString countText;
    const QString topic = firstWord(rest, &afterTopic);
    const QString code = firstWord(afterTopic, &countText);
    TopicKey key;
    if (!TopicKey::parse(topic, &key) || code.isEmpty())
        return error(QStringLiteral("status TOPIC CODE [COUNT] | status TOPIC off"));
    if (code == QLatin1String("off")) {
        m_device->clearForcedStatus(key);
        return Ok;
    }
    int status = 0;
    // -1 means no count was given, so the device keeps forcing the status until "status TOPIC
    // off".
    int count = -1;
    // CODE must fit a byte (0..255), and an optional COUNT must be a non-negative number.
    if (!parseCount(code, &status) || status > 255 || (!countText.isEmpty() && !parseCount(countText, &count)))
        return error(QStringLiteral("status TOPIC CODE [COUNT]: CODE 0..255, COUNT a number"));
    m_device->forceStatus(key, status, count);
    return Ok;
}

QString ControlInterpreter::weblock(const QString &rest)
{
    // The web lock lives in webLockEnable of topic 1/67; the other fields of that object are kept.
    const TopicKey key(1, 67);
    QJsonObject lcd = m_device->store().value(key);
    int value = 0;
    // "off" leaves value at 0. "toggle" reads the stored value, so 0 or a missing key turns into 1
    // and any other value into 0. Any other word is refused before anything is written.
    if (rest == QLatin1String("on"))
        value = 1;
    else if (rest == QLatin1String("toggle"))
        value = lcd.value(QStringLiteral("webLockEnable")).toInt() == 0 ? 1 : 0;
    else if (rest != QLatin1String("off"))
        return error(QStringLiteral("weblock on|off|toggle"));
    lcd.insert(QStringLiteral("webLockEnable"), value);
    m_device->store().insert(key, lcd);
    // The answer reports the resulting value, which is what tells the caller the outcome of a
    // toggle.
    return Ok + QStringLiteral(" webLockEnable %1").arg(value);
}

QString ControlInterpreter::conflict(const QString &rest)
{
    if (rest == QLatin1String("off")) {
        m_device->clearConflictingAddresses();
        return Ok;
    }
    QHostAddress address;
    // Only IPv4 addresses are accepted, and they are passed on in QHostAddress's normalized text
    // form.
    if (!address.setAddress(rest) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return error(QStringLiteral("conflict ADDRESS|off (a dotted IPv4 address)"));
    m_device->addConflictingAddress(address.toString());
    return Ok;
}

QString ControlInterpreter::failSection(const QString &rest)
{
    if (rest == QLatin1String("off")) {
        m_device->setSectionFaults({});
        return Ok;
    }
    QList<SectionFault> faults;
    // Several sections may be given, separated by blanks. One bad section rejects the whole
    // command, and the device's previous section list stays in place.
    for (const QString &section : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        SectionFault fault;
        QString reason;
        if (!SectionFault::parse(section, &fault, &reason))
            return error(reason);
        faults.append(fault);
    }
    // A rest made only of blanks yields no sections and is refused here.
    if (faults.isEmpty())
        return error(QStringLiteral("fail-section SECTION|off"));
    m_device->setSectionFaults(faults);
    return Ok;
}

QString ControlInterpreter::countedFault(const QString &command, const QString &rest)
{
    QString topicText;
    const QString countText = firstWord(rest, &topicText);
    int count = 0;
    if (!parseCount(countText, &count))
        return error(command == QLatin1String("drop") ? QStringLiteral("drop COUNT [TOPIC]")
                                                      : QStringLiteral("%1 COUNT").arg(command));
    // drop may name a topic. The index check refuses a topic carrying a screen or slot index, so
    // the fault covers a whole base/func command word.
    if (command == QLatin1String("drop") && !topicText.isEmpty()) {
        TopicKey key;
        if (!TopicKey::parse(topicText, &key) || key.index >= 0)
            return error(QStringLiteral("drop COUNT [TOPIC] (TOPIC as base/func)"));
        m_faults->dropTopicReplies(count, key.commandWord());
        return Ok;
    }
    // malformed takes no topic, and a drop that reached here had none, so any extra text is an
    // error.
    if (!topicText.isEmpty())
        return error(QStringLiteral("%1 COUNT").arg(command));
    if (command == QLatin1String("drop"))
        m_faults->dropReplies(count);
    else
        m_faults->malformReplies(count);
    return Ok;
}

QString ControlInterpreter::slow(const QString &rest)
{
    QString msText;
    const QString countText = firstWord(rest, &msText);
    int count = 0;
    int ms = 0;
    // Both numbers must be non-negative; "slow 3 500" delays the next three replies by 500 ms.
    if (!parseCount(countText, &count) || !parseCount(msText, &ms))
        return error(QStringLiteral("slow COUNT MS"));
    m_faults->slowReplies(count, ms);
    return Ok;
}

QString ControlInterpreter::bloat(const QString &rest)
{
    int bytes = 0;
    // "off" disables padding by passing 0, while an explicit 0 is refused, so 0 only ever reaches
    // padReplies as "off".
    if (rest == QLatin1String("off"))
        bytes = 0;
    else if (!parseCount(rest, &bytes) || bytes == 0)
        return error(QStringLiteral("bloat BYTES|off"));
    m_faults->padReplies(bytes);
    return Ok;
}

QString ControlInterpreter::trailing(const QString &rest)
{
    int count = 0;
    // Same shape as bloat, with COUNT also capped at MaxTrailingBytes.
    if (rest == QLatin1String("off"))
        count = 0;
    else if (!parseCount(rest, &count) || count == 0 || count > MaxTrailingBytes)
        return error(QStringLiteral("trailing COUNT|off (COUNT 1..%1)").arg(MaxTrailingBytes));
    m_faults->trailReplies(count);
    return Ok;
}

QString ControlInterpreter::silent(const QString &rest)
{
    if (rest == QLatin1String("off")) {
        // -1 is passed to mean that no command word is silenced.
        m_faults->silenceTopic(-1);
        return Ok;
    }
    TopicKey key;
    // As with drop, only a topic without a screen or slot index is accepted.
    if (!TopicKey::parse(rest, &key) || key.index >= 0)
        return error(QStringLiteral("silent TOPIC|off (TOPIC as base/func)"));
    m_faults->silenceTopic(key.commandWord());
    return Ok;
}

QString ControlInterpreter::close(const QString &rest)
{
    // "close next" arms a one-shot fault, while a bare "close" acts at once.
    if (rest == QLatin1String("next")) {
        m_faults->closeAtNextRequest();
        return Ok;
    }
    if (!rest.isEmpty())
        return error(QStringLiteral("close [next]"));
    m_server->closeConnections();
    return Ok;
}

QString ControlInterpreter::offline(const QString &rest)
{
    int seconds = 0;
    // Zero and negative durations are both refused.
    if (!parseCount(rest, &seconds) || seconds == 0)
        return error(QStringLiteral("offline SECONDS"));
    m_server->goOffline(seconds);
    return Ok;
}
