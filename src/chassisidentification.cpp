/*
 * Turns the chassis' model id into a chassis size in two lookups that a caller chains:
 * readModelId, then designationFor, then chassisFor. A step that finds nothing yields an empty
 * string or Unknown, and that result carries through to the end.
 */
#include "chassisidentification.h"

#include "devicepath.h"

#include <QFile>

QString ChassisIdentification::readModelId()
{
    QFile file(DevicePath::fixed("/proc/chassis_info/model_id"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Trimming drops the line's newline, which would otherwise keep every id from matching the
    // table.
    return QString::fromUtf8(file.readLine()).trimmed();
}

QString ChassisIdentification::designationFor(const QString &modelId)
{
    // Two ids can name one designation: "3" and "1" both give Kite.
    static const struct {
        const char *modelId;
        const char *designation;
    } ladder[] = {
        {"4", "Lark"}, {"3", "Kite"}, {"1", "Kite"}, {"5", "Ibis"}, {"6", "Ibis"}, {"2", "Wren"},
    };
    for (const auto &rung : ladder) {
        if (modelId == QLatin1String(rung.modelId))
            return QString::fromLatin1(rung.designation);
    }
    return QString();
}

DeviceStatus::Chassis::Size ChassisIdentification::chassisFor(const QString &designation)
{
    using DeviceStatus::Chassis::Size;
    static const struct {
        const char *designation;
        Size chassis;
    } chassisOf[] = {
        {"Lark", Size::U2}, {"Wren", Size::U5}, {"Kite", Size::U9}, {"Ibis", Size::U15},
    };
    for (const auto &entry : chassisOf) {
        if (designation == QLatin1String(entry.designation))
            return entry.chassis;
    }
    return Size::Unknown;
}
