/*
 * Turns the firmware version document into a cached Versions snapshot that the property getters
 * read. Each dataChanged runs noteChanges(), which rebuilds the whole snapshot from the working
 * copy with versionsOf(). It emits versionsChanged only when DocumentValue::assign returns true,
 * so reads that change nothing leave bindings quiet. Every getter returns one field of that
 * snapshot.
 */
#include "devicefirwareversionmodel.h"

#include "documentvalue.h"
#include "modelregistrar.h"

#include <QJsonArray>
#include <QVariantMap>

REGISTER_MODEL(DeviceFirwareVersionModel)

namespace {

QVariantList cardsOf(const QJsonValue &list)
{
    QVariantList cards;
    // A value that is not an array reads as an empty array, giving an empty card list.
    const QJsonArray entries = list.toArray();
    for (const QJsonValue &entry : entries) {
        const QJsonObject card = entry.toObject();
        // A missing or non-numeric slotId becomes -1, and the entry is still listed.
        cards.append(QVariantMap{{QStringLiteral("slotId"), card.value(QStringLiteral("slotId")).toInt(-1)},
                                 {QStringLiteral("version"), DocumentValue::text(card.value(QStringLiteral("version")))}});
    }
    return cards;
}

} // namespace

DeviceFirwareVersionModel::DeviceFirwareVersionModel(QObject *parent)
    : BaseModel(parent)
{
    fromWhere = 1;
    Arg1 = (1 << 8) + 12;
    setMonitorInterval(10000);
    // Without this connection the snapshot would keep its defaults and no property would ever
    // change.
    connect(this, &BaseModel::dataChanged, this, &DeviceFirwareVersionModel::noteChanges);
}

bool DeviceFirwareVersionModel::Versions::operator==(const Versions &other) const
{
    // Every field takes part, the card lists included; a field added to Versions but left out here
    // would never raise versionsChanged.
    return hasMainControl == other.hasMainControl && mainControlVersion == other.mainControlVersion
           && serialNumber == other.serialNumber && hasMvrCard == other.hasMvrCard
           && mvrCardVersion == other.mvrCardVersion && inputCards == other.inputCards
           && outputCards == other.outputCards;
}

DeviceFirwareVersionModel::Versions DeviceFirwareVersionModel::versionsOf(const QJsonObject &document)
{
    Versions versions;
    const QJsonValue mainControl = document.value(QStringLiteral("mainControl"));
    // A non-object converts to an empty object, so its "version" and "sn" read as if missing.
    versions.hasMainControl = mainControl.isObject();
    versions.mainControlVersion = DocumentValue::text(mainControl.toObject().value(QStringLiteral("version")));
    versions.serialNumber = DocumentValue::text(mainControl.toObject().value(QStringLiteral("sn")));
    const QJsonValue mvrCard = document.value(QStringLiteral("mvrCard"));
    versions.hasMvrCard = mvrCard.isObject();
    versions.mvrCardVersion = DocumentValue::text(mvrCard.toObject().value(QStringLiteral("version")));
    versions.inputCards = cardsOf(document.value(QStringLiteral("inputCard")));
    versions.outputCards = cardsOf(document.value(QStringLiteral("outputCard")));
    return versions;
}

void DeviceFirwareVersionModel::noteChanges()
{
    if (DocumentValue::assign(m_versions, versionsOf(json())))
        emit versionsChanged();
}

bool DeviceFirwareVersionModel::hasMainControl() const
{
    return m_versions.hasMainControl;
}

QString DeviceFirwareVersionModel::mainControlVersion() const
{
    return m_versions.mainControlVersion;
}

QString DeviceFirwareVersionModel::serialNumber() const
{
    return m_versions.serialNumber;
}

bool DeviceFirwareVersionModel::hasMvrCard() const
{
    return m_versions.hasMvrCard;
}

QString DeviceFirwareVersionModel::mvrCardVersion() const
{
    return m_versions.mvrCardVersion;
}

QVariantList DeviceFirwareVersionModel::inputCards() const
{
    return m_versions.inputCards;
}

QVariantList DeviceFirwareVersionModel::outputCards() const
{
    return m_versions.outputCards;
}
