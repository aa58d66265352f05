#ifndef BOOTWINDOW_H
#define BOOTWINDOW_H

#include <QMainWindow>
#include <QString>
#include <QTimer>

class DeviceNoMarkModel;

namespace Ui {
class BootWindow;
}

// The compact panel's start-up page: the logo, a progress bar and the text
// "Starting the system...... N%". Every 20 ms it follows the Middleware's
// start-up rate; at 100 it lets every model talk to the Middleware and, once
// the device status document is there (or the device reports limited
// status), asks the shell to show the device window, once.
class BootWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 20;

    BootWindow(QWidget *parent, DeviceNoMarkModel *model);
    ~BootWindow() override;

    // "Starting the system...... <rate>%"; also kept as the last text built.
    QString getPercentageRateText(int rate);
    const QTimer &tickTimer() const;

signals:
    // Asks the shell to show page `number` (1: the device window).
    void display(int number);

public slots:
    // One tick: the rate, the text, the bar and the switch decision.
    void updateCaption();
    // Starts the ticks and sets the bar to its starting value. The bar itself
    // keeps that value; no copy of it is kept beside it, as nothing reads one.
    void Loading();
    // The logo, from the branding file.
    void onCustomChanged();

private:
    Ui::BootWindow *ui;
    DeviceNoMarkModel *deviceNomarkModel;
    QTimer m_timer;
    QString m_perctange_str;
    // Set once the switch to the device window has been decided.
    quint8 m_finish = 0;
};

#endif
