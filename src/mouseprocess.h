#ifndef MOUSEPROCESS_H
#define MOUSEPROCESS_H

#include <QString>
#include <QThread>

// Watches the touch controller's input device on its own thread and reports
// every burst of input records as activity; what the records say does not
// matter. The thread ends when there is no touch controller or the device
// goes away, and never polls: it sleeps in the kernel until input arrives.
class MouseProcess : public QThread
{
    Q_OBJECT
public:
    // Name the touch controller's driver gives its input device.
    static const char *const kTouchControllerName;

    explicit MouseProcess(QObject *parent = nullptr);
    // Stops the thread and waits for it.
    ~MouseProcess() override;

    // Wakes run() and makes it end.
    void stop();

    // "/dev/input/eventN" (with the sysroot prefix) of the first of event0 to
    // event9 whose device name contains kTouchControllerName; empty when none
    // does or the search reaches a missing eventN.
    static QString findTouchDevice();

signals:
    // Emitted on the touch thread after every successful read.
    void activity();

protected:
    void run() override;

private:
    int m_wakePipe[2];
};

#endif
