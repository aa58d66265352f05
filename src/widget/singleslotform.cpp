/*
 * Draws one ordinary card slot from its slot object. onSlotChanged records the card type and
 * status, sets the caption text and the style-sheet states, then shows the card's marks and
 * finally fills the connector row. The marks read the stored status, so it is stored first. Every
 * widget change goes through RepaintGuard, so a repeated slot object repaints nothing. The caption
 * is also rewritten on a language change from the stored card type, and the loading animation runs
 * only while its mark is visible.
 */
#include "singleslotform.h"
#include "ui_singleslotform.h"

#include "devicestatus.h"
#include "interfaceform.h"
#include "translatorhelper.h"
#include "repaintguard.h"

#include <QJsonArray>
#include <QMovie>

#include <cstdio>

using namespace DeviceStatus;

namespace {

enum CardType { InputCard = 1, OutputCard = 2, MultiviewerCard = 4 };
enum LoadStatus { LoadFailed = 0, Loading = 2 };
enum CardMode { BackupMode = 0, CopyMode = 1 };

// A missing key or a non-number value reads as 0.
int number(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toInt();
}

// True when slot.functions[output].functionType is 1; any missing level reads as 0 and gives
// false.
bool copyFunction(const QJsonObject &slot, const char *output)
{
    return slot.value(QStringLiteral("functions"))
               .toObject()
               .value(QLatin1String(output))
               .toObject()
               .value(QStringLiteral("functionType"))
               .toInt()
        == 1;
}

// The caption's kind, which the form's style sheet colours.
QString captionKind(int cardType)
{
    switch (cardType) {
    case InputCard:
        return QStringLiteral("input");
    case OutputCard:
        return QStringLiteral("output");
    case MultiviewerCard:
        return QStringLiteral("multiviewer");
    default:
        return QStringLiteral("none");
    }
}

} // namespace

SingleSlotForm::SingleSlotForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SingleSlotForm)
    , m_loadingMovie(new QMovie(QStringLiteral(":/Lark/image/device_page/st2110/img_loading.gif"), QByteArray(), this))
{
    ui->setupUi(this);
    ui->st2110loadImage->setMovie(m_loadingMovie);
    // Without this attribute a plain QWidget subclass does not paint the background its style
    // sheet gives it.
    setAttribute(Qt::WA_StyledBackground);
    // Set here rather than in the form, whose XML would have to escape the "&".
    RepaintGuard::setPicture(ui->ipctittleImage, QStringLiteral(":/Lark/image/device_page/Lark_ndi&ipc/ipc.png"));
    RepaintGuard::setPicture(ui->nditittleImage, QStringLiteral(":/Lark/image/device_page/Lark_ndi&ipc/ndi.png"));
    // retranslateCaption reads m_cardType, so a language change before the first slot leaves the
    // caption empty.
    connect(TranslatorHelper::getInstance(), &TranslatorHelper::translatorChanged, this,
            &SingleSlotForm::retranslateCaption);
}

SingleSlotForm::~SingleSlotForm()
{
    delete ui;
}

void SingleSlotForm::onSlotChanged(const QJsonObject &slot)
{
    const int modelId = number(slot, "modelId");
    // Stored before retranslateCaption and showMarks, which read these members rather than the
    // slot.
    m_cardType = number(slot, "cardType");
    m_status = number(slot, "status");
    retranslateCaption();
    const QString status = QString::number(m_status);
    RepaintGuard::setStyleState(ui->label, "caption", captionKind(m_cardType));
    RepaintGuard::setStyleState(ui->label, "slotStatus", status);
    showMarks(slot, modelId);
    RepaintGuard::setStyleState(ui->wrongBorder, "slotStatus", status);
    showConnectors(slot, modelId);
}

void SingleSlotForm::SetWrongPlaceVisable(bool visible)
{
    RepaintGuard::setShown(ui->wrongBorder, visible);
}

void SingleSlotForm::retranslateCaption()
{
    switch (m_cardType) {
    // Any other card type, including 0 before the first slot, clears the caption.
    case MultiviewerCard:
        RepaintGuard::setText(ui->label, tr("MVR"));
        break;
    case InputCard:
        RepaintGuard::setText(ui->label, tr("IN"));
        break;
    case OutputCard:
        RepaintGuard::setText(ui->label, tr("OUT"));
        break;
    default:
        RepaintGuard::setText(ui->label, QString());
        break;
    }
}

void SingleSlotForm::showMarks(const QJsonObject &slot, int modelId)
{
    RepaintGuard::setShown(ui->voiceImage, modelId == Card::id(Card::INPUT_HDMI_AUDIO)
                                              || modelId == Card::id(Card::INPUT_2xHDMI2P0_2xDP12_AUDIO)
                                              || modelId == Card::INPUT_VQ_4xHDMI_4xAUDIO);

    const bool st2110 = modelId == Card::id(Card::INPUT_ST2110);
    const int loadStatus = number(slot, "loadStatus");
    // Example: an ST 2110 card with loadStatus 2 shows the error frame and the loading mark and
    // hides the normal mark. With loadStatus 0 it shows the frame and the failure mark. Any other
    // value shows only the normal mark. On other models all four stay hidden.
    const bool loadFailed = st2110 && loadStatus == LoadFailed;
    const bool loading = st2110 && loadStatus == Loading;
    RepaintGuard::setShown(ui->st2110Image_err, loadFailed || loading);
    RepaintGuard::setShown(ui->st2110loadImage_err, loadFailed);
    RepaintGuard::setShown(ui->st2110Image, st2110 && !loadFailed && !loading);
    setLoadingMarkShown(loading);

    RepaintGuard::setShown(ui->ipctittleImage, modelId == Card::id(Card::INPUT_IPC));
    RepaintGuard::setShown(ui->nditittleImage, modelId == Card::id(Card::INPUT_NDI));
    RepaintGuard::setShown(ui->copyImage3, modelId == Card::id(Card::OUTPUT_HDMI2_0_COPY)
                                              || modelId == Card::id(Card::OUTPUT_12GSDI));

    // Copy marks show only while the slot status is 1, each for an output whose functionType is 1.
    const bool copyState = m_status == 1;
    RepaintGuard::setShown(ui->copyImage1, copyState && copyFunction(slot, "id0"));
    RepaintGuard::setShown(ui->copyImage2, copyState && copyFunction(slot, "id1"));

    const int cardMode = number(slot, "cardMode");
    const bool modeMarks = modelId == Card::id(Card::OUTPUT_FIBER) && (cardMode == CopyMode || cardMode == BackupMode);
    // Pictures are set only for the two known modes; otherwise both marks are hidden and keep
    // whatever they last showed.
    if (modeMarks) {
        std::printf("cardMode is %d\n", cardMode);
        std::fflush(stdout);
        const bool copy = cardMode == CopyMode;
        RepaintGuard::setPicture(ui->cardmodeImage1,
                                copy ? QStringLiteral(":/Lark/image/device_page/copy_backup_lark/img_copy_up_lark.png")
                                     : QStringLiteral(":/Lark/image/device_page/copy_backup_lark/img_backup_up_lark.png"));
        RepaintGuard::setPicture(
            ui->cardmodeImage2,
            copy ? QStringLiteral(":/Lark/image/device_page/copy_backup_lark/img_copy_bottom_lark.png")
                 : QStringLiteral(":/Lark/image/device_page/copy_backup_lark/img_backup_bottom_lark.png"));
    }
    RepaintGuard::setShown(ui->cardmodeImage1, modeMarks);
    RepaintGuard::setShown(ui->cardmodeImage2, modeMarks);
}

void SingleSlotForm::showConnectors(const QJsonObject &slot, int modelId)
{
    // A missing "interfaces" reads as an empty array, which removes every connector form.
    const QJsonArray interfaces = slot.value(QStringLiteral("interfaces")).toArray();
    // The row keeps its connector forms from one update to the next; only the
    // number of connectors creates or removes forms.
    while (m_connectors.size() > interfaces.size()) {
        // takeLast removes the form from the vector, and deleting the widget also takes it out of
        // the layout.
        delete m_connectors.takeLast();
    }
    while (m_connectors.size() < interfaces.size()) {
        auto *form = new InterfaceForm(ui->horizontalLayoutWidget);
        ui->horizontalLayout->addWidget(form);
        m_connectors.append(form);
    }

    const int hardwareType = number(slot, "hardwareType");
    // The casts keep the low eight bits, so values are taken modulo 256; for example 257 becomes
    // 1.
    const auto loadStatus = static_cast<uchar>(number(slot, "loadStatus"));
    const QJsonArray senderInterfaceStatus = slot.value(QStringLiteral("senderInterfaceStatus")).toArray();
    for (int i = 0; i < interfaces.size(); ++i) {
        const QJsonObject intf = interfaces.at(i).toObject();
        const QJsonObject audio = intf.value(QStringLiteral("audioInterface")).toObject();
        const auto functionType = static_cast<uchar>(number(intf, "functionType"));
        const auto interfaceId = static_cast<uchar>(number(intf, "interfaceId"));
        InterfaceForm *form = m_connectors.at(i);
        form->onIntfTypeChanged(static_cast<uchar>(number(intf, "interfaceType")),
                                static_cast<uchar>(number(intf, "iSignal")), functionType, modelId, hardwareType,
                                loadStatus, interfaceId, senderInterfaceStatus);
        form->onAudioChanged(functionType, static_cast<uchar>(number(audio, "linkStatus")));
        form->onAudioVisable(static_cast<uchar>(number(audio, "withAudioInterface")), interfaceId);
        // Only a "hide" of exactly 1 hides the picture; the placeholders SlotPlacement inserts set
        // it.
        form->setIntfImgVisable(number(intf, "hide") != 1);
    }
}

const QMovie *SingleSlotForm::loadingMovie() const
{
    return m_loadingMovie;
}

// The animation plays while the mark shows, not from construction on: the
// mark shows only while an ST 2110 card loads, and a movie playing behind a
// hidden label would still decode a frame and wake the board twice a second,
// for every slot form, also on the models that never show the widget UI.
void SingleSlotForm::setLoadingMarkShown(bool shown)
{
    RepaintGuard::setShown(ui->st2110loadImage, shown);
    // The stored flag makes start() and stop() run only on a change, while the label's visibility
    // is still set on every call.
    if (shown == m_loadingShown)
        return;
    m_loadingShown = shown;
    if (shown)
        m_loadingMovie->start();
    else
        m_loadingMovie->stop();
}
