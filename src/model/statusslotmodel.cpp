/*
 * Presents a chassis' slots as list rows for QML, fed from a BaseModel's JSON document: setSource
 * ties the source's dataChanged to readSource, which hands the document to setDocument.
 * setDocument splits it into a header (everything but slotList) and the slot list, keeps each
 * row's slot value and its precomputed SlotDrawing, and reports per row only the roles whose value
 * changed. The kRoles table drives data, roleNames and that reporting alike. The row count is set
 * from outside and need not match the list; chassis, panel size and controller changes redraw
 * every row.
 */
#include "statusslotmodel.h"

#include "basemodel.h"
#include "connectorpictures.h"
#include "panelsize.h"
#include "qtlog2.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <iterator>
#include <type_traits>

namespace {

const QString kSlotList = QStringLiteral("slotList");
const QString kModelId = QStringLiteral("modelId");
const QString kDeviceType = QStringLiteral("deviceType");

void registerType()
{
    // Lets QML create instances as StatusSlotModel in DeviceStatus 1.0.
    qmlRegisterType<StatusSlotModel>("DeviceStatus", 1, 0, "StatusSlotModel");
}

// What a row's roles are read from.
struct Cell
{
    // References into the model's row and header; a Cell lives only for one data call.
    const QJsonValue &slot;
    const SlotDrawing &drawing;
    int row;
    int controllerModelId;
    const QJsonObject &header;
    DeviceStatus::Chassis::Size chassis;
};

// When a role's value can change, and so which update reports it.
enum class ChangesWith {
    Slot, // every new slot object of its row
    Drawing, // its drawing's value, compared between the old and new drawing
    Labels, // the controller or the chassis variant of the header
    Layout, // only a new controller, chassis or size, which redraws every row
};

struct RoleColumn
{
    // The role name QML delegates see.
    const char *name;
    QVariant (*value)(const Cell &);
    ChangesWith changesWith;
    // For ChangesWith::Drawing: whether two drawings of a slot differ here,
    // so that a delegate re-evaluates only what changed (a new connector list
    // rebuilds its pictures, a new colour does not).
    bool (*differs)(const SlotDrawing &, const SlotDrawing &) = nullptr;
};

template <typename T>
QVariant toVariant(const T &value)
{
    // Enums go to QML as plain ints; everything else is wrapped as it is.
    if constexpr (std::is_enum_v<T>)
        return int(value);
    else
        return QVariant::fromValue(value);
}

// A role that shows one member of the slot's drawing.
template <auto Member>
constexpr RoleColumn drawn(const char *name)
{
    // Member is a pointer to a SlotDrawing member; differs compares it with !=, so a list role
    // counts as changed when any element differs.
    return {name, [](const Cell &cell) { return toVariant(cell.drawing.*Member); }, ChangesWith::Drawing,
            [](const SlotDrawing &a, const SlotDrawing &b) { return a.*Member != b.*Member; }};
}

// Wren stacks its slots and lays each card's connectors side by side; the
// upright chassis put their slots side by side. A slot view covers two slot
// positions along the chassis' row, so a double-width sender card fits.
bool across(const Cell &cell)
{
    // Only the U5 chassis lays slots across; every other size is upright.
    return cell.chassis == DeviceStatus::Chassis::U5;
}

// The row roles; a role's id is Qt::UserRole + 1 + its line.
const RoleColumn kRoles[] = {
    {"slotModel",
     [](const Cell &c) { return c.slot.isUndefined() ? QVariant() : QVariant::fromValue(c.slot); },
     ChangesWith::Slot},
    {"wrongPosition",
     [](const Cell &c) { return QVariant(DeviceStatus::wrongPositionTouch(c.controllerModelId, QJsonArray{c.slot})); },
     ChangesWith::Slot},
    {"label",
     [](const Cell &c) { return QVariant(DeviceStatus::slotLabel(c.controllerModelId, c.header.value(kDeviceType).toInt(), c.row)); },
     ChangesWith::Labels},
    {"chassis", [](const Cell &c) { return QVariant(int(c.chassis)); }, ChangesWith::Layout},
    {"across", [](const Cell &c) { return QVariant(across(c)); }, ChangesWith::Layout},
    {"columnSpan", [](const Cell &c) { return QVariant(across(c) ? 1 : 2); }, ChangesWith::Layout},
    {"rowSpan", [](const Cell &c) { return QVariant(across(c) ? 2 : 1); }, ChangesWith::Layout},
    drawn<&SlotDrawing::cardType>("cardType"),
    drawn<&SlotDrawing::titleColor>("titleColor"),
    drawn<&SlotDrawing::titleTextColor>("titleTextColor"),
    drawn<&SlotDrawing::listColor>("listColor"),
    drawn<&SlotDrawing::senderColor>("senderColor"),
    drawn<&SlotDrawing::titlePicture>("titleImage"),
    drawn<&SlotDrawing::audioBadge>("audioBadgeImage"),
    drawn<&SlotDrawing::statusIcon>("statusIconImage"),
    drawn<&SlotDrawing::statusIconTurns>("statusIconTurns"),
    drawn<&SlotDrawing::copyMark1>("copyMark1Image"),
    drawn<&SlotDrawing::copyMark2>("copyMark2Image"),
    drawn<&SlotDrawing::singleCopyMark>("singleCopyMark"),
    drawn<&SlotDrawing::modeMark>("modeMarkImage"),
    drawn<&SlotDrawing::sender>("isSender"),
    drawn<&SlotDrawing::opensFiberLinks>("opensFiberLinks"),
    drawn<&SlotDrawing::connectors>("connectors"),
    drawn<&SlotDrawing::senderPorts>("ports"),
    drawn<&SlotDrawing::senderFibers>("fibers"),
};

constexpr int kRoleCount = int(std::size(kRoles));

int roleId(int line)
{
    // Roles are numbered by the table's order, the first as Qt::UserRole + 1; reordering kRoles
    // renumbers every later role.
    return Qt::UserRole + 1 + line;
}

QVector<int> rolesChangingWith(ChangesWith kind)
{
    QVector<int> roles;
    for (int line = 0; line < kRoleCount; ++line) {
        if (kRoles[line].changesWith == kind)
            roles.append(roleId(line));
    }
    return roles;
}

// The roles to report for a row whose slot object changed.
QVector<int> changedRoles(const SlotDrawing &before, const SlotDrawing &after)
{
    QVector<int> roles;
    for (int line = 0; line < kRoleCount; ++line) {
        const RoleColumn &column = kRoles[line];
        // Slot roles are reported whenever the slot object changed; Labels and Layout roles never
        // are here, since their own paths report them.
        if (column.changesWith == ChangesWith::Slot
            || (column.changesWith == ChangesWith::Drawing && column.differs(before, after)))
            roles.append(roleId(line));
    }
    return roles;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

StatusSlotModel::StatusSlotModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // A new panel size changes every picture URL, so every row is drawn again.
    connect(PanelSize::instance(), &PanelSize::sizeChanged, this, &StatusSlotModel::followSize);
}

QObject *StatusSlotModel::source() const
{
    return m_source.data();
}

void StatusSlotModel::setSource(QObject *source)
{
    // An object that is not a BaseModel casts to null and clears the source; setting the current
    // source again does nothing.
    auto *model = qobject_cast<BaseModel *>(source);
    if (model == m_source)
        return;
    // The old source's connection goes first, so only the new source drives the rows.
    disconnect(m_sourceConnection);
    m_source = model;
    if (model != nullptr)
        m_sourceConnection = connect(model, &BaseModel::dataChanged, this, &StatusSlotModel::readSource);
    emit sourceChanged();
    // Reads at once so the rows show the new source's document; with no source nothing is read and
    // the rows keep the last document.
    readSource();
}

int StatusSlotModel::count() const
{
    return m_rows.size();
}

void StatusSlotModel::setCount(int count)
{
    // Negative counts clamp to 0.
    count = qMax(0, count);
    if (count == m_rows.size())
        return;
    if (count > m_rows.size()) {
        beginInsertRows(QModelIndex(), m_rows.size(), count - 1);
        const int first = m_rows.size();
        m_rows.resize(count);
        // New rows get their slot and drawing before endInsertRows, so views see them complete;
        // the slot comes first because draw reads it from the row.
        for (int row = first; row < count; ++row) {
            m_rows[row].slot = slotAt(row);
            m_rows[row].drawing = draw(row);
        }
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), count, m_rows.size() - 1);
        // Dropping rows leaves the slot list as it is; growing again redraws from it.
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
    // Layout roles and drawings depend on the chassis, and so do the power supply count and strip
    // pictures, hence the signals after.
    redrawAll();
    emit chassisChanged();
    emit powerPresentChanged();
    emit stripChanged();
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
    // Always two entries, for USB ports 0 and 1.
    return {DeviceStatus::usbPluggedTouch(m_header, 0), DeviceStatus::usbPluggedTouch(m_header, 1)};
}

int StatusSlotModel::powerSupplyCount() const
{
    return DeviceStatus::powerSupplyCount(m_chassis);
}

QVariantList StatusSlotModel::powerPresent() const
{
    QVariantList present;
    // One entry per power supply of the chassis, so the list length follows setChassis.
    for (int supply = 0; supply < powerSupplyCount(); ++supply)
        present.append(DeviceStatus::powerPresentTouch(m_header, supply));
    return present;
}

QString StatusSlotModel::genlockPicture() const
{
    return ConnectorPictures::strip(ConnectorPictures::StripConnector::Genlock, genlockSignal(), PanelSize::instance()->size());
}

QString StatusSlotModel::ethernetPicture() const
{
    return ConnectorPictures::strip(ConnectorPictures::StripConnector::Ethernet, ethernetLink(), PanelSize::instance()->size());
}

QString StatusSlotModel::cascadePicture() const
{
    // The cascade port is always drawn without link.
    return ConnectorPictures::strip(ConnectorPictures::StripConnector::Ethernet, false, PanelSize::instance()->size());
}

QStringList StatusSlotModel::usbPictures() const
{
    QStringList pictures;
    for (const QVariant &plugged : usbPlugged())
        pictures.append(ConnectorPictures::strip(ConnectorPictures::StripConnector::Usb, plugged.toBool(),
                                                 PanelSize::instance()->size()));
    return pictures;
}

QStringList StatusSlotModel::powerPictures() const
{
    QStringList pictures;
    for (const QVariant &present : powerPresent())
        pictures.append(ConnectorPictures::strip(ConnectorPictures::StripConnector::Power, present.toBool(),
                                                 PanelSize::instance()->size()));
    return pictures;
}

int StatusSlotModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant StatusSlotModel::data(const QModelIndex &index, int role) const
{
    // Maps the role back to its table line; a role outside the table or a row past the end gives
    // an invalid QVariant.
    const int line = role - roleId(0);
    if (!index.isValid() || index.row() >= m_rows.size() || line < 0 || line >= kRoleCount)
        return QVariant();
    const Row &row = m_rows.at(index.row());
    // The Cell refers to this row and m_header only for the call; the controller id is read from
    // the header each time.
    return kRoles[line].value(
        {row.slot, row.drawing, index.row(), controllerModelId(), m_header, m_chassis});
}

QHash<int, QByteArray> StatusSlotModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int line = 0; line < kRoleCount; ++line)
        names.insert(roleId(line), QByteArray(kRoles[line].name));
    return names;
}

void StatusSlotModel::setDocument(const QJsonObject &document)
{
    // The header is the document without slotList, so a change in the slots alone leaves the
    // header and its signals alone.
    QJsonObject header = document;
    header.remove(kSlotList);
    // Compares the JSON values; an absent modelId on both sides counts as unchanged.
    const bool controllerChanged = header.value(kModelId) != m_header.value(kModelId);
    const bool labelsChanged = controllerChanged || header.value(kDeviceType) != m_header.value(kDeviceType);
    if (header != m_header) {
        m_header = header;
        emit headerChanged();
        emit powerPresentChanged();
        emit stripChanged();
    }

    const QJsonValue list = document.value(kSlotList);
    // A missing or non-array slotList counts as empty, so every row then draws its neutral slot.
    const QJsonArray slotList = list.isArray() ? list.toArray() : QJsonArray();
    const bool listChanged = slotList != m_slotList;
    const bool lengthChanged = slotList.size() != m_slotList.size();
    m_slotList = slotList;

    // redrawAll reports every role of every row, which covers the slot, drawing and label roles at
    // once.
    if (controllerChanged) {
        // The controller decides the card ids: every row is drawn again.
        for (int row = 0; row < m_rows.size(); ++row)
            m_rows[row].slot = slotAt(row);
        redrawAll();
    } else {
        for (int row = 0; row < m_rows.size(); ++row) {
            // With an unchanged list the row keeps its slot, compares equal and is skipped; only
            // label roles may then be reported below.
            QJsonValue slot = listChanged ? slotAt(row) : m_rows.at(row).slot;
            // A row whose own entry compares equal is skipped even when other entries changed; for
            // example, appending one slot reports only the row that newly has an entry.
            if (slot == m_rows.at(row).slot) {
                LOG_DEBUG("slotArray = slotList %d is", row);
                continue;
            }
            m_rows[row].slot = std::move(slot);
            SlotDrawing drawing = draw(row);
            // The changed roles are taken from the old and new drawing before the old one is
            // replaced.
            const QVector<int> roles = changedRoles(m_rows.at(row).drawing, drawing);
            m_rows[row].drawing = std::move(drawing);
            const QModelIndex changed = index(row);
            emit dataChanged(changed, changed, roles);
        }
        if (labelsChanged && !m_rows.isEmpty())
            emit dataChanged(index(0), index(m_rows.size() - 1), rolesChangingWith(ChangesWith::Labels));
    }

    // Judged over the whole slot list, not only the rows shown.
    if (controllerChanged || listChanged)
        judgeWrongPosition();
    // listLength follows the list, not the row count.
    if (lengthChanged)
        emit listLengthChanged();
}

void StatusSlotModel::readSource()
{
    if (m_source != nullptr)
        setDocument(m_source->json());
}

// A slot past the end of a shorter list is no longer reported, so it is drawn
// empty rather than left showing the card it last held: a stale picture
// would tell the operator a card is there that the device no longer reports.
QJsonValue StatusSlotModel::slotAt(int row) const
{
    // Undefined, not null: the slotModel role then yields an invalid QVariant and SlotDrawing::of
    // draws the neutral slot.
    return row < m_slotList.size() ? m_slotList.at(row) : QJsonValue(QJsonValue::Undefined);
}

int StatusSlotModel::controllerModelId() const
{
    // A missing or non-numeric modelId reads as 0.
    return m_header.value(kModelId).toInt();
}

SlotDrawing StatusSlotModel::draw(int row) const
{
    // Reads the row's stored slot, so callers store the slot before drawing.
    return SlotDrawing::of(m_rows.at(row).slot, row, controllerModelId(), m_chassis, PanelSize::instance()->size());
}

void StatusSlotModel::redrawAll()
{
    for (int row = 0; row < m_rows.size(); ++row)
        m_rows[row].drawing = draw(row);
    // Reports every role of every row; an empty model reports nothing.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(m_rows.size() - 1), roleNames().keys().toVector());
}

void StatusSlotModel::followSize()
{
    redrawAll();
    // Strip pictures depend on the panel size too.
    emit stripChanged();
}

void StatusSlotModel::judgeWrongPosition()
{
    const bool wrong = DeviceStatus::wrongPositionTouch(controllerModelId(), m_slotList);
    // The flag is cached and its signal sent only when the verdict flips.
    if (wrong == m_anyWrongPosition)
        return;
    m_anyWrongPosition = wrong;
    emit anyWrongPositionChanged();
}
