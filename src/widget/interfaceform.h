#ifndef INTERFACEFORM_H
#define INTERFACEFORM_H

#include <QJsonArray>
#include <QString>
#include <QWidget>

namespace Ui {
class InterfaceForm;
}

// One connector of a single-height card: its picture, chosen from the kind,
// the signal state and the card, between two small audio marks. The fiber
// outputs of the four-fiber output card blink between their backup and light
// pictures on the shared blink clock.
class InterfaceForm : public QWidget
{
    Q_OBJECT
public:
    explicit InterfaceForm(QWidget *parent = nullptr);
    ~InterfaceForm() override;

    // Chooses the connector picture. `senderInterfaceStatus` is the slot's
    // per-output status; entry `interfaceId` decides a fiber output's alert.
    void onIntfTypeChanged(uchar interfaceType, uchar iSignal, uchar functionType, int modelId, int hardwareType,
                           uchar loadStatus, uchar interfaceId, const QJsonArray &senderInterfaceStatus);
    // Both audio marks green while audio is present; `functionType` is not
    // considered.
    void onAudioChanged(uchar functionType, uchar linkStatus);
    // No marks without an audio interface; otherwise the left mark for an even
    // connector number, the right one for an odd number.
    void onAudioVisable(uchar withAudioInterface, uchar interfaceId);
    // Hides the picture only; the connector keeps its place in the row.
    // There is no call to resize the picture label: every connector picture is
    // drawn at the size it is shown at and the row's layout gives each form
    // its width, and nothing would call one (a 100 px high label would not fit
    // the 36 px row either).
    void setIntfImgVisable(bool visible);

private slots:
    // One blink step: the picture of the clock's current phase.
    void updateCaption();

private:
    void setBlinking(bool blinking);

    Ui::InterfaceForm *ui;
    QString m_main_source;
    QString m_back_source;
    bool m_blinking = false;
};

#endif
