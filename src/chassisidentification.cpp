#include "chassisidentification.h"

#include "devicepath.h"

#include <QFile>

QString ChassisIdentification::readModelId()
{
    QFile file(DevicePath::fixed("/proc/chassis_info/model_id"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine()).trimmed();
}

QString ChassisIdentification::designationFor(const QString &modelId)
{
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
