#include "devicedetailmodel.h"

QString DeviceDetailModel::deviceType;
