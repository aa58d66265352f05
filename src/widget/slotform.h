#ifndef SLOTFORM_H
#define SLOTFORM_H

#include <QJsonObject>
#include <QWidget>

namespace Ui {
class SlotForm;
}

// One card slot of the compact panel's device window. It holds two bodies,
// one for ordinary cards and one for the double-height sender cards, which
// grows upward over the position above the slot. For cards whose connectors
// need fixed places it rebuilds the connector list before drawing.
class SlotForm : public QWidget
{
    Q_OBJECT
public:
    explicit SlotForm(QWidget *parent = nullptr);
    ~SlotForm() override;

    // The form's y position on the device window when it holds an ordinary
    // card; the window sets it once it has placed the form.
    void setDefaultY(int y);

    // Draws one slot object. A slot without card information ("modelId" 0)
    // keeps what it shows; an unchanged slot object repaints nothing.
    void onSlotChanged(const QJsonObject &slot);

private:
    Ui::SlotForm *ui;
    // A double-height card grows the form upward from here.
    int default_y = 0;
    QJsonObject m_drawn;
};

#endif
