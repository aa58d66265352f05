#ifndef DEVICEDETAILMODEL_H
#define DEVICEDETAILMODEL_H

#include <QString>

class DeviceDetailModel
{
public:
    // Device designation set once at start-up from the chassis model id:
    // "Lark", "Kite", "Ibis", "Wren", or empty for an unknown chassis.
    static QString deviceType;
};

#endif
