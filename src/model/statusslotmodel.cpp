#include "statusslotmodel.h"

#include "basemodel.h"
#include "connectorpictures.h"
#include "qtlog2.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

const QString kSlotList = QStringLiteral("slotList");
const QString kModelId = QStringLiteral("modelId");
const QString kDeviceType = QStringLiteral("deviceType");

void registerType()
{
    qmlRegisterType<StatusSlotModel>("DeviceStatus", 1, 0, "StatusSlotModel");
}

// The drawing roles whose values differ between two drawings of a slot, so
// that a delegate re-evaluates only what changed: a new connector list
// rebuilds its pictures, a new colour does not.
QVector<int> changedRoles(const SlotDrawing &a, const SlotDrawing &b)
{
    QVector<int> roles;
    const auto check = [&roles](bool differs, int role) {
        if (differs)
            roles.append(role);
    };
    check(a.cardType != b.cardType, StatusSlotModel::CardTypeRole);
    check(a.titleColor != b.titleColor, StatusSlotModel::TitleColorRole);
    check(a.titleTextColor != b.titleTextColor, StatusSlotModel::TitleTextColorRole);
    check(a.listColor != b.listColor, StatusSlotModel::ListColorRole);
    check(a.senderColor != b.senderColor, StatusSlotModel::SenderColorRole);
    check(a.titlePicture != b.titlePicture, StatusSlotModel::TitlePictureRole);
    check(a.audioBadge != b.audioBadge, StatusSlotModel::AudioBadgeRole);
    check(a.statusIcon != b.statusIcon, StatusSlotModel::StatusIconRole);
    check(a.statusIconTurns != b.statusIconTurns, StatusSlotModel::StatusIconTurnsRole);
    check(a.copyMark1 != b.copyMark1, StatusSlotModel::CopyMark1Role);
    check(a.copyMark2 != b.copyMark2, StatusSlotModel::CopyMark2Role);
    check(a.singleCopyMark != b.singleCopyMark, StatusSlotModel::SingleCopyMarkRole);
    check(a.modeMark != b.modeMark, StatusSlotModel::ModeMarkRole);
    check(a.sender != b.sender, StatusSlotModel::SenderRole);
    check(a.opensFiberLinks != b.opensFiberLinks, StatusSlotModel::OpensFiberLinksRole);
    check(a.connectors != b.connectors, StatusSlotModel::ConnectorsRole);
    check(a.senderPorts != b.senderPorts, StatusSlotModel::SenderPortsRole);
    check(a.senderFibers != b.senderFibers, StatusSlotModel::SenderFibersRole);
    return roles;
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
        for (int row = first; row < count; ++row) {
            m_rows[row].slot = slotAt(row);
            m_rows[row].drawing = draw(row);
        }
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), count, m_rows.size() - 1);
        m_rows.resize(count);
        endRemoveRows();
    }
    emit countChanged();
}

DeviceStatus::Chassis::Size StatusSlotModel::chassis() const
{
    return m_chassis;
}

void StatusSlotModel::setChassis(DeviceStatus::Chassis::Size chassis)
{
    if (chassis == m_chassis)
        return;
    m_chassis = chassis;
    redrawAll();
    emit chassisChanged();
    emit powerPresentChanged();
}

QString StatusSlotModel::family() const
{
    return ConnectorPictures::familyName(m_chassis);
}

int StatusSlotModel::resolution() const
{
    return m_resolution;
}

void StatusSlotModel::setResolution(int resolution)
{
    if (resolution == m_resolution)
        return;
    m_resolution = resolution;
    redrawAll();
    emit resolutionChanged();
}

QJsonObject StatusSlotModel::header() const
{
    return m_header;
}

int StatusSlotModel::listLength() const
{
    return m_slotList.size();
}

bool StatusSlotModel::anyWrongPosition() const
{
    return m_anyWrongPosition;
}

bool StatusSlotModel::wrongPositionMovable() const
{
    return DeviceStatus::drivesMisplacedCardsInLowerSlots(controllerModelId());
}

bool StatusSlotModel::temperatureNormal() const
{
    return !DeviceStatus::temperatureAbnormal(m_header);
}

bool StatusSlotModel::voltageNormal() const
{
    return !DeviceStatus::voltageAbnormal(m_header);
}

bool StatusSlotModel::fansNormal() const
{
    return !DeviceStatus::anyFanFailed(m_header.value(QLatin1String("fanList")).toArray());
}

bool StatusSlotModel::genlockSignal() const
{
    return DeviceStatus::genlockSignalTouch(m_header);
}

bool StatusSlotModel::ethernetLink() const
{
    return DeviceStatus::ethernetLinkTouch(m_header);
}

QVariantList StatusSlotModel::usbPlugged() const
{
    return {DeviceStatus::usbPluggedTouch(m_header, 0), DeviceStatus::usbPluggedTouch(m_header, 1)};
}

int StatusSlotModel::powerSupplyCount() const
{
    return DeviceStatus::powerSupplyCount(m_chassis);
}

QVariantList StatusSlotModel::powerPresent() const
{
    QVariantList present;
    for (int supply = 0; supply < powerSupplyCount(); ++supply)
        present.append(DeviceStatus::powerPresentTouch(m_header, supply));
    return present;
}

int StatusSlotModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant StatusSlotModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    const SlotDrawing &d = row.drawing;
    // Wren stacks its slots and lays each card's connectors side by side; the
    // upright chassis put their slots side by side. A slot view covers two
    // slot positions along the chassis' row, so a double-width sender card
    // fits.
    const bool across = m_chassis == DeviceStatus::Chassis::U5;
    switch (role) {
    case SlotRole:
        return row.slot.isUndefined() ? QVariant() : QVariant::fromValue(row.slot);
    case WrongPositionRole:
        return DeviceStatus::wrongPositionTouch(controllerModelId(), QJsonArray{row.slot});
    case LabelRole:
        return DeviceStatus::slotLabel(controllerModelId(), m_header.value(kDeviceType).toInt(), index.row());
    case FamilyRole:
        return family();
    case AcrossRole:
        return across;
    case ColumnSpanRole:
        return across ? 1 : 2;
    case RowSpanRole:
        return across ? 2 : 1;
    case CardTypeRole:
        return int(d.cardType);
    case TitleColorRole:
        return d.titleColor;
    case TitleTextColorRole:
        return d.titleTextColor;
    case ListColorRole:
        return d.listColor;
    case SenderColorRole:
        return d.senderColor;
    case TitlePictureRole:
        return d.titlePicture;
    case AudioBadgeRole:
        return d.audioBadge;
    case StatusIconRole:
        return d.statusIcon;
    case StatusIconTurnsRole:
        return d.statusIconTurns;
    case CopyMark1Role:
        return d.copyMark1;
    case CopyMark2Role:
        return d.copyMark2;
    case SingleCopyMarkRole:
        return d.singleCopyMark;
    case ModeMarkRole:
        return d.modeMark;
    case SenderRole:
        return d.sender;
    case OpensFiberLinksRole:
        return d.opensFiberLinks;
    case ConnectorsRole:
        return d.connectors;
    case SenderPortsRole:
        return d.senderPorts;
    case SenderFibersRole:
        return d.senderFibers;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> StatusSlotModel::roleNames() const
{
    return {{SlotRole, QByteArrayLiteral("slot")},
            {WrongPositionRole, QByteArrayLiteral("wrongPosition")},
            {LabelRole, QByteArrayLiteral("label")},
            {FamilyRole, QByteArrayLiteral("family")},
            {AcrossRole, QByteArrayLiteral("across")},
            {ColumnSpanRole, QByteArrayLiteral("columnSpan")},
            {RowSpanRole, QByteArrayLiteral("rowSpan")},
            {CardTypeRole, QByteArrayLiteral("cardType")},
            {TitleColorRole, QByteArrayLiteral("titleColor")},
            {TitleTextColorRole, QByteArrayLiteral("titleTextColor")},
            {ListColorRole, QByteArrayLiteral("listColor")},
            {SenderColorRole, QByteArrayLiteral("senderColor")},
            {TitlePictureRole, QByteArrayLiteral("titlePicture")},
            {AudioBadgeRole, QByteArrayLiteral("audioBadge")},
            {StatusIconRole, QByteArrayLiteral("statusIcon")},
            {StatusIconTurnsRole, QByteArrayLiteral("statusIconTurns")},
            {CopyMark1Role, QByteArrayLiteral("copyMark1")},
            {CopyMark2Role, QByteArrayLiteral("copyMark2")},
            {SingleCopyMarkRole, QByteArrayLiteral("singleCopyMark")},
            {ModeMarkRole, QByteArrayLiteral("modeMark")},
            {SenderRole, QByteArrayLiteral("sender")},
            {OpensFiberLinksRole, QByteArrayLiteral("opensFiberLinks")},
            {ConnectorsRole, QByteArrayLiteral("connectors")},
            {SenderPortsRole, QByteArrayLiteral("senderPorts")},
            {SenderFibersRole, QByteArrayLiteral("senderFibers")}};
}

void StatusSlotModel::setDocument(const QJsonObject &document)
{
    QJsonObject header = document;
    header.remove(kSlotList);
    const bool controllerChanged = header.value(kModelId) != m_header.value(kModelId);
    const bool labelsChanged = controllerChanged || header.value(kDeviceType) != m_header.value(kDeviceType);
    if (header != m_header) {
        m_header = header;
        emit headerChanged();
        emit powerPresentChanged();
    }

    const QJsonValue list = document.value(kSlotList);
    const QJsonArray slotList = list.isArray() ? list.toArray() : QJsonArray();
    const bool listChanged = slotList != m_slotList;
    const bool lengthChanged = slotList.size() != m_slotList.size();
    m_slotList = slotList;

    if (controllerChanged) {
        // The controller decides the card ids: every row is drawn again.
        for (int row = 0; row < m_rows.size(); ++row)
            m_rows[row].slot = slotAt(row);
        redrawAll();
    } else {
        for (int row = 0; row < m_rows.size(); ++row) {
            QJsonValue slot = listChanged ? slotAt(row) : m_rows.at(row).slot;
            if (slot == m_rows.at(row).slot) {
                LOG_DEBUG("slotArray = slotList %d is", row);
                continue;
            }
            m_rows[row].slot = std::move(slot);
            SlotDrawing drawing = draw(row);
            QVector<int> roles = changedRoles(m_rows.at(row).drawing, drawing);
            roles << SlotRole << WrongPositionRole;
            m_rows[row].drawing = std::move(drawing);
            const QModelIndex changed = index(row);
            emit dataChanged(changed, changed, roles);
        }
        if (labelsChanged && !m_rows.isEmpty())
            emit dataChanged(index(0), index(m_rows.size() - 1), {LabelRole});
    }

    if (controllerChanged || listChanged)
        judgeWrongPosition();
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

SlotDrawing StatusSlotModel::draw(int row) const
{
    return SlotDrawing::of(m_rows.at(row).slot, row, controllerModelId(), m_chassis, m_resolution);
}

void StatusSlotModel::redrawAll()
{
    for (int row = 0; row < m_rows.size(); ++row)
        m_rows[row].drawing = draw(row);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(m_rows.size() - 1), roleNames().keys().toVector());
}

void StatusSlotModel::judgeWrongPosition()
{
    const bool wrong = DeviceStatus::wrongPositionTouch(controllerModelId(), m_slotList);
    if (wrong == m_anyWrongPosition)
        return;
    m_anyWrongPosition = wrong;
    emit anyWrongPositionChanged();
}
