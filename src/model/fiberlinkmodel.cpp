/*
 * Lists the fibre links of one slot, one row for each "senderInterfaceStatus" entry of type 1,
 * giving its number and a main/backup picture pair for each port. The slot comes from QML through
 * setSlot() or, while following, from the DeviceDetailModel source by "slotId" on every
 * dataChanged. Both paths, and a panel size change, run rebuild(), which resets the model only
 * when the row count changes and otherwise signals just the rows that changed. converterOutdated
 * is true when any entry has a slaveStatus of 1.
 */
#include "fiberlinkmodel.h"

#include "connectorpictures.h"
#include "devicedetailmodel.h"
#include "documentvalue.h"
#include "panelsize.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QQmlEngine>

using DocumentValue::flooredNumber;

namespace {

void registerType()
{
    qmlRegisterType<FiberLinkModel>("DeviceStatus", 1, 0, "FiberLinkModel");
}

// Only a JSON number equal to 1 counts; the text "1" does not.
bool isOne(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() == 1;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

FiberLinkModel::FiberLinkModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The pictures depend on the panel size, so they are rebuilt when it changes.
    connect(PanelSize::instance(), &PanelSize::sizeChanged, this, &FiberLinkModel::rebuild);
}

QObject *FiberLinkModel::source() const
{
    return m_source.data();
}

void FiberLinkModel::setSource(QObject *source)
{
    // An object that is not a DeviceDetailModel becomes null, which clears the source.
    auto *model = qobject_cast<DeviceDetailModel *>(source);
    if (model == m_source)
        return;
    // The old connection goes first, so an earlier source's changes stop reaching this model.
    disconnect(m_sourceConnection);
    m_source = model;
    if (model != nullptr)
        m_sourceConnection = connect(model, &BaseModel::dataChanged, this, &FiberLinkModel::followSource);
    emit sourceChanged();
}

QJsonObject FiberLinkModel::slot() const
{
    return m_slot;
}

void FiberLinkModel::setSlot(const QJsonObject &slot)
{
    if (slot == m_slot)
        return;
    m_slot = slot;
    // Rebuilt before slotChanged, so bindings on the signal already see the new rows.
    rebuild();
    emit slotChanged();
}

bool FiberLinkModel::following() const
{
    return m_following;
}

void FiberLinkModel::setFollowing(bool following)
{
    if (following == m_following)
        return;
    // Does not refresh on its own; the slot is picked up at the source's next dataChanged.
    m_following = following;
    emit followingChanged();
}

int FiberLinkModel::count() const
{
    return m_fibres.size();
}

bool FiberLinkModel::converterOutdated() const
{
    return m_converterOutdated;
}

int FiberLinkModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_fibres.size();
}

QVariant FiberLinkModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_fibres.size())
        return QVariant();
    const Fibre &fibre = m_fibres.at(index.row());
    switch (role) {
    case NumberRole:
        return fibre.number;
    case PortsRole:
        return fibre.ports;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> FiberLinkModel::roleNames() const
{
    return {{NumberRole, QByteArrayLiteral("number")}, {PortsRole, QByteArrayLiteral("ports")}};
}

void FiberLinkModel::followSource()
{
    const QJsonValue slotId = m_slot.value(QLatin1String("slotId"));
    // A slot whose "slotId" is not a number cannot be followed.
    if (!m_following || m_source == nullptr || !slotId.isDouble())
        return;
    const QJsonObject slot = m_source->slotWithId(flooredNumber(slotId, -1));
    // A result without "slotId" counts as not found and keeps the current slot.
    if (slot.contains(QLatin1String("slotId")))
        setSlot(slot);
}

void FiberLinkModel::rebuild()
{
    const QJsonArray entries = m_slot.value(QLatin1String("senderInterfaceStatus")).toArray();
    QVector<Fibre> fibres;
    bool outdated = false;
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const int slaveStatus = flooredNumber(entry.value(QLatin1String("slaveStatus")), 0);
        // Checked for every entry, including those skipped below as not fibre.
        outdated = outdated || isOne(entry.value(QLatin1String("slaveStatus")));
        if (!isOne(entry.value(QLatin1String("type"))))
            continue;
        Fibre fibre;
        // Ids count from 0, so id 0 shows as fibre 1; a missing id also shows as 1.
        fibre.number = flooredNumber(entry.value(QLatin1String("id")), 0) + 1;
        for (const QJsonValue &port : entry.value(QLatin1String("subsetStatus")).toArray()) {
            const ConnectorPictures::Pair pictures =
                ConnectorPictures::linkPort(PanelSize::instance()->size(), flooredNumber(port, 0), slaveStatus);
            fibre.ports.append(QVariantMap{{QStringLiteral("main"), pictures.main},
                                           {QStringLiteral("backup"), pictures.backup}});
        }
        fibres.append(fibre);
    }

    // A reset only when the row count changes; otherwise only the rows that differ are signalled,
    // so delegates for unchanged rows stay as they are.
    if (fibres.size() != m_fibres.size()) {
        beginResetModel();
        m_fibres = fibres;
        endResetModel();
        emit countChanged();
    } else {
        for (int row = 0; row < fibres.size(); ++row) {
            if (fibres.at(row) == m_fibres.at(row))
                continue;
            m_fibres[row] = fibres.at(row);
            emit dataChanged(index(row), index(row), {NumberRole, PortsRole});
        }
    }
    if (outdated != m_converterOutdated) {
        m_converterOutdated = outdated;
        emit converterOutdatedChanged();
    }
}
