#include "basemodel.h"

#include "middlewareexchange.h"
#include "monotonicclock.h"
#include "protocolv4pkg.h"
#include "qtlog2.h"
#include "repeatedmessagelimiter.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>

#include <sys/stat.h>

std::atomic_bool BaseModel::initCompleted{false};

namespace {
// A Middleware read reply with this status carries a valid empty state.
constexpr int EmptyStateStatus = 16;

// Counts the values of a document, stopping once past limit.
int countValues(const QJsonValue &value, int limit)
{
    int count = 1;
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray()) {
            count += countValues(element, limit - count);
            if (count > limit)
                break;
        }
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end() && count <= limit; ++it)
            count += countValues(it.value(), limit - count);
    }
    return count;
}
} // namespace

BaseModel::BaseModel(QObject *parent)
    : QObject(parent)
    , _className(QStringLiteral("Undefined"))
    , _monitorTimer(this)
    , _monitorInterval(3000)
    , _syncFlag(true)
    , Arg1(0)
    , Arg2{0, 0, 0, 0}
    , fromWhere(0)
    , ack(0)
    , canWork(false)
    , _filePath("./")
    , _defaultFilePath(":/test-json/")
    , _reloadQueued(false)
    , _readAnswered(false)
    , _readStatus(0)
    , _rawAck(0)
    , _statesTakenPending(0)
    , _reportedStatus(0)
    , _reportedUnreadableBody(false)
    , _reportedUnreadableFile(false)
    , _lastReplyOversized(false)
{
    connect(this, &BaseModel::completed, this, &BaseModel::onCompleted, Qt::QueuedConnection);
    connect(this, &BaseModel::closeLoad, this, &BaseModel::onCloseLoad, Qt::QueuedConnection);
    connect(this, &BaseModel::revertSignal, this, &BaseModel::onStoreStateChanged, Qt::QueuedConnection);
    // One relay for the model's whole life: pausing and resuming loading only
    // stops and starts the timer, so a restarted model still reloads once per tick.
    connect(&_monitorTimer, &QTimer::timeout, this, &BaseModel::onMonitorTimeout);
    emit completed();
}

QJsonObject BaseModel::readLowLevel()
{
    switch (fromWhere) {
    case 0:
        return readFromFile();
    case 1:
        return readFromMiddleWare();
    default:
        return QJsonObject();
    }
}

int BaseModel::writeLowLevel(const QJsonObject &json)
{
    int result = -1;
    if (fromWhere == 0)
        result = writeToFile(json);
    else if (fromWhere == 1)
        result = writeToMiddleWare(json);
    if (result != 0)
        qWarning("%s writeLowLevel failure.", qUtf8Printable(_className));
    return result;
}

void BaseModel::loadModel(const QJsonObject &json)
{
    Q_UNUSED(json)
}

bool BaseModel::takesStoreStateAtOnce()
{
    return false;
}

int BaseModel::init()
{
    return load();
}

QJsonValue BaseModel::getValue(const QString &key) const
{
    QMutexLocker locker(&_copyLock);
    return _buffJson.value(key);
}

void BaseModel::setValue(const QString &key, const QJsonValue &value)
{
    QMutexLocker locker(&_copyLock);
    _buffJson.insert(key, value);
}

void BaseModel::setMonitorInterval(int ms)
{
    _monitorInterval = ms;
}

int BaseModel::monitorInterval() const
{
    return _monitorInterval;
}

const QTimer &BaseModel::monitorTimer() const
{
    return _monitorTimer;
}

void BaseModel::setClassName(const QString &name)
{
    _className = name;
}

QString BaseModel::className() const
{
    return _className;
}

void BaseModel::setFileName(const QString &name)
{
    _fileName = name;
}

bool BaseModel::isFromFile() const
{
    return fromWhere == 0;
}

bool BaseModel::isFromMiddleWare() const
{
    return fromWhere == 1;
}

void BaseModel::takeReloadRequest()
{
    _reloadQueued = false;
}

void BaseModel::revert()
{
    bool replaced = false;
    QJsonObject adopted;
    {
        QMutexLocker locker(&_copyLock);
        if (_buffJson != _rawJson) {
            _buffJson = _rawJson;
            adopted = _buffJson;
            replaced = true;
        }
        // The status travels with the document it came with.
        ack = _rawAck;
    }
    if (replaced)
        loadModel(adopted);
    emit dataChanged();
}

QJsonObject BaseModel::json() const
{
    QMutexLocker locker(&_copyLock);
    return _buffJson;
}

void BaseModel::setJson(QJsonObject json)
{
    QMutexLocker locker(&_copyLock);
    _buffJson = json;
}

int BaseModel::_flush()
{
    bool written = false;
    int result = 0;
    int replyStatus = 0;
    {
        QMutexLocker flushLocker(&_flushLock);
        _writeStatus = 0;
        QJsonObject working;
        bool differs = false;
        {
            QMutexLocker locker(&_copyLock);
            differs = _rawJson != _buffJson;
            working = _buffJson;
        }
        if (differs) {
            result = writeLowLevel(working);
            if (result == 0) {
                // What was written becomes the store state; an edit made
                // meanwhile stays in the working copy for the next flush.
                QMutexLocker locker(&_copyLock);
                _rawJson = working;
                written = true;
            }
            replyStatus = _writeStatus;
        }
    }
    // Unlocked: a handler of dataChanged may flush this model again.
    if (written)
        notifyDataChanged();
    flushEnded(result, replyStatus);
    return result;
}

void BaseModel::flushEnded(int, int)
{
}

void BaseModel::onCompleted()
{
    _monitorTimer.setSingleShot(false);
    _monitorTimer.setInterval(_monitorInterval);
    if (_monitorInterval != 0) {
        // The first tick falls on a multiple of the period on the clock all
        // models share, and the later ones every period from there: models
        // of the same period reload together, and the GUI thread and the
        // registry's thread wake once for all of them instead of once for
        // each. The period itself stays what it is.
        const qint64 sincePhase = monotonicMs() % _monitorInterval;
        if (sincePhase != 0)
            _monitorTimer.setInterval(int(_monitorInterval - sincePhase));
        _monitorTimer.start();
    }
    _syncFlag = true;
}

void BaseModel::onCloseLoad()
{
    _monitorTimer.stop();
}

void BaseModel::enableSync()
{
    _syncFlag = true;
}

void BaseModel::disableSync()
{
    _syncFlag = false;
}

void BaseModel::flush()
{
    emit sigflush(this);
}

void BaseModel::flushImmediately()
{
    _flush();
}

int BaseModel::load()
{
    QMutexLocker loadLocker(&loadLock());
    _readAnswered = false;
    _readStatus = 0;
    const QJsonObject state = readLowLevel();
    const bool emptyStateAnswered = _readAnswered && _readStatus == EmptyStateStatus;
    if (state.isEmpty() && !emptyStateAnswered)
        return 0;

    const bool sync = _syncFlag;
    bool changed = false;
    bool taken = false;
    {
        QMutexLocker locker(&_copyLock);
        changed = state != _rawJson || _readStatus != _rawAck;
        // An equal state is taken too: sharing the data of the object the
        // next identical reply hands back makes that comparison a pointer check.
        _rawJson = state;
        _rawAck = _readStatus;
        taken = sync && takesStoreStateAtOnce();
        if (taken)
            _buffJson = state;
        // A store change after the working copy took a state is adopted by
        // the queued revert as usual.
        if (taken)
            ++_statesTakenPending;
        else if (changed)
            _statesTakenPending = 0;
    }
    if ((changed || taken) && sync)
        emit revertSignal();
    return 0;
}

void BaseModel::stopLoadDate()
{
    emit closeLoad();
}

void BaseModel::startLoadData()
{
    emit completed();
}

QMutex &BaseModel::loadLock()
{
    static QMutex lock;
    return lock;
}

QString BaseModel::filePath() const
{
    return QString::fromUtf8(_filePath) + _fileName;
}

QJsonObject BaseModel::readFromFile()
{
    if (_fileName.isEmpty()) {
        qWarning("class %s not set the json file.", qUtf8Printable(_className));
        return QJsonObject();
    }
    const QString path = filePath();
    // Reloaded every few seconds while hardly ever changed.
    const FileStamp stamp = stampOf(path);
    if (stamp.size >= 0 && stamp == _lastFileStamp)
        return _lastFileState;
    _lastFileStamp = FileStamp();
    if (!QFile::exists(path)) {
        // A copy from the resources is read-only; the model must be able to
        // write its file later.
        if (QFile::copy(QString::fromUtf8(_defaultFilePath) + _fileName, path))
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("open the json file(%s) for read failure", qUtf8Printable(path));
        return QJsonObject();
    }
    const QByteArray text = file.readAll();
    file.close();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        _reportedUnreadableFile = false;
        // Taken before the file was read: a change in between gives the next
        // reload another stamp, and that reload reads the file again.
        _lastFileStamp = stamp;
        _lastFileState = document.object();
        return _lastFileState;
    }
    // Read as an empty object, a truncated file would leave the model empty
    // and the next flush would write only the keys edited since, losing every
    // other setting for good.
    if (!replaceUnreadableFile(path, error.error == QJsonParseError::NoError
                                         ? QStringLiteral("not a JSON object")
                                         : error.errorString()))
        return QJsonObject();
    QFile replacement(path);
    if (!replacement.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(replacement.readAll()).object();
}

BaseModel::FileStamp BaseModel::stampOf(const QString &path)
{
    FileStamp stamp;
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return stamp;
    stamp.device = quint64(status.st_dev);
    stamp.inode = quint64(status.st_ino);
    stamp.size = qint64(status.st_size);
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}

bool BaseModel::FileStamp::operator==(const FileStamp &other) const
{
    return device == other.device && inode == other.inode && size == other.size && modifiedNs == other.modifiedNs;
}

bool BaseModel::replaceUnreadableFile(const QString &path, const QString &problem)
{
    // Kept under a name that says what is wrong with it, so the settings it
    // may still hold can be recovered by hand; a number keeps earlier ones.
    const QString stem = path + QStringLiteral(".unreadable-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    QString aside = stem;
    for (int n = 1; QFile::exists(aside); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(path, aside)) {
        if (!_reportedUnreadableFile)
            LOG_ERROR("model file %s is unreadable (%s) and cannot be moved aside", qUtf8Printable(path),
                      qUtf8Printable(problem));
        _reportedUnreadableFile = true;
        return false;
    }
    LOG_WARN("model file %s is unreadable (%s); kept as %s", qUtf8Printable(path), qUtf8Printable(problem),
             qUtf8Printable(aside));
    const QString defaultPath = QString::fromUtf8(_defaultFilePath) + _fileName;
    if (!QFile::copy(defaultPath, path)) {
        LOG_WARN("model file %s has no default; it is written again at the next change", qUtf8Printable(path));
        return false;
    }
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    LOG_WARN("model file %s replaced by its default", qUtf8Printable(path));
    return true;
}

int BaseModel::writeToFile(const QJsonObject &json)
{
    // Written to a temporary file that replaces the old one only when complete,
    // so a power cut mid-write leaves the previous settings, not a broken file.
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("open the json file for write failure.");
        return -1;
    }
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
    // commit() does not notice a buffered write that only partly reached the
    // disk (a full disk), so the data is flushed and checked first. Returning
    // without commit() discards the temporary file.
    if (file.write(text) != text.size() || !file.flush())
        return -1;
    return file.commit() ? 0 : -1;
}

bool BaseModel::mayTalkToMiddleWare() const
{
    return initCompleted || canWork;
}

QJsonObject BaseModel::readFromMiddleWare()
{
    if (!MiddlewareExchange::isConnected() || !mayTalkToMiddleWare())
        return QJsonObject();
    const MiddlewareExchange::Reply reply = MiddlewareExchange::request(
        MiddlewareExchange::Kind::Read, Arg1, Arg2, QJsonObject(), MiddlewareExchange::readReplyWaitMs());
    // Resting after missed replies: no answer, and nothing new to say.
    if (reply.resting)
        return QJsonObject();
    // Reads repeat every period, and so would their failures.
    if (!reply.sent) {
        QWARNING_LIMITED("send %s failure", qUtf8Printable(_className));
        return QJsonObject();
    }
    if (!reply.valid) {
        QWARNING_LIMITED("recv %s failure", qUtf8Printable(_className));
        return QJsonObject();
    }
    _readStatus = reply.status;
    reportReadStatus(reply.status);
    // In steady state the Middleware sends the same bytes again and again;
    // handing back the object decoded last time also lets load() find it
    // unchanged without a deep comparison, as it shares the store copy's data.
    if (reply.body != _lastReplyBody) {
        _lastReplyBody = reply.body;
        bool isJson = true;
        _lastReplyState = ProtocolV4Pkg::parseBody(reply.body, &isJson);
        if (!isJson && !_reportedUnreadableBody)
            LOG_WARN("%s: reply body of %d bytes is not JSON", qUtf8Printable(_className), reply.body.size());
        _reportedUnreadableBody = !isJson;
        // Dense JSON takes several times its text size once decoded, and the
        // model keeps up to two decoded copies.
        const bool oversized = countValues(_lastReplyState, MaxDocumentValues) > MaxDocumentValues;
        if (oversized) {
            if (!_lastReplyOversized)
                LOG_WARN("%s: document of more than %d values refused", qUtf8Printable(_className),
                         MaxDocumentValues);
            _lastReplyState = QJsonObject();
        }
        _lastReplyOversized = oversized;
    }
    // A refused document is no answer, whatever its status.
    _readAnswered = !_lastReplyOversized;
    return _lastReplyState;
}

void BaseModel::reportReadStatus(int status)
{
    // Read every few seconds: only a change is worth a record. An empty topic
    // (status 16) is a normal state, not a refusal.
    const int normalised = status == EmptyStateStatus ? 0 : status;
    if (normalised == _reportedStatus)
        return;
    if (normalised != 0)
        LOG_WARN("%s: read answered with status %d", qUtf8Printable(_className), status);
    else
        LOG_INFO("%s: read answered normally again", qUtf8Printable(_className));
    _reportedStatus = normalised;
}

int BaseModel::writeToMiddleWare(const QJsonObject &json)
{
    if (!MiddlewareExchange::isConnected() || !mayTalkToMiddleWare())
        return -1;
    const MiddlewareExchange::Reply reply = MiddlewareExchange::request(
        MiddlewareExchange::Kind::Write, Arg1, Arg2, json, MiddlewareExchange::NormalReplyWaitMs);
    if (!reply.sent) {
        qWarning("send %s failure", qUtf8Printable(_className));
        return -1;
    }
    if (!reply.valid) {
        qWarning("recv %s failure", qUtf8Printable(_className));
        return -1;
    }
    if (reply.status != 0)
        LOG_WARN("%s: write answered with status %d", qUtf8Printable(_className), reply.status);
    _writeStatus = reply.status;
    return 0;
}

void BaseModel::onMonitorTimeout()
{
    // After the first tick, which only brought the timer into phase.
    if (_monitorTimer.interval() != _monitorInterval)
        _monitorTimer.setInterval(_monitorInterval);
    if (!_reloadQueued.exchange(true))
        emit requestLoad();
}

void BaseModel::onStoreStateChanged()
{
    bool taken = false;
    QJsonObject working;
    {
        QMutexLocker locker(&_copyLock);
        taken = _statesTakenPending > 0;
        if (taken) {
            --_statesTakenPending;
            ack = _rawAck;
            working = _buffJson;
        }
    }
    // Whatever the working copy holds beyond the state it took at load time
    // is an edit made on that state since; a revert would throw it away.
    if (!taken) {
        revert();
        return;
    }
    loadModel(working);
    emit dataChanged();
}

void BaseModel::notifyDataChanged()
{
    if (QThread::currentThread() == thread())
        emit dataChanged();
    else
        QMetaObject::invokeMethod(this, [this] { emit dataChanged(); }, Qt::QueuedConnection);
}
