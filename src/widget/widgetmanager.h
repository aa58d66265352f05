#ifndef WIDGETMANAGER_H
#define WIDGETMANAGER_H

#include <QWidget>

class QLabel;

// The compact model's status display (480x320), shown instead of the touch UI.
// Until the device has started it shows the start-up progress; once the
// Middleware reports 100 % it lets every model talk to the Middleware.
class WidgetManager : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetManager(QWidget *parent = nullptr);

private slots:
    void followStartUp();

private:
    QLabel *m_progress;
};

#endif
