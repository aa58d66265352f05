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
}

DoubleSlotForm::~DoubleSlotForm()
{
    setBlinking(false);
    delete ui;
}

QLabel *DoubleSlotForm::ethernetLabel(int port) const
{
    const bool twenty = modelId == Card::id(Card::OUTPUT_TWOINONE20ETH);
    const QString name = twenty ? QStringLiteral("intf%1_1").arg(port + 1) : QStringLiteral("intf%1").arg(port + 1);
    return (twenty ? ui->group20Eth : ui->group16Eth2Fiber)->findChild<QLabel *>(name);
}

QLabel *DoubleSlotForm::fiberLabel(int fiber) const
{
    return fiber == 0 ? ui->intf17 : ui->intf18;
}

int DoubleSlotForm::ethernetPorts() const
{
    return modelId == Card::id(Card::OUTPUT_TWOINONE20ETH) ? 20 : 16;
}

void DoubleSlotForm::onSlotChanged(const QJsonObject &slot)
{
    modelId = static_cast<quint16>(slot.value(QStringLiteral("modelId")).toInt());
    const bool twenty = modelId == Card::id(Card::OUTPUT_TWOINONE20ETH);
    RepaintGuard::setShown(ui->group20Eth, twenty);
    RepaintGuard::setShown(ui->group16Eth2Fiber, !twenty);

    // Odd ports (0-based) sit in the upper row, whose sockets face up.
    bool anyBlinks = false;
    for (int k = 0; k < ethernetPorts(); ++k) {
        const QString n = QString::number(k);
        intfPixmap[k] = getIntfPixmap(slot, n, k % 2 == 1);
        intfBkPixmap[k] = getIntfBkPixmap(slot, n, k % 2 == 1);
        anyBlinks = anyBlinks || intfPixmap[k] != intfBkPixmap[k];
    }
    const int fibers = twenty ? 0 : kFiberPorts;
    for (int f = 0; f < fibers; ++f) {
        const QString n = QString::number(f);
        fiberPixmap[f] = getFiberPixmap(slot, n, f == 1);
        fiberBkPixmap[f] = getFiberBkPixmap(slot, n, f == 1);
        anyBlinks = anyBlinks || fiberPixmap[f] != fiberBkPixmap[f];
    }

    const QString groupStyle = slot.value(QStringLiteral("workStatus")).toInt() == 1
        ? QStringLiteral("background-color: rgba(97,63,32,100);border:none")
        : QStringLiteral("background-color: #2D2E35;border:none");
    RepaintGuard::setStyle(ui->group16Eth2Fiber, groupStyle);
    RepaintGuard::setStyle(ui->group20Eth, groupStyle);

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
    for (int k = 0; k < ethernetPorts(); ++k)
        RepaintGuard::setPicture(ethernetLabel(k), back ? intfBkPixmap[k] : intfPixmap[k]);
    if (modelId == Card::id(Card::OUTPUT_TWOINONE20ETH))
        return;
    for (int f = 0; f < kFiberPorts; ++f)
        RepaintGuard::setPicture(fiberLabel(f), back ? fiberBkPixmap[f] : fiberPixmap[f]);
}

void DoubleSlotForm::setBlinking(bool blinking)
{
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
