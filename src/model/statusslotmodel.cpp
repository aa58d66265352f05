#include "statusslotmodel.h"

#include "basemodel.h"
#include "devicestatus.h"
#include "qtlog2.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

const QString kSlotList = QStringLiteral("slotList");
const QString kModelId = QStringLiteral("modelId");

void registerType()
{
    qmlRegisterType<StatusSlotModel>("DeviceStatus", 1, 0, "StatusSlotModel");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

StatusSlotModel::StatusSlotModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QObject *StatusSlotModel::source() const
{
    return m_source.data();
}

void StatusSlotModel::setSource(QObject *source)
{
    auto *model = qobject_cast<BaseModel *>(source);
    if (model == m_source)
        return;
    disconnect(m_sourceConnection);
    m_source = model;
    if (model != nullptr)
        m_sourceConnection = connect(model, &BaseModel::dataChanged, this, &StatusSlotModel::readSource);
    emit sourceChanged();
    readSource();
}

int StatusSlotModel::count() const
{
    return m_rows.size();
}

void StatusSlotModel::setCount(int count)
{
    count = qMax(0, count);
    if (count == m_rows.size())
        return;
    if (count > m_rows.size()) {
        beginInsertRows(QModelIndex(), m_rows.size(), count - 1);
        const int first = m_rows.size();
        m_rows.resize(count);
        for (int row = first; row < count; ++row)
            m_rows[row] = slotAt(row);
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), count, m_rows.size() - 1);
        m_rows.resize(count);
        endRemoveRows();
    }
    emit countChanged();
}

QJsonObject StatusSlotModel::header() const
{
    return m_header;
}

int StatusSlotModel::listLength() const
{
    return m_slotList.size();
}

int StatusSlotModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant StatusSlotModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const QJsonValue &slot = m_rows.at(index.row());
    switch (role) {
    case SlotRole:
        return slot.isUndefined() ? QVariant() : QVariant::fromValue(slot);
    case WrongPositionRole:
        return DeviceStatus::wrongPositionTouch(controllerModelId(), QJsonArray{slot});
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> StatusSlotModel::roleNames() const
{
    return {{SlotRole, QByteArrayLiteral("slot")}, {WrongPositionRole, QByteArrayLiteral("wrongPosition")}};
}

void StatusSlotModel::setDocument(const QJsonObject &document)
{
    QJsonObject header = document;
    header.remove(kSlotList);
    const bool controllerChanged = header.value(kModelId) != m_header.value(kModelId);
    if (header != m_header) {
        m_header = header;
        emit headerChanged();
    }
    if (controllerChanged && !m_rows.isEmpty())
        emit dataChanged(index(0), index(m_rows.size() - 1), {WrongPositionRole});

    const QJsonValue list = document.value(kSlotList);
    const QJsonArray slotList = list.isArray() ? list.toArray() : QJsonArray();
    if (slotList == m_slotList) {
        for (int row = 0; row < m_rows.size(); ++row)
            LOG_DEBUG("slotArray = slotList %d is", row);
        return;
    }
    const bool lengthChanged = slotList.size() != m_slotList.size();
    m_slotList = slotList;
    const QVector<int> roles{SlotRole, WrongPositionRole};
    for (int row = 0; row < m_rows.size(); ++row) {
        QJsonValue slot = slotAt(row);
        if (slot == m_rows.at(row)) {
            LOG_DEBUG("slotArray = slotList %d is", row);
            continue;
        }
        m_rows[row] = std::move(slot);
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed, roles);
    }
    if (lengthChanged)
        emit listLengthChanged();
}

void StatusSlotModel::readSource()
{
    if (m_source != nullptr)
        setDocument(m_source->json());
}

QJsonValue StatusSlotModel::slotAt(int row) const
{
    return row < m_slotList.size() ? m_slotList.at(row) : QJsonValue(QJsonValue::Undefined);
}

int StatusSlotModel::controllerModelId() const
{
    return m_header.value(kModelId).toInt();
}
