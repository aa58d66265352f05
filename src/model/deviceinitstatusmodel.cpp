/*
 * Tracks the Middleware's start-up percentage (topic 1/24) and emits rateChanged only when the
 * whole-number rate really changes; initComplete() only sets a flag.
 */
#include "deviceinitstatusmodel.h"

#include "documentvalue.h"
#include "modelregistrar.h"

REGISTER_MODEL(DeviceInitStatusModel)

DeviceInitStatusModel::DeviceInitStatusModel(QObject *parent)
    : BaseModel(parent)
{
    _className = QStringLiteral("DeviceInitStatusModel");
    fromWhere = 1;
    // Topic 1 goes in the high byte and 24 in the low byte, so Arg1 is 256 + 24 = 280.
    Arg1 = (1 << 8) + 24;
    canWork = true;
    connect(this, &BaseModel::dataChanged, this, &DeviceInitStatusModel::noteChanges);
}

void DeviceInitStatusModel::initComplete()
{
    initCompleted = true;
}

int DeviceInitStatusModel::rate() const
{
    return DocumentValue::wholeNumber(getValue(QStringLiteral("rate")), -1);
}

void DeviceInitStatusModel::noteChanges()
{
    if (DocumentValue::assign(m_rate, rate()))
        emit rateChanged();
}
