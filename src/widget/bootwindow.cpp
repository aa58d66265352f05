#include "bootwindow.h"
#include "ui_bootwindow.h"

#include "devicedetailmodel.h"
#include "deviceinitstatusmodel.h"
#include "devicenomarkmodel.h"
#include "logopicture.h"
#include "modelmanager.h"

namespace {
const int kStartValue = 10;
const int kComplete = 100;
const int kLimitedStatus = 10;
} // namespace

BootWindow::BootWindow(QWidget *parent, DeviceNoMarkModel *model)
    : QMainWindow(parent)
    , ui(new Ui::BootWindow)
    , deviceNomarkModel(model)
{
    ui->setupUi(this);
    ui->progressBar->hide();
    ui->label->setText(getPercentageRateText(0));
    if (deviceNomarkModel)
        connect(deviceNomarkModel, &DeviceNoMarkModel::jsonChanged, this, &BootWindow::onCustomChanged);
    Loading();
    if (deviceNomarkModel)
        emit deviceNomarkModel->jsonChanged();
}

BootWindow::~BootWindow()
{
    delete ui;
}

const QTimer &BootWindow::tickTimer() const
{
    return m_timer;
}

QString BootWindow::getPercentageRateText(int rate)
{
    m_perctange_str = QStringLiteral("Starting the system...... ") + QStringLiteral("%1%").arg(rate);
    return m_perctange_str;
}

void BootWindow::Loading()
{
    if (!m_timer.isActive()) {
        connect(&m_timer, &QTimer::timeout, this, &BootWindow::updateCaption, Qt::UniqueConnection);
        m_timer.start(kTickMs);
    }
    ui->progressBar->setValue(kStartValue);
}

void BootWindow::updateCaption()
{
    ModelManager *registry = ModelManager::getInstance();
    if (!registry->initStated())
        return;
    auto *initStatus =
        qobject_cast<DeviceInitStatusModel *>(registry->getModel(QStringLiteral("DeviceInitStatusModel")));
    auto *detail = qobject_cast<DeviceDetailModel *>(registry->getModel(QStringLiteral("DeviceDetailModel")));
    if (!initStatus || !detail)
        return;

    const QJsonObject progress = initStatus->json();
    int rate = 0;
    if (progress.contains(QStringLiteral("rate"))) {
        rate = progress.value(QStringLiteral("rate")).toInt();
        if (rate == kComplete) {
            if (m_finish == 0) {
                initStatus->initComplete();
                // The device window needs the status document, unless the
                // device only reports limited status and never sends one.
                if (detail->limitedStatus() == kLimitedStatus || detail->json().contains(QStringLiteral("modelId")))
                    m_finish = 1;
                else
                    rate = kComplete - 1;
            } else {
                rate = kComplete - 1;
            }
        }
        ui->progressBar->setValue(rate);
    }
    const QString text = getPercentageRateText(rate);
    if (ui->label->text() != text)
        ui->label->setText(text);
    if (ui->progressBar->value() > kComplete - 1) {
        emit display(1);
        // Nothing switches back, and the page is covered from now on: later
        // ticks would only hold a hidden bar at 99 %. Stopping spares the
        // board fifty wake-ups a second for the rest of the run, on every
        // model, since the shell is built even where it is never shown.
        m_timer.stop();
    }
}

void BootWindow::onCustomChanged()
{
    if (!deviceNomarkModel)
        return;
    ui->progressBar->show();
    LogoPicture::show(ui->devName, deviceNomarkModel->json(), QStringLiteral("logo"),
                      QStringLiteral(":/Lark/image/device_page/TARNIS LOGO.png"));
}
