#ifndef MODELMANAGER_H
#define MODELMANAGER_H

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class BaseModel;

// Registry of the data models and owner of the worker thread on which every
// Middleware exchange happens. Models register themselves by class name during
// static initialisation (see modelregistrar.h); the screens fetch them by name.
//
// init() starts the worker thread, moves the Middleware connection there and
// connects. File-backed models are filled once at start; after every
// successful (re)connection every Middleware-backed model is read once and
// initStated becomes true. A pass that loses the connection stops at the
// model whose read did not get through and goes on from there on the next
// connection, so every model is read in the end whatever the peer does (one
// that serves a single request per connection included). A connection
// reopened at once (after the peer closed it following a reply, or to bring
// the link back in step after a missed reply) starts no new pass, as nothing
// else was missed, but lets an interrupted one go on. When the Middleware
// answers again after leaving every topic asked unanswered, every model is
// read at once. Reloads, flushes and writes the models ask for are
// handed to the worker thread as they are asked for and run there one after
// the other, so exchanges never interleave.
//
// The registry itself stays on the GUI thread: it is published to the screens,
// and the declarative engine runs a handler of an object's signal on that
// object's thread. Its signals are emitted there, and completion functions of
// writes run there too.
class ModelManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool initStated READ initStated NOTIFY initStateChanged)

public:
    static ModelManager *getInstance();

    // Registers model under name (replacing a model of the same name) and
    // connects its load, flush and write requests to the registry.
    void registerModelClass(const QString &name, BaseModel *model);
    // The registered names, in no particular order.
    QStringList modelNames() const;

signals:
    void initStateChanged();
    // Runs the file pass again.
    void requestInit();
    void initCompleted();

public slots:
    // Starts the worker thread and the connection; runs once, on the main thread.
    void init();
    // Has the worker thread reload the model that emitted requestLoad, if the
    // Middleware is connected by then.
    void loadModel();
    bool initStated();
    // Sets the flag at once; initStateChanged follows on the GUI thread.
    void setInitStated(bool val);
    // These three hand the work to the worker thread. A write that cannot be
    // sent (no connection) is announced by the requesting model's
    // sigWriteNotSent, on the GUI thread.
    void writeJsonToMiddleWare(int baseCode, int funcCode, int arg1, int arg2, int arg3, int arg4, QJsonObject json);
    // As writeJsonToMiddleWare, with the long reply wait, then exactly one of
    // the success function (status 0) and the failure function (other status,
    // no reply, or the request could not be sent; null argument for the last
    // two), queued to the GUI thread. Deletes callBackFunctions.
    void writeJsonToMiddleWareCallBack(int baseCode, int funcCode, int arg1, int arg2, int arg3, int arg4,
                                       QJsonObject json, QObject *callBackFunctions);
    void flushModel(QObject *model);
    // The two passes; init() and every (re)connection run them on the worker thread.
    void _initModelFromFile();
    void _initModelFromMiddleWare();

public:
    // The model registered under modelName, or null (with a warning).
    Q_INVOKABLE QObject *getModel(QString modelName);

private:
    explicit ModelManager(QObject *parent = nullptr);
    // The _className of the model whose signal is being handled, for messages.
    QString requesterName() const;
    // Queues a Middleware pass on the worker thread unless one is queued
    // already: the interrupted one goes on, or else a new one starts.
    void scheduleMiddlewarePass();

    // Set on the worker thread, read by the screens on the main thread.
    std::atomic_bool m_initStated;
    // Used on the worker thread only.
    bool _middlewarePassPending = false;
    // The Middleware-backed models in the order the passes read them, fixed
    // at init() (registration is over by then).
    QList<QPair<QString, BaseModel *>> _passOrder;
    // The next model of the current pass, and whether that pass stopped for
    // want of a connection. Worker thread only.
    int _passPosition = 0;
    bool _passInterrupted = false;
    QHash<QString, BaseModel *> modelInfos;
    QThread _workThread;
    // Lives on _workThread: the context of everything that runs there.
    QObject _worker;
};

#endif
