/*
 * Keeps one connector picture current. onIntfTypeChanged takes either a main-and-back pair from
 * InterfacePictures::fiberOutput or a single picture from InterfacePictures::connector. Only the
 * pair path can make the form blink: it then joins the shared blink clock, and updateCaption swaps
 * the picture on each tick. The other path leaves the clock. The audio marks are handled apart
 * from the connector picture, by one call for their colour and one for which side shows.
 */
#include "interfaceform.h"
#include "ui_interfaceform.h"

#include "blinkclock.h"
#include "devicestatus.h"
#include "interfacepictures.h"
#include "repaintguard.h"

#include <QJsonObject>

using namespace DeviceStatus;

InterfaceForm::InterfaceForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::InterfaceForm)
{
    ui->setupUi(this);
    // A hidden picture keeps its cell, so the row does not close up.
    QSizePolicy policy = ui->intf->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    ui->intf->setSizePolicy(policy);
}

InterfaceForm::~InterfaceForm()
{
    // Leaves the blink clock before ui is deleted, so no later tick reaches the form's labels.
    setBlinking(false);
    delete ui;
}

void InterfaceForm::onIntfTypeChanged(uchar interfaceType, uchar iSignal, uchar functionType, int modelId,
                                      int hardwareType, uchar loadStatus, uchar interfaceId,
                                      const QJsonArray &senderInterfaceStatus)
{
    if (interfaceType == Interface::FIBER) {
        // An interfaceId past the end of the array reads as an empty object, so slaveStatus is 0
        // and the output shows no alert.
        const bool alert =
            senderInterfaceStatus.at(interfaceId).toObject().value(QStringLiteral("slaveStatus")).toInt() == 1;
        const InterfacePictures::BlinkPair pair = InterfacePictures::fiberOutput(iSignal, alert);
        m_main_source = pair.main;
        m_back_source = pair.back;
        // Only the four-fiber output card shows the backup-with-light state as a blink.
        const bool blinking = modelId == Card::id(Card::OUTPUT_FIBER) && pair.main != pair.back;
        // On any other card, or when both pictures match, the main picture is shown steadily.
        setBlinking(blinking);
        RepaintGuard::setPicture(ui->intf,
                                blinking && BlinkClock::instance()->backPhase() ? m_back_source : m_main_source);
        return;
    }
    // Non-fiber connectors never blink: the stored pair is cleared and the form leaves the clock
    // before the single picture is drawn.
    m_main_source.clear();
    m_back_source.clear();
    setBlinking(false);
    RepaintGuard::setPicture(ui->intf, InterfacePictures::connector(interfaceType, iSignal, functionType, modelId,
                                                                   hardwareType, loadStatus));
}

void InterfaceForm::onAudioChanged(uchar, uchar linkStatus)
{
    const QString mark = linkStatus != 0 ? QStringLiteral(":/Lark/image/device_page/audio/audio_s_green.png")
                                         : QStringLiteral(":/Lark/image/device_page/audio/audio_s_nor.png");
    RepaintGuard::setPicture(ui->imageLeft, mark);
    RepaintGuard::setPicture(ui->imageRight, mark);
}

void InterfaceForm::onAudioVisable(uchar withAudioInterface, uchar interfaceId)
{
    const bool even = interfaceId % 2 == 0;
    RepaintGuard::setShown(ui->imageLeft, withAudioInterface != 0 && even);
    RepaintGuard::setShown(ui->imageRight, withAudioInterface != 0 && !even);
}

void InterfaceForm::setIntfImgVisable(bool visible)
{
    RepaintGuard::setShown(ui->intf, visible);
}

void InterfaceForm::updateCaption()
{
    // No m_blinking check is needed here, because this slot is connected only while the form
    // blinks.
    RepaintGuard::setPicture(ui->intf, BlinkClock::instance()->backPhase() ? m_back_source : m_main_source);
}

void InterfaceForm::setBlinking(bool blinking)
{
    if (blinking == m_blinking)
        return;
    m_blinking = blinking;
    BlinkClock *clock = BlinkClock::instance();
    if (blinking) {
        connect(clock, &BlinkClock::ticked, this, &InterfaceForm::updateCaption);
        clock->join(this);
    } else {
        disconnect(clock, &BlinkClock::ticked, this, &InterfaceForm::updateCaption);
        clock->leave(this);
    }
}
