#include "modelmanager.h"

#include "basemodel.h"
#include "callbackfunctions.h"
#include "middlewareexchange.h"
#include "protocolv4manager.h"
#include "qtlog2.h"
#include "repeatedmessagelimiter.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {
// The status byte of a successful write with completion functions.
constexpr int WriteSucceededStatus = 0;

// The screens connect JavaScript handlers to the registry's signals and to the
// model signals that completion functions emit. A handler runs on the thread
// that emits, and the declarative engine must only ever run on the GUI thread.
template <typename Function>
void onGuiThread(Function function)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (QThread::currentThread() == application->thread())
        function();
    else
        QMetaObject::invokeMethod(application, function, Qt::QueuedConnection);
}

// A model's periodic reload, skipped while the Middleware is not connected
// (file-backed models included).
void reload(BaseModel *model)
{
    model->takeReloadRequest();
    if (MiddlewareExchange::isConnected())
        model->load();
}

void write(BaseModel *model, const QString &requester, int baseCode, int funcCode, int arg1, int arg2, int arg3,
           int arg4, const QJsonObject &json)
{
    const unsigned char argumentBytes[4] = {static_cast<unsigned char>(arg1), static_cast<unsigned char>(arg2),
                                            static_cast<unsigned char>(arg3), static_cast<unsigned char>(arg4)};
    const MiddlewareExchange::Reply reply =
        MiddlewareExchange::request(MiddlewareExchange::Kind::Write, (baseCode << 8) + funcCode, argumentBytes,
                                    json, MiddlewareExchange::NormalReplyWaitMs);
    if (!reply.sent) {
        qWarning("send %s failure", qUtf8Printable(requester));
        // A screen waiting for what this write starts (an upgrade) would
        // otherwise wait for good.
        if (model)
            onGuiThread([model, baseCode, funcCode] { emit model->sigWriteNotSent(baseCode, funcCode); });
        return;
    }
    if (!reply.valid)
        qWarning("recv %s failure", qUtf8Printable(requester));
    else if (reply.status != 0)
        LOG_WARN("write %d/%d answered with status %d", baseCode, funcCode, reply.status);
}

void writeWithCompletion(const QString &requester, int baseCode, int funcCode, int arg1, int arg2, int arg3,
                         int arg4, const QJsonObject &json, CallBackFunctions::Function success,
                         CallBackFunctions::Function failure)
{
    const unsigned char argumentBytes[4] = {static_cast<unsigned char>(arg1), static_cast<unsigned char>(arg2),
                                            static_cast<unsigned char>(arg3), static_cast<unsigned char>(arg4)};
    // Only this write gets the long wait; the exchange puts the normal wait back.
    const MiddlewareExchange::Reply reply =
        MiddlewareExchange::request(MiddlewareExchange::Kind::Write, (baseCode << 8) + funcCode, argumentBytes,
                                    json, MiddlewareExchange::LongReplyWaitMs);
    if (!reply.sent) {
        qWarning("send %s failure", qUtf8Printable(requester));
        // The screen that started the write shows a notice until its outcome
        // arrives; a write that never went out has failed too.
        if (failure)
            onGuiThread([failure] { failure(nullptr); });
        return;
    }
    if (reply.valid) {
        const int status = reply.status;
        if (status == WriteSucceededStatus) {
            if (success)
                onGuiThread([success] { success(nullptr); });
            return;
        }
        LOG_WARN("write %d/%d refused with status %d", baseCode, funcCode, status);
        if (failure) {
            onGuiThread([failure, status] {
                int refused = status;
                failure(&refused);
            });
        }
        return;
    }
    if (failure)
        onGuiThread([failure] { failure(nullptr); });
    qWarning("recv %s failure", qUtf8Printable(requester));
}
} // namespace

ModelManager *ModelManager::getInstance()
{
    static ModelManager *const __instance = new ModelManager();
    return __instance;
}

ModelManager::ModelManager(QObject *parent)
    : QObject(parent)
    , m_initStated(false)
{
    _workThread.setObjectName(QStringLiteral("ModelManager"));
}

void ModelManager::registerModelClass(const QString &name, BaseModel *model)
{
    modelInfos.insert(name, model);
    disconnect(model, nullptr, this, nullptr);
    // Each request is handed to the worker thread as it is made, so reloads,
    // flushes and writes run there in the order the model asked for them.
    connect(model, &BaseModel::requestLoad, this, &ModelManager::loadModel, Qt::DirectConnection);
    connect(model, &BaseModel::sigWriteJsonToMiddleWare, this, &ModelManager::writeJsonToMiddleWare,
            Qt::DirectConnection);
    connect(model, &BaseModel::sigWriteJsonToMiddleWareCallBack, this, &ModelManager::writeJsonToMiddleWareCallBack,
            Qt::DirectConnection);
    connect(model, &BaseModel::sigflush, this, &ModelManager::flushModel, Qt::DirectConnection);
}

QStringList ModelManager::modelNames() const
{
    return modelInfos.keys();
}

void ModelManager::init()
{
    if (_workThread.isRunning())
        return;
    _worker.moveToThread(&_workThread);
    connect(this, &ModelManager::requestInit, &_worker, [this] { _initModelFromFile(); }, Qt::QueuedConnection);
    for (auto it = modelInfos.cbegin(); it != modelInfos.cend(); ++it) {
        if (it.value()->isFromMiddleWare())
            _passOrder.append({it.key(), it.value()});
    }
    ProtocolV4Manager *link = ProtocolV4Manager::getInstance();
    connect(link, &ProtocolV4Manager::connected, &_worker, [this] { scheduleMiddlewarePass(); });
    connect(link, &ProtocolV4Manager::reopened, &_worker, [this] {
        if (_passInterrupted)
            scheduleMiddlewarePass();
    });
    // Called on the worker thread, in the middle of a read.
    MiddlewareExchange::setAnswersAgainHandler([this] { scheduleMiddlewarePass(); });
    link->init(&_workThread);
    _workThread.start(QThread::InheritPriority);
    QMetaObject::invokeMethod(&_worker, [this] { _initModelFromFile(); }, Qt::QueuedConnection);
}

void ModelManager::loadModel()
{
    if (auto *model = qobject_cast<BaseModel *>(sender()))
        QMetaObject::invokeMethod(&_worker, [model] { reload(model); }, Qt::QueuedConnection);
}

bool ModelManager::initStated()
{
    return m_initStated;
}

void ModelManager::setInitStated(bool val)
{
    m_initStated = val;
    onGuiThread([this] { emit initStateChanged(); });
}

void ModelManager::writeJsonToMiddleWare(int baseCode, int funcCode, int arg1, int arg2, int arg3, int arg4,
                                         QJsonObject json)
{
    const QString requester = requesterName();
    // Models are never deleted, so the pointer outlives the queued write.
    BaseModel *model = qobject_cast<BaseModel *>(sender());
    QMetaObject::invokeMethod(
        &_worker, [=] { write(model, requester, baseCode, funcCode, arg1, arg2, arg3, arg4, json); },
        Qt::QueuedConnection);
}

void ModelManager::writeJsonToMiddleWareCallBack(int baseCode, int funcCode, int arg1, int arg2, int arg3,
                                                 int arg4, QJsonObject json, QObject *callBackFunctions)
{
    CallBackFunctions::Function success = nullptr;
    CallBackFunctions::Function failure = nullptr;
    if (auto *functions = qobject_cast<CallBackFunctions *>(callBackFunctions)) {
        success = functions->success();
        failure = functions->failure();
    }
    // Later, on its own thread: whoever handed it over may still hold it
    // until the signal has reached everyone.
    if (callBackFunctions)
        callBackFunctions->deleteLater();
    const QString requester = requesterName();
    QMetaObject::invokeMethod(
        &_worker,
        [=] { writeWithCompletion(requester, baseCode, funcCode, arg1, arg2, arg3, arg4, json, success, failure); },
        Qt::QueuedConnection);
}

void ModelManager::flushModel(QObject *model)
{
    if (auto *baseModel = qobject_cast<BaseModel *>(model))
        QMetaObject::invokeMethod(&_worker, [baseModel] { baseModel->_flush(); }, Qt::QueuedConnection);
}

void ModelManager::_initModelFromFile()
{
    for (auto it = modelInfos.cbegin(); it != modelInfos.cend(); ++it) {
        if (!it.value()->isFromFile())
            continue;
        if (it.value()->init() != 0)
            LOG_WARN("init model %s from file failured.", qUtf8Printable(it.key()));
    }
    LOG_INFO("ModelManager::init file completed.");
}

void ModelManager::scheduleMiddlewarePass()
{
    // A pass that meets a missed reply reconnects, which asks for another
    // pass; one waiting is enough.
    if (_middlewarePassPending)
        return;
    _middlewarePassPending = true;
    QMetaObject::invokeMethod(&_worker, [this] { _initModelFromMiddleWare(); }, Qt::QueuedConnection);
}

void ModelManager::_initModelFromMiddleWare()
{
    _middlewarePassPending = false;
    if (!_passInterrupted)
        _passPosition = 0;
    _passInterrupted = false;
    while (_passPosition < _passOrder.size()) {
        const QPair<QString, BaseModel *> &entry = _passOrder.at(_passPosition);
        const quint64 cutBefore = MiddlewareExchange::readsCutByConnection();
        if (MiddlewareExchange::isConnected())
            entry.second->init();
        // Started again from the first model, a pass would never get past
        // the first few against a peer that keeps dropping the connection.
        if (!MiddlewareExchange::isConnected() || MiddlewareExchange::readsCutByConnection() != cutBefore) {
            _passInterrupted = true;
            LOG_WARN_LIMITED("init model %s from middlware failured.", qUtf8Printable(entry.first));
            return;
        }
        ++_passPosition;
    }
    // Once per connection: a peer that keeps dropping it would repeat it.
    LOG_INFO_LIMITED("ModelManager::init middleware completed.");
    setInitStated(true);
}

QObject *ModelManager::getModel(QString modelName)
{
    BaseModel *model = modelInfos.value(modelName, nullptr);
    if (!model) {
        qWarning("%s not register in ModelManager.", qUtf8Printable(modelName));
        return nullptr;
    }
    // Models have no parent; without this the declarative engine would take
    // ownership of a model handed to it and could garbage-collect the singleton.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}

QString ModelManager::requesterName() const
{
    if (auto *model = qobject_cast<BaseModel *>(sender()))
        return model->className();
    return QStringLiteral("Undefined");
}
