/*
 * Places and draws one card slot. A double-height sender card gets the tall geometry and the
 * double body. Any other card gets the ordinary geometry and body, with its connectors rebuilt by
 * SlotPlacement. Both geometries are measured from default_y.
 */
#include "slotform.h"
#include "ui_slotform.h"

#include "devicestatus.h"
#include "slotplacement.h"

using namespace DeviceStatus;

namespace {
// A double-height card takes the slot and the position above it.
const int kSingleHeight = 36;
const int kDoubleHeight = 74;
// With default_y 100 a double card spans y 62 to 136, the same bottom edge as an ordinary card at
// 100 with height 36.
const int kDoubleRise = 38;
} // namespace

SlotForm::SlotForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SlotForm)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
}

SlotForm::~SlotForm()
{
    delete ui;
}

void SlotForm::setDefaultY(int y)
{
    default_y = y;
}

void SlotForm::onSlotChanged(const QJsonObject &slot)
{
    // The cast keeps the low 16 bits, so 65536 reads as 0 and is ignored.
    const int modelId = static_cast<quint16>(slot.value(QStringLiteral("modelId")).toInt());
    if (modelId == 0 || slot == m_drawn)
        return;
    // Holds the slot as reported, before the connector row is rebuilt, so the next comparison is
    // against the raw object.
    m_drawn = slot;

    if (modelId == Card::id(Card::OUTPUT_TWOINONE) || modelId == Card::id(Card::OUTPUT_TWOINONE20ETH)) {
        setGeometry(x(), default_y - kDoubleRise, width(), kDoubleHeight);
        ui->singleSlot->SetWrongPlaceVisable(false);
        ui->singleSlot->hide();
        ui->doubleSlot->show();
        ui->doubleSlot->onSlotChanged(slot);
        return;
    }

    setGeometry(x(), default_y, width(), kSingleHeight);
    ui->doubleSlot->stopBlinking();
    ui->doubleSlot->hide();
    ui->singleSlot->show();

    // The 12G-SDI input and the audio card show no state overlay.
    const bool overlay = modelId != Card::id(Card::INPUT_12GSDI) && modelId != Card::id(Card::INPUT_AUDIO);
    ui->singleSlot->SetWrongPlaceVisable(overlay);

    QJsonObject placed = slot;
    placed.insert(QStringLiteral("interfaces"),
                  SlotPlacement::connectorRow(modelId, slot.value(QStringLiteral("interfaces")).toArray()));
    ui->singleSlot->onSlotChanged(placed);
}
