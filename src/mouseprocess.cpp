/*
 * Watches the touch controller's input device on a thread of its own and emits activity() for each
 * read of input records. The constructor makes a wake pipe. run() finds the device, then sleeps in
 * poll() on both the device and the pipe's read end. stop() writes a byte to the pipe so that
 * poll() returns and the loop ends. The destructor stops and joins the thread before it closes the
 * pipe.
 */
#include "mouseprocess.h"

#include "devicepath.h"
#include "qtlog2.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {
const int kInputDeviceCount = 10;
// One read takes up to this much: a few input event records.
const int kReadSize = 128;
} // namespace

const char *const MouseProcess::kTouchControllerName = "goodix-ts";

MouseProcess::MouseProcess(QObject *parent)
    : QThread(parent)
{
    // Named so that a per-thread look at the running panel (top -H, /proc)
    // tells this thread apart.
    setObjectName(QStringLiteral("MouseProcess"));
    // On failure both ends are set to -1, so stop() writes nothing and the destructor closes
    // nothing.
    if (::pipe2(m_wakePipe, O_CLOEXEC) != 0) {
        m_wakePipe[0] = -1;
        m_wakePipe[1] = -1;
    }
}

MouseProcess::~MouseProcess()
{
    stop();
    wait();
    if (m_wakePipe[0] >= 0) {
        ::close(m_wakePipe[0]);
        ::close(m_wakePipe[1]);
    }
}

void MouseProcess::stop()
{
    if (m_wakePipe[1] >= 0) {
        const char wake = 1;
        ssize_t ignored = ::write(m_wakePipe[1], &wake, 1);
        Q_UNUSED(ignored);
    }
}

QString MouseProcess::findTouchDevice()
{
    for (int i = 0; i < kInputDeviceCount; ++i) {
        const QString inputDir = DevicePath::fixed(QStringLiteral("/sys/class/input/event%1").arg(i));
        // The search ends at the first missing eventN, so devices numbered after a gap are not
        // looked at.
        if (!QFileInfo(inputDir).isDir()) {
            LOG_INFO("not find %s", qUtf8Printable(inputDir));
            return QString();
        }
        QFile name(inputDir + QStringLiteral("/device/name"));
        if (name.open(QIODevice::ReadOnly) && name.readAll().contains(kTouchControllerName))
            return DevicePath::fixed(QStringLiteral("/dev/input/event%1").arg(i));
    }
    return QString();
}

void MouseProcess::run()
{
    const QString device = findTouchDevice();
    if (device.isEmpty())
        return;
    const QByteArray encodedDevice = QFile::encodeName(device);
    // Not blocking in open(), so stop() can always end the thread.
    const int fd = ::open(encodedDevice.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        LOG_ERROR("open the input device file(%s) failure!", encodedDevice.constData());
        return;
    }

    char buffer[kReadSize];
    for (;;) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[1].revents != 0)
            break;
        // The device is non-blocking, so EAGAIN after a spurious wake-up just goes back to poll().
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // Nothing read means the device went away.
        if (count <= 0)
            break;
        emit activity();
    }
    ::close(fd);
}
