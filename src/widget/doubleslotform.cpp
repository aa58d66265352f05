/*
 * Draws one double-height sender card from its slot object. onSlotChanged stores a main and a back
 * picture for each port, and updateCaption then puts one of the two on every label. When any
 * port's two pictures differ, the form joins the shared blink clock, so updateCaption also runs on
 * each tick and shows the back pictures during the clock's back phase. modelId, taken from the
 * last slot object, picks the 20-port or the 16-plus-2 layout for both steps, so a card that is
 * neither is drawn as the 16-port one.
 */
#include "doubleslotform.h"
#include "ui_doubleslotform.h"

#include "blinkclock.h"
#include "devicestatus.h"
#include "senderportpictures.h"
#include "repaintguard.h"

using namespace DeviceStatus;

DoubleSlotForm::DoubleSlotForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DoubleSlotForm)
    , modelId(static_cast<quint16>(Card::id(Card::OUTPUT_TWOINONE)))
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    m_sixteenPortLabels = {ui->intf1,  ui->intf2,  ui->intf3,  ui->intf4,  ui->intf5,  ui->intf6,
                           ui->intf7,  ui->intf8,  ui->intf9,  ui->intf10, ui->intf11, ui->intf12,
                           ui->intf13, ui->intf14, ui->intf15, ui->intf16};
    m_twentyPortLabels = {ui->intf1_1,  ui->intf2_1,  ui->intf3_1,  ui->intf4_1,  ui->intf5_1,
                          ui->intf6_1,  ui->intf7_1,  ui->intf8_1,  ui->intf9_1,  ui->intf10_1,
                          ui->intf11_1, ui->intf12_1, ui->intf13_1, ui->intf14_1, ui->intf15_1,
                          ui->intf16_1, ui->intf17_1, ui->intf18_1, ui->intf19_1, ui->intf20_1};
    m_fiberLabels[0] = ui->intf17;
    m_fiberLabels[1] = ui->intf18;
}

DoubleSlotForm::~DoubleSlotForm()
{
    // Leaves the blink clock and drops the tick connection before ui and its labels are deleted.
    setBlinking(false);
    delete ui;
}

const QVector<QLabel *> &DoubleSlotForm::ethernetLabels() const
{
    return modelId == Card::id(Card::OUTPUT_TWOINONE20ETH) ? m_twentyPortLabels : m_sixteenPortLabels;
}

void DoubleSlotForm::onSlotChanged(const QJsonObject &slot)
{
    // Stored first, because ethernetLabels() and updateCaption read it to choose the layout.
    modelId = static_cast<quint16>(slot.value(QStringLiteral("modelId")).toInt());
    const bool twenty = modelId == Card::id(Card::OUTPUT_TWOINONE20ETH);
    RepaintGuard::setShown(ui->group20Eth, twenty);
    RepaintGuard::setShown(ui->group16Eth2Fiber, !twenty);

    // Odd ports (0-based) sit in the upper row, whose sockets face up.
    bool anyBlinks = false;
    for (int k = 0; k < ethernetLabels().size(); ++k) {
        const QString n = QString::number(k);
        intfPixmap[k] = getIntfPixmap(slot, n, k % 2 == 1);
        intfBkPixmap[k] = getIntfBkPixmap(slot, n, k % 2 == 1);
        // A port blinks when its main and back pictures differ, and one such port is enough to put
        // the whole form on the clock.
        anyBlinks = anyBlinks || intfPixmap[k] != intfBkPixmap[k];
    }
    // The 20-port card has no fiber ports, so the stored fiber pictures stay as they were and
    // updateCaption skips them.
    const int fibers = twenty ? 0 : kFiberPorts;
    for (int f = 0; f < fibers; ++f) {
        const QString n = QString::number(f);
        fiberPixmap[f] = getFiberPixmap(slot, n, f == 1);
        fiberBkPixmap[f] = getFiberBkPixmap(slot, n, f == 1);
        anyBlinks = anyBlinks || fiberPixmap[f] != fiberBkPixmap[f];
    }

    // workStatus 1 marks the card busy. Any other value, or a missing key, clears the mark on both
    // groups, whichever of them is shown.
    const QString busy = slot.value(QStringLiteral("workStatus")).toInt() == 1 ? QStringLiteral("true")
                                                                                 : QStringLiteral("false");
    RepaintGuard::setStyleState(ui->group16Eth2Fiber, "busy", busy);
    RepaintGuard::setStyleState(ui->group20Eth, "busy", busy);

    // Blinking is settled before the redraw, so updateCaption already knows whether to follow the
    // clock's phase.
    setBlinking(anyBlinks);
    updateCaption();
}

void DoubleSlotForm::stopBlinking()
{
    setBlinking(false);
}

void DoubleSlotForm::updateCaption()
{
    const bool back = m_blinking && BlinkClock::instance()->backPhase();
    const QVector<QLabel *> &ports = ethernetLabels();
    for (int k = 0; k < ports.size(); ++k)
        RepaintGuard::setPicture(ports.at(k), back ? intfBkPixmap[k] : intfPixmap[k]);
    if (modelId == Card::id(Card::OUTPUT_TWOINONE20ETH))
        return;
    for (int f = 0; f < kFiberPorts; ++f)
        RepaintGuard::setPicture(m_fiberLabels[f], back ? fiberBkPixmap[f] : fiberPixmap[f]);
}

void DoubleSlotForm::setBlinking(bool blinking)
{
    // A call with the current state returns here, so the tick connection and the clock membership
    // are each made or undone only once per change.
    if (blinking == m_blinking)
        return;
    m_blinking = blinking;
    BlinkClock *clock = BlinkClock::instance();
    if (blinking) {
        connect(clock, &BlinkClock::ticked, this, &DoubleSlotForm::updateCaption);
        clock->join(this);
    } else {
        disconnect(clock, &BlinkClock::ticked, this, &DoubleSlotForm::updateCaption);
        clock->leave(this);
    }
}
