/*
 * Draws the device status page from the JSON the models hold. onMainWindowChanged reads the detail
 * model's document, hands each of the six slot objects to its slot form, and then redraws the
 * health words and the controller card's connector pictures. Models are looked up by name in the
 * ModelManager on every call, so a model that is not registered leaves its part of the page
 * unchanged. One poll timer drives both the limited-status warning and the address rotation, while
 * language, branding and upgrade changes arrive through their own signals.
 */
#include "devicewindow.h"
#include "ui_devicewindow.h"

#include "devicedetailmodel.h"
#include "devicenomarkmodel.h"
#include "devicestatus.h"
#include "languagemodel.h"
#include "logopicture.h"
#include "modelmanager.h"
#include "qtlog2.h"
#include "slotform.h"
#include "translatorhelper.h"
#include "repaintguard.h"

#include <QJsonArray>

namespace {

const int kSlotPositions = 6;
const int kLimitedStatus = 10;

// Looked up on each call, never cached. The result is null when the registry has no model of that
// name or the model is not a DeviceDetailModel, and every caller checks for that.
DeviceDetailModel *detailModel()
{
    return qobject_cast<DeviceDetailModel *>(ModelManager::getInstance()->getModel(QStringLiteral("DeviceDetailModel")));
}

BaseModel *model(const char *name)
{
    return qobject_cast<BaseModel *>(ModelManager::getInstance()->getModel(QLatin1String(name)));
}

// A missing key or a non-number yields 0, because QJsonValue::toInt defaults to 0; a USB entry
// without usbId therefore counts as port 0.
int number(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toInt();
}

} // namespace

DeviceWindow::DeviceWindow(QWidget *parent, DeviceNoMarkModel *model)
    : QMainWindow(parent)
    , ui(new Ui::DeviceWindow)
    , deviceNomarkModel(model)
{
    ui->setupUi(this);
    // Records each slot form's y as setupUi laid it out, before any slot object has been drawn.
    for (int position = 0; position < kSlotPositions; ++position)
        slotForm(position)->setDefaultY(slotForm(position)->y());
    applyLanguage();
    RepaintGuard::setShown(ui->wrongPos, false);
    RepaintGuard::setShown(ui->warning, false);

    connect(TranslatorHelper::getInstance(), &TranslatorHelper::translatorChanged, this,
            &DeviceWindow::onTranslatorChanged);
    if (BaseModel *detail = ::model("DeviceDetailModel"))
        connect(detail, &BaseModel::dataChanged, this, &DeviceWindow::onMainWindowChanged);
    if (BaseModel *address = ::model("DeviceIpModel"))
        connect(address, &BaseModel::dataChanged, this, &DeviceWindow::onMainWindowChanged);
    if (deviceNomarkModel)
        connect(deviceNomarkModel, &DeviceNoMarkModel::jsonChanged, this, &DeviceWindow::onCustomChanged);
    if (BaseModel *upgrade = ::model("DeviceUpgradeSta"))
        connect(upgrade, &BaseModel::dataChanged, this, &DeviceWindow::onUpgradeStaChanged);

    // QTimer::start does not fire at once, so the first warning check and the first address come
    // one full kPollMs later. Until then the warning stays hidden and the address label keeps its
    // initial text.
    m_pollTimer.setInterval(kPollMs);
    // Both slots share one timeout and run in the order they were connected: the warning first,
    // then the address.
    connect(&m_pollTimer, &QTimer::timeout, this, &DeviceWindow::onWaningChanged);
    connect(&m_pollTimer, &QTimer::timeout, this, &DeviceWindow::onIpPollingChanged);
    m_pollTimer.start();

    // Draws the logo at once from whatever the branding model already holds, rather than waiting
    // for its next change.
    if (deviceNomarkModel)
        emit deviceNomarkModel->jsonChanged();
}

DeviceWindow::~DeviceWindow()
{
    delete ui;
}

const QTimer &DeviceWindow::pollTimer() const
{
    return m_pollTimer;
}

// Builds the array on each call and indexes it without a check, so position must be 0 to 5.
SlotForm *DeviceWindow::slotForm(int position) const
{
    SlotForm *const forms[kSlotPositions] = {ui->slot0, ui->slot1, ui->slot2, ui->slot3, ui->slot4, ui->slot5};
    return forms[position];
}

void DeviceWindow::onMainWindowChanged()
{
    DeviceDetailModel *detail = detailModel();
    if (!detail)
        return;
    const QJsonObject status = detail->json();
    // A missing slotList becomes an empty array, and so does a shorter one past its end.
    // QJsonArray::at then yields an undefined value, and toObject turns it into an empty object,
    // so each such slot form receives an empty object instead of being skipped.
    const QJsonArray slotList = status.value(QStringLiteral("slotList")).toArray();
    RepaintGuard::setShown(ui->wrongPos, DeviceStatus::wrongPositionWidget(slotList));
    for (int position = 0; position < kSlotPositions; ++position)
        slotForm(position)->onSlotChanged(slotList.at(position).toObject());
    showHealth(status);
    showControllerCard(status);
}

void DeviceWindow::showHealth(const QJsonObject &status)
{
    showHealthWord(ui->tempSta, DeviceStatus::temperatureAbnormal(status));
    showHealthWord(ui->voltSta, DeviceStatus::voltageAbnormal(status));
    showHealthWord(ui->fanSta, DeviceStatus::fanRowAbnormal(status.value(QStringLiteral("fanList")).toArray()));
}

void DeviceWindow::showHealthWord(QLabel *label, bool abnormal)
{
    RepaintGuard::setText(label, abnormal ? tr("异常") : tr("正常"));
    RepaintGuard::setStyleState(label, "health", abnormal ? QStringLiteral("abnormal") : QStringLiteral("normal"));
    RepaintGuard::setStyleState(label, "lang", m_languageCode);
}

void DeviceWindow::showControllerCard(const QJsonObject &status)
{
    // A non-zero top-level status shows the Ethernet connector as linked; zero or a missing key
    // shows it as not linked.
    RepaintGuard::setPicture(ui->eth0, number(status, "status") != 0
                                          ? QStringLiteral(":/Lark/image/device_page/device_port_down_in.png")
                                          : QStringLiteral(":/Lark/image/device_page/device_port_down_normal.png"));

    // Both genlock connectors share one picture, chosen by genlock.extSignal; any non-zero value
    // counts as a signal.
    const bool genlock = status.value(QStringLiteral("genlock")).toObject().value(QStringLiteral("extSignal")).toInt();
    const QString genlockPicture = genlock ? QStringLiteral(":/Lark/image/device_page/device_sdi_across_in.png")
                                           : QStringLiteral(":/Lark/image/device_page/device_sdi_across_normal.png");
    RepaintGuard::setPicture(ui->gen0, genlockPicture);
    RepaintGuard::setPicture(ui->gen1, genlockPicture);

    // The controller has two USB ports; a list of any other length is not
    // trusted and leaves both pictures as they are.
    const QJsonArray usbStatus = status.value(QStringLiteral("usbStatus")).toArray();
    if (usbStatus.size() != 2)
        return;
    for (const QJsonValue &entry : usbStatus) {
        const QJsonObject usb = entry.toObject();
        QLabel *label = nullptr;
        // usbId picks the label, so the order of the two entries does not matter. For example,
        // [{usbId:1,status:1},{usbId:0,status:0}] shows usb1 linked and usb0 normal. An id other
        // than 0 or 1 is skipped, and two entries with the same id leave the other port's picture
        // as it was.
        switch (number(usb, "usbId")) {
        case 0:
            label = ui->usb0;
            break;
        case 1:
            label = ui->usb1;
            break;
        default:
            continue;
        }
        RepaintGuard::setPicture(label, number(usb, "status") != 0
                                           ? QStringLiteral(":/Lark/image/device_page/device_usb_in.png")
                                           : QStringLiteral(":/Lark/image/device_page/device_usb_normal.png"));
    }
}

void DeviceWindow::applyLanguage()
{
    m_languageCode = LanguageModel::getInstance()->lang() == QLatin1String("zh") ? QStringLiteral("zh")
                                                                                 : QStringLiteral("en");
    RepaintGuard::setText(ui->fanText, tr("风扇转速："));
    RepaintGuard::setText(ui->voltText, tr("电源电压："));
    RepaintGuard::setText(ui->tempText, tr("设备温度："));
}

void DeviceWindow::onTranslatorChanged()
{
    applyLanguage();
    RepaintGuard::setText(ui->wrongPos, tr("当前设备不支持该规格双4K输入卡。"));
    // applyLanguage sets only the caption texts. The captions' "lang" state is set here, so the
    // style sheet picks the font size for the new language.
    for (QLabel *caption : {ui->fanText, ui->voltText, ui->tempText})
        RepaintGuard::setStyleState(caption, "lang", m_languageCode);
    // Redraws the state words from the current document, so they take the new translation and
    // "lang" state. Without a detail model they keep the old ones.
    if (DeviceDetailModel *detail = detailModel())
        showHealth(detail->json());
}

void DeviceWindow::onUpgradeStaChanged()
{
    BaseModel *upgrade = ::model("DeviceUpgradeSta");
    if (!upgrade)
        return;
    const QJsonObject progress = upgrade->json();
    const int totalRate = number(progress, "totalRate");
    BaseModel *slotModel = ::model("deviceSlotModel");
    // Stops the slot model only while an upgrade runs (processStatus 1) with totalRate still 0,
    // and restarts it at 100. Any other rate, such as 40, changes nothing, so the model stays
    // stopped for the whole upgrade.
    if (slotModel && number(progress, "processStatus") == 1 && totalRate == 0)
        slotModel->stopLoadDate();
    else if (slotModel && totalRate == 100)
        slotModel->startLoadData();
    LOG_INFO("TotalRate: %d", totalRate);
}

void DeviceWindow::onIpPollingChanged()
{
    DeviceDetailModel *detail = detailModel();
    if (!detail)
        return;
    const QJsonObject netInfo = detail->getDeviceNetInfo();
    // Each poll shows one field and then advances. sn_time 0 shows ipaddr, 1 shows netmask, 2
    // shows gateway, then it returns to 0. At a 3000 ms poll each value stays up three seconds and
    // the cycle repeats every nine; a missing key blanks the label for its turn.
    static const char *const kRotation[] = {"ipaddr", "netmask", "gateway"};
    RepaintGuard::setText(ui->ipAddr, netInfo.value(QLatin1String(kRotation[sn_time % 3])).toString());
    sn_time = (sn_time + 1) % 3;
}

void DeviceWindow::onWaningChanged()
{
    DeviceDetailModel *detail = detailModel();
    // Checked on every poll, not on a change signal; the mark also hides when there is no detail
    // model.
    RepaintGuard::setShown(ui->warning, detail && detail->limitedStatus() == kLimitedStatus);
}

void DeviceWindow::onCustomChanged()
{
    if (!deviceNomarkModel)
        return;
    LogoPicture::show(ui->devImage, deviceNomarkModel->json(), QStringLiteral("icon"),
                      QStringLiteral(":/Lark/image/device_page/Lark_LOGO.png"));
}
