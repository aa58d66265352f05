#ifndef SINGLESLOTFORM_H
#define SINGLESLOTFORM_H

#include <QJsonObject>
#include <QVector>
#include <QWidget>

class InterfaceForm;
class QMovie;

namespace Ui {
class SingleSlotForm;
}

// An ordinary (single-height) card of the compact panel: its caption (IN,
// OUT, MVR), the marks of the card (audio, ST 2110 state, IP camera or NDI
// title, copy and mode marks), the state overlay, and a row of connectors.
// The form's style sheet colours the caption by its "caption" kind and, with
// the overlay, by the slot's "slotStatus"; both are set on every draw.
class SingleSlotForm : public QWidget
{
    Q_OBJECT
public:
    explicit SingleSlotForm(QWidget *parent = nullptr);
    ~SingleSlotForm() override;

    // Draws one slot object of the device status document, with its
    // "interfaces" already in the order the row shows them.
    void onSlotChanged(const QJsonObject &slot);
    // Shows or hides the state overlay.
    void SetWrongPlaceVisable(bool visible);

    // The animation of the ST 2110 loading mark.
    const QMovie *loadingMovie() const;

private slots:
    // The caption in the current language.
    void retranslateCaption();

private:
    void showMarks(const QJsonObject &slot, int modelId);
    void showConnectors(const QJsonObject &slot, int modelId);
    void setLoadingMarkShown(bool shown);

    Ui::SingleSlotForm *ui;
    QMovie *m_loadingMovie;
    QVector<InterfaceForm *> m_connectors;
    int m_cardType = 0;
    int m_status = 0;
    bool m_loadingShown = false;
};

#endif
