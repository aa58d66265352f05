/*
 * Drives the panel's idle timers and backlight from ConfigModel settings and touch activity. The
 * constructor starts both timers at kIdleNeverMs, connects configuration changes to the update
 * slots and starts the MouseProcess. MouseProcess activity is re-emitted directly on its own
 * thread and reaches the reset slots through queued connections. Each timer has a "never" flag
 * recording that its configured time-out was not a usable interval, so restarts leave that timer
 * stopped. The mutex helpers own their QMutex objects and hand out the objects' addresses as
 * numeric handles.
 */
#include "utility.h"

#include "configmodel.h"
#include "modelmanager.h"
#include "mouseprocess.h"
#include "qtlog2.h"
#include "sysfsfile.h"

#include <QMutex>
#include <QTimer>

#include <limits>

const char *const Utility::kBacklightFile = "/sys/class/backlight/backlight/brightness";

Utility *Utility::getInstance()
{
    static Utility *const instance = new Utility();
    return instance;
}

Utility::Utility(QObject *parent)
    : QObject(parent)
    , mouseProcess(new MouseProcess(this))
    , screenSaverTimer(new QTimer(this))
    , screenOffTimer(new QTimer(this))
    , m_lcdTimeoutFlag(0)
    , n_lcdResetFlag(0)
    , m_screenSaverNever(false)
    , m_screenOffNever(false)
{
    screenSaverTimer->setObjectName(QStringLiteral("screenSaverTimer"));
    screenOffTimer->setObjectName(QStringLiteral("screenOffTimer"));

    if (ConfigModel *config = configModel()) {
        connect(config, &ConfigModel::dataChanged, this, &Utility::updateScreenSaverTimeout);
        connect(config, &ConfigModel::dataChanged, this, &Utility::updateScreenBrightness);
        connect(config, &ConfigModel::lcdOffTimeOutChanged, this, &Utility::updateScreenOffTimeout);
    }

    connect(screenSaverTimer, &QTimer::timeout, this, &Utility::screenSaverTrigger);
    connect(screenOffTimer, &QTimer::timeout, this, &Utility::screenOffTrigger);
    screenSaverTimer->start(kIdleNeverMs);
    screenOffTimer->start(kIdleNeverMs);

    // The touch thread emits; the timers are only ever touched on this thread.
    connect(this, &Utility::sigResetScreenSaverTimer, this, &Utility::slotResetScreenSaverTimer,
            Qt::QueuedConnection);
    connect(this, &Utility::sigResetScreen, this, &Utility::slotResetScreen, Qt::QueuedConnection);
    // These connections are direct, so the re-emission runs on the thread that emitted activity;
    // only the queued hop above reaches the timers.
    connect(mouseProcess, &MouseProcess::activity, this, &Utility::sigResetScreenSaverTimer, Qt::DirectConnection);
    connect(mouseProcess, &MouseProcess::activity, this, &Utility::sigResetScreen, Qt::DirectConnection);
    mouseProcess->start();
}

Utility::~Utility()
{
    // The touch thread is stopped and joined first, so no activity signal arrives while the object
    // is being torn down.
    mouseProcess->stop();
    mouseProcess->wait();
    // Mutexes still held through tryLock() are released before the vector that owns them is
    // destroyed.
    for (const quint64 held : qAsConst(m_heldMutexes))
        reinterpret_cast<QMutex *>(quintptr(held))->unlock();
}

quint64 Utility::createMutext()
{
    // Each mutex lives in its own unique_ptr, so its address, which is the handle, stays fixed
    // when the vector reallocates.
    m_mutexes.push_back(std::make_unique<QMutex>());
    return quint64(reinterpret_cast<quintptr>(m_mutexes.back().get()));
}

bool Utility::tryLock(quint64 lock)
{
    // A linear search over the created mutexes; a handle that matches none returns false without
    // being cast or dereferenced.
    for (const auto &mutex : m_mutexes) {
        if (quint64(reinterpret_cast<quintptr>(mutex.get())) != lock)
            continue;
        if (!mutex->tryLock())
            return false;
        // m_heldMutexes is what unLock() and the destructor consult; being a set, it holds a
        // handle at most once.
        m_heldMutexes.insert(lock);
        return true;
    }
    return false;
}

void Utility::unLock(quint64 lock)
{
    // remove() is false for an unknown or unheld handle, so the cast below only sees addresses
    // that createMutext() produced.
    if (!m_heldMutexes.remove(lock))
        return;
    reinterpret_cast<QMutex *>(quintptr(lock))->unlock();
}

void Utility::lcdTimeoutStart()
{
    restartUnlessNever(screenSaverTimer, m_screenSaverNever);
    restartUnlessNever(screenOffTimer, m_screenOffNever);
    // Clearing the flag lets slotResetScreen act again; it returns early while the flag is 1.
    m_lcdTimeoutFlag = 0;
}

void Utility::lcdTimeoutStop()
{
    screenSaverTimer->stop();
    screenOffTimer->stop();
    // With the flag at 1 slotResetScreen returns early, but slotResetScreenSaverTimer is not gated
    // and restarts the saver on the next touch.
    m_lcdTimeoutFlag = 1;
}

void Utility::screenOffTimeoutStop()
{
    screenOffTimer->stop();
    writeBacklight(0);
    n_lcdResetFlag = 1;
}

void Utility::updateScreenSaverTimeout()
{
    if (ConfigModel *config = configModel())
        m_screenSaverNever =
            !startForSeconds(screenSaverTimer, config->getValue(QStringLiteral("ScreenSaverTimeout")).toInt());
}

void Utility::updateScreenBrightness()
{
    if (ConfigModel *config = configModel())
        writeBacklight(config->getValue(QStringLiteral("ScreenBrightness")).toInt());
}

void Utility::updateScreenOffTimeout()
{
    ConfigModel *config = configModel();
    if (!config)
        return;
    const QJsonValue value = config->getValue(QStringLiteral("lcdOffTimeOut"));
    // An absent key restores the 20-day default and clears the never flag, unlike an explicit 0,
    // which stops the timer.
    if (value.isUndefined()) {
        screenOffTimer->start(kIdleNeverMs);
        m_screenOffNever = false;
        return;
    }
    LOG_INFO("ConfigModel lcdOffTimeOut: %d", value.toInt());
    m_screenOffNever = !startForSeconds(screenOffTimer, value.toInt());
}

void Utility::slotResetScreen()
{
    ConfigModel *config = configModel();
    if (!config || m_lcdTimeoutFlag != 0)
        return;
    // Each touch re-reads lcdOffTimeOut, refreshing the interval and its never flag, then relights
    // the screen at the configured brightness after screenOffTimeoutStop() darkened it.
    m_screenOffNever = !startForSeconds(screenOffTimer, config->getValue(QStringLiteral("lcdOffTimeOut")).toInt());
    writeBacklight(config->getValue(QStringLiteral("ScreenBrightness")).toInt());
}

void Utility::slotResetScreenSaverTimer()
{
    restartUnlessNever(screenSaverTimer, m_screenSaverNever);
}

ConfigModel *Utility::configModel()
{
    // Looked up on every call, so a model registered after construction is still found; null when
    // absent or not a ConfigModel.
    return qobject_cast<ConfigModel *>(ModelManager::getInstance()->getModel(QStringLiteral("ConfigModel")));
}

void Utility::writeBacklight(int percent)
{
    // Integer scaling to 0..398: 50 percent gives 50*398/100 = 199, and 33 percent gives 131.
    SysfsFile::writeValue(QString::fromLatin1(kBacklightFile), QByteArray::number(percent * kBacklightFullScale / 100));
}

bool Utility::startForSeconds(QTimer *timer, qint64 seconds)
{
    // The value is computed in 64 bits so the check sees the true value: 3000000 s gives 3e9 ms,
    // above INT_MAX, and stops the timer.
    const qint64 ms = seconds * 1000;
    if (ms <= 0 || ms > std::numeric_limits<int>::max()) {
        timer->stop();
        return false;
    }
    timer->start(int(ms));
    return true;
}

void Utility::restartUnlessNever(QTimer *timer, bool never)
{
    if (!never)
        timer->start();
}
