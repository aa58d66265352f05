#ifndef CHASSISIDENTIFICATION_H
#define CHASSISIDENTIFICATION_H

#include "devicestatus.h"

#include <QString>

// Which model of the family the panel is fitted to, from the chassis' model id.
namespace ChassisIdentification {

// The first line of "/proc/chassis_info/model_id", trimmed; empty when unreadable.
QString readModelId();

// "Lark", "Kite", "Ibis" or "Wren" for a known model id, otherwise empty.
QString designationFor(const QString &modelId);

// The chassis a designation names (Lark U2, Wren U5, Kite U9, Ibis U15);
// Chassis::Unknown for any other, the empty one included.
DeviceStatus::Chassis::Size chassisFor(const QString &designation);

} // namespace ChassisIdentification

#endif
