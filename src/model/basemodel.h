#ifndef BASEMODEL_H
#define BASEMODEL_H

#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>

// Common base of every data model. A model mirrors one JSON object kept in a
// store: a JSON file in the working directory (fromWhere 0) or a Middleware
// topic addressed by a command word and four argument bytes (fromWhere 1).
//
// It holds two copies of that object: _rawJson, the last state known to be in
// the store, and _buffJson, the working copy the screens read and edit (the
// `json` property). load() reads the store and, when it changed, replaces the
// working copy through a queued revert on the model's own thread; flush()
// writes an edited working copy back through the registry's worker thread.
// A subclass may have a load hand its state to the working copy at once
// (takesStoreStateAtOnce()); the queued revert then only notifies.
//
// A model file that does not parse as a JSON object is moved aside (renamed
// with an ".unreadable-<time>" suffix) and replaced by its default, and both
// steps are logged: a broken file never turns into an empty state that a later
// flush would write back. Read replies with a status other than 0 or 16, or a
// body that is not JSON, are logged once per change.
//
// Subclasses set their parameters in their constructor (_className, Arg1,
// Arg2, fromWhere, canWork, _fileName, the reload period) and add typed
// properties. They touch the copies through json()/setJson()/getValue()/
// setValue(): loads and flushes run on the worker thread while the screens
// edit on the main thread, and those accessors keep the two apart.
class BaseModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QJsonObject json READ json WRITE setJson NOTIFY dataChanged)

public:
    // The most JSON values a model takes from one Middleware reply; a larger
    // document is refused (and logged) and the model keeps its state. The
    // largest real document, the status document of a 49-slot chassis, has
    // about 3900; the bound keeps what a model holds to a few MiB whatever
    // a peer sends within the reply length bound.
    static constexpr int MaxDocumentValues = 65536;

    explicit BaseModel(QObject *parent = nullptr);

    // The current state of the store; an empty object when it cannot be read.
    virtual QJsonObject readLowLevel();
    // Writes json to the store; 0 on success.
    virtual int writeLowLevel(const QJsonObject &json);
    // Called on the model's thread with the working copy whenever it has been
    // replaced from the store; subclasses refresh derived values here.
    virtual void loadModel(const QJsonObject &json);

    // Same as load().
    int init();

    QJsonValue getValue(const QString &key) const;
    // Sets one key of the working copy; emits nothing.
    void setValue(const QString &key, const QJsonValue &value);

    // Reload period in milliseconds, applied when loading (re)starts; 0 disables.
    void setMonitorInterval(int ms);
    int monitorInterval() const;
    const QTimer &monitorTimer() const;

    void setClassName(const QString &name);
    QString className() const;
    void setFileName(const QString &name);
    bool isFromFile() const;
    bool isFromMiddleWare() const;

    // The registry calls this when it takes up a requestLoad. Until then further
    // reload ticks ask nothing more, so a Middleware that stops answering cannot
    // make reload requests pile up on the worker thread.
    void takeReloadRequest();

signals:
    void sigWriteJsonToMiddleWare(int baseCode, int funcCode, int arg1, int arg2, int arg3, int arg4,
                                  QJsonObject json);
    void sigWriteJsonToMiddleWareCallBack(int baseCode, int funcCode, int arg1, int arg2, int arg3, int arg4,
                                          QJsonObject json, QObject *callbackFunctions);
    void sigflush(QObject *model);
    // A write this model asked the registry for could not be sent (no
    // connection). Emitted on the GUI thread.
    void sigWriteNotSent(int baseCode, int funcCode);
    void dataChanged();
    void requestLoad();
    void completed();
    void revertSignal();
    void closeLoad();

public slots:
    // Brings the store state into the working copy when they differ (calling
    // loadModel), and its reply status into ack; emits dataChanged in every case.
    void revert();
    QJsonObject json() const;
    // Replaces the working copy; emits nothing.
    void setJson(QJsonObject json);
    // Writes the working copy when it differs from the store state; 0 when
    // written or nothing to write, otherwise writeLowLevel's error (both copies
    // then stay as they were). One flush of a model at a time, whichever
    // threads ask.
    int _flush();
    void onCompleted();
    void onCloseLoad();

public:
    Q_INVOKABLE void enableSync();
    Q_INVOKABLE void disableSync();
    // Asks the registry to run _flush() on its worker thread.
    Q_INVOKABLE void flush();
    // Runs _flush() on the calling thread.
    Q_INVOKABLE void flushImmediately();
    // Reads the store and adopts a changed state; always 0.
    Q_INVOKABLE int load();
    Q_INVOKABLE void stopLoadDate();
    Q_INVOKABLE void startLoadData();

protected:
    // Asked by load() on the loading thread, with the copies locked, for every
    // store state it keeps. True makes the working copy take that state at
    // once, before a flush queued behind the load can run; the revert queued
    // for it then keeps the working copy (and an edit made on it meanwhile)
    // and only notifies. Must not touch the copies itself.
    virtual bool takesStoreStateAtOnce();
    // Called on the flushing thread, with no lock held, when a flush ends.
    // result: 0 when the working copy was written or there was nothing to
    // write, otherwise writeLowLevel's error. replyStatus: the status the
    // Middleware answered the write with (0 also when nothing went to the
    // Middleware). A written copy becomes the store state whatever the
    // status, so a refusal shows only here. For a model whose screen waits
    // for the outcome of a plain flush.
    virtual void flushEnded(int result, int replyStatus);

    QString _className;
    QTimer _monitorTimer;
    int _monitorInterval;
    QJsonObject _buffJson;
    QJsonObject _rawJson;
    std::atomic_bool _syncFlag;
    int Arg1;
    unsigned char Arg2[4];
    int fromWhere;
    // Status byte of the Middleware reply that brought the working copy's
    // document. Set together with the working copy, on the model's thread.
    int ack;
    // Set once the boot screen has declared initialisation complete; shared by
    // all models and never cleared.
    static std::atomic_bool initCompleted;
    bool canWork;
    const char *_filePath;
    const char *_defaultFilePath;
    QString _fileName;

private:
    static QMutex &loadLock();

    QJsonObject readFromFile();
    // Moves an unreadable model file aside and puts the default in its place;
    // true when the default is there to be read.
    bool replaceUnreadableFile(const QString &path, const QString &problem);
    void reportReadStatus(int status);
    int writeToFile(const QJsonObject &json);
    QJsonObject readFromMiddleWare();
    int writeToMiddleWare(const QJsonObject &json);
    bool mayTalkToMiddleWare() const;
    QString filePath() const;
    void onMonitorTimeout();
    // The queued end of revertSignal: a revert, unless the working copy already
    // took the store state at load time.
    void onStoreStateChanged();
    // dataChanged reaches the screens on the model's own thread, also when a
    // flush ran on the worker thread.
    void notifyDataChanged();

    // Guards the two copies; held only while copying, never across a store access.
    mutable QMutex _copyLock;
    // Held through a whole flush. Two flushes overlapping (the worker thread's
    // and one on the calling thread) could commit their files in one order
    // and update the store state in the other: the file one edit behind while
    // both copies agree, so no later flush would write it again.
    QMutex _flushLock;
    // Status of the last write reply of the flush in progress; guarded by _flushLock.
    int _writeStatus = 0;
    std::atomic_bool _reloadQueued;
    // True when the read of the current load got a reply from the Middleware, so
    // that status 16 counts only for an answer, not for an unreachable store.
    bool _readAnswered;
    // Status of the current load's reply (worker thread, under the load lock).
    int _readStatus;
    // Status that came with _rawJson; becomes ack when the working copy takes
    // _rawJson. Guarded by _copyLock.
    int _rawAck;
    // The queued reverts still to come for loads that handed their state to
    // the working copy at once; each only notifies. Back to 0 when a later
    // load changes the store state without handing it over, so that the
    // reverts still queued adopt that state. Guarded by _copyLock.
    int _statesTakenPending;
    // What has been logged about this model's replies and file, so that a
    // lasting problem is recorded once, not at every reload.
    int _reportedStatus;
    bool _reportedUnreadableBody;
    bool _reportedUnreadableFile;
    // What tells a model file's content apart without reading it: a write
    // replaces the file (a new inode), and an edit in place changes its
    // modification time or size.
    struct FileStamp {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = -1;
        bool operator==(const FileStamp &other) const;
    };
    // The stamp of the file at path; one matching no file read when it
    // cannot be taken.
    static FileStamp stampOf(const QString &path);
    // The stamp of the model file when it was last read whole, and the state
    // read then: a reload of a file that still has that stamp hands back that
    // state without opening the file. Loading thread only.
    FileStamp _lastFileStamp;
    QJsonObject _lastFileState;
    // The body of the last Middleware read reply and its decoded object: a
    // reply with the same bytes is not decoded again. Used on the connection's
    // thread only.
    QByteArray _lastReplyBody;
    QJsonObject _lastReplyState;
    // Whether _lastReplyBody held a document past MaxDocumentValues.
    bool _lastReplyOversized;
};

#endif
