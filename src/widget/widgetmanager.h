#ifndef WIDGETMANAGER_H
#define WIDGETMANAGER_H

#include <QWidget>

// The compact model's status display (480x320), shown instead of the touch UI.
class WidgetManager : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetManager(QWidget *parent = nullptr);
};

#endif
