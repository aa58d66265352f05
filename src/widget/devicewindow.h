#ifndef DEVICEWINDOW_H
#define DEVICEWINDOW_H

#include <QJsonObject>
#include <QMainWindow>
#include <QTimer>

class DeviceNoMarkModel;
class QLabel;
class SlotForm;

namespace Ui {
class DeviceWindow;
}

// The compact panel's one status page: six card slots, the controller card's
// genlock, Ethernet and USB connectors, temperature, fan and voltage states,
// the device logo, the rotating network address, the wrong-position warning
// and the limited-status mark. It redraws from the device status document
// whenever the detail or address model changes, follows the language and the
// branding, and pauses the multiviewer slot model while an upgrade runs.
class DeviceWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Period of the address rotation and the limited-status check.
    static constexpr int kPollMs = 3000;

    DeviceWindow(QWidget *parent, DeviceNoMarkModel *model);
    ~DeviceWindow() override;

    const QTimer &pollTimer() const;

signals:
    // Asks the shell to show page `number`; this window never asks.
    void display(int number);

public slots:
    // Redraws from the current device status document.
    void onMainWindowChanged();
    // The logo, from the branding file.
    void onCustomChanged();
    // Captions, warning text and state words in the new language.
    void onTranslatorChanged();
    // Pauses the multiviewer slot model while an upgrade starts, resumes it when done.
    void onUpgradeStaChanged();
    // Shows the next of address, mask and gateway.
    void onIpPollingChanged();
    // The warning mark while the detail model reports limited status.
    void onWaningChanged();

private:
    void applyLanguage();
    void showHealth(const QJsonObject &status);
    void showHealthWord(QLabel *label, bool abnormal);
    void showControllerCard(const QJsonObject &status);
    SlotForm *slotForm(int position) const;

    Ui::DeviceWindow *ui;
    DeviceNoMarkModel *deviceNomarkModel;
    QTimer m_pollTimer;
    // Which of address, mask and gateway the next poll shows. A member, not a
    // counter shared by every device window: the program has one, so the
    // rotation is the same, and each window of a test then starts its
    // rotation at the address instead of where an earlier window left it.
    // Kept at 0 to 2, so it never runs over.
    int sn_time = 0;
    // "zh" or "en": the state words' and captions' "lang", which decides
    // their font size.
    QString m_languageCode;
};

#endif
