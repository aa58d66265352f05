#ifndef WIDGETMANAGER_H
#define WIDGETMANAGER_H

#include <QWidget>

class BootWindow;
class DeviceNoMarkModel;
class DeviceWindow;
class QStackedLayout;
class QVBoxLayout;

// The compact model's status display (480x320), shown instead of the touch
// UI: the boot window (page 0) until the device has started, then the device
// window (page 1). Created at every start-up; the boot window follows the
// Middleware's start-up and completes initialisation also while the shell
// stays hidden.
class WidgetManager : public QWidget
{
    Q_OBJECT
public:
    // `model` is the branding model; it may be null (no logo changes then).
    WidgetManager(QWidget *parent, DeviceNoMarkModel *model);

    BootWindow *bootWindow() const;
    DeviceWindow *deviceWindow() const;
    // The page on top: 0 boot, 1 device.
    int currentPage() const;

private:
    DeviceNoMarkModel *deviceNomarkModel;
    BootWindow *bootwindow;
    DeviceWindow *devicewindow;
    QStackedLayout *stackLayout;
    QVBoxLayout *mainLayout;
};

#endif
