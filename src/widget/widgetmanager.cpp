/*
 * Builds the fixed 480 by 320 status display as a stack of two pages: the boot window at index 0
 * and the device window at index 1. Each window's display signal sets the current index, so the
 * windows themselves decide which page is on top.
 */
#include "widgetmanager.h"

#include "bootwindow.h"
#include "devicewindow.h"

#include <QStackedLayout>
#include <QVBoxLayout>

WidgetManager::WidgetManager(QWidget *parent, DeviceNoMarkModel *model)
    : QWidget(parent)
    , deviceNomarkModel(model)
    , bootwindow(new BootWindow(nullptr, model))
    , devicewindow(new DeviceWindow(nullptr, model))
    , stackLayout(new QStackedLayout)
    , mainLayout(new QVBoxLayout)
{
    setObjectName(QStringLiteral("WidgetManager"));
    setFixedSize(480, 320);
    // The layouts take the windows over as children, and this widget the layouts.
    stackLayout->addWidget(bootwindow);
    stackLayout->addWidget(devicewindow);
    // The index each window emits is passed straight to setCurrentIndex.
    connect(bootwindow, &BootWindow::display, stackLayout, &QStackedLayout::setCurrentIndex);
    connect(devicewindow, &DeviceWindow::display, stackLayout, &QStackedLayout::setCurrentIndex);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addLayout(stackLayout);
    setLayout(mainLayout);
}

BootWindow *WidgetManager::bootWindow() const
{
    return bootwindow;
}

DeviceWindow *WidgetManager::deviceWindow() const
{
    return devicewindow;
}

int WidgetManager::currentPage() const
{
    return stackLayout->currentIndex();
}
