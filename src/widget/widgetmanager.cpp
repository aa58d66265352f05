#include "widgetmanager.h"

#include <QLabel>
#include <QVBoxLayout>

WidgetManager::WidgetManager(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("WidgetManager");
    resize(480, 320);
    setStyleSheet("background-color: #161E2E; color: #FFFFFF;");
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel("TARNIS", this);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}
