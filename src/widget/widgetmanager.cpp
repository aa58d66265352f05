#include "widgetmanager.h"

#include "deviceinitstatusmodel.h"
#include "modelmanager.h"

#include <QLabel>
#include <QVBoxLayout>

WidgetManager::WidgetManager(QWidget *parent)
    : QWidget(parent)
    , m_progress(new QLabel(this))
{
    setObjectName("WidgetManager");
    resize(480, 320);
    setStyleSheet("background-color: #161E2E; color: #FFFFFF;");
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel("TARNIS", this);
    title->setAlignment(Qt::AlignCenter);
    m_progress->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addWidget(m_progress);

    connect(DeviceInitStatusModel::getInstance(), &BaseModel::dataChanged, this, &WidgetManager::followStartUp);
    connect(ModelManager::getInstance(), &ModelManager::initStateChanged, this, &WidgetManager::followStartUp);
    followStartUp();
}

void WidgetManager::followStartUp()
{
    const int rate = DeviceInitStatusModel::getInstance()->getValue(QStringLiteral("rate")).toInt();
    m_progress->setText(QStringLiteral("%1 %").arg(rate));
    if (rate == 100 && ModelManager::getInstance()->initStated())
        DeviceInitStatusModel::getInstance()->initComplete();
}
