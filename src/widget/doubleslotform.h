#ifndef DOUBLESLOTFORM_H
#define DOUBLESLOTFORM_H

#include <QJsonObject>
#include <QString>
#include <QVector>
#include <QWidget>

class QLabel;

namespace Ui {
class DoubleSlotForm;
}

// The two double-height sender cards of the compact panel: the two-in-one
// sender with 16 Ethernet and 2 fiber ports, and the one with 20 Ethernet
// ports. Each port shows its link (or light) state; copy-with-link and
// backup-with-light ports blink on the shared blink clock. The form's style
// sheet tints both port groups while their "busy" property is "true" (the
// slot's work state).
class DoubleSlotForm : public QWidget
{
    Q_OBJECT
public:
    explicit DoubleSlotForm(QWidget *parent = nullptr);
    ~DoubleSlotForm() override;

    // Draws one slot object of either sender card.
    void onSlotChanged(const QJsonObject &slot);
    // The slot now holds another card: nothing here blinks any more.
    void stopBlinking();

private slots:
    // One blink step: every port shows the picture of the clock's phase.
    void updateCaption();

private:
    static constexpr int kMaxEthernetPorts = 20;
    static constexpr int kFiberPorts = 2;

    // The Ethernet port pictures of the card drawn last, port 1 first.
    const QVector<QLabel *> &ethernetLabels() const;
    void setBlinking(bool blinking);

    Ui::DoubleSlotForm *ui;
    QVector<QLabel *> m_sixteenPortLabels;
    QVector<QLabel *> m_twentyPortLabels;
    QLabel *m_fiberLabels[kFiberPorts];
    QString intfPixmap[kMaxEthernetPorts];
    QString intfBkPixmap[kMaxEthernetPorts];
    QString fiberPixmap[kFiberPorts];
    QString fiberBkPixmap[kFiberPorts];
    quint16 modelId;
    bool m_blinking = false;
};

#endif
