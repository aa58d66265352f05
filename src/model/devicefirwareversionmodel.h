#ifndef DEVICEFIRWAREVERSIONMODEL_H
#define DEVICEFIRWAREVERSIONMODEL_H

#include "basemodel.h"

#include <QString>
#include <QVariantList>

// The firmware version document of all boards (topic 1/12): "mainControl",
// "auxcard", "inputCard" and "outputCard" (arrays), "mvrCard", "backboard".
// Versions change only with an upgrade, so it is read every 10 seconds.
//
// The screens read the versions they show through the typed properties,
// taken from the working copy at each dataChanged; a board the document does
// not describe reads as absent, a value it lacks as empty text.
class DeviceFirwareVersionModel : public BaseModel
{
    Q_OBJECT
    // The control card: whether the document describes it ("mainControl" is
    // an object), its "version" and its serial number "sn" as text.
    Q_PROPERTY(bool hasMainControl READ hasMainControl NOTIFY versionsChanged)
    Q_PROPERTY(QString mainControlVersion READ mainControlVersion NOTIFY versionsChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY versionsChanged)
    // The multiviewer card ("mvrCard"), the same way.
    Q_PROPERTY(bool hasMvrCard READ hasMvrCard NOTIFY versionsChanged)
    Q_PROPERTY(QString mvrCardVersion READ mvrCardVersion NOTIFY versionsChanged)
    // The entries of "inputCard" and "outputCard" in document order, each
    // {"slotId": int (0-based, -1 when missing), "version": text}.
    Q_PROPERTY(QVariantList inputCards READ inputCards NOTIFY versionsChanged)
    Q_PROPERTY(QVariantList outputCards READ outputCards NOTIFY versionsChanged)

public:
    static DeviceFirwareVersionModel *getInstance();
    explicit DeviceFirwareVersionModel(QObject *parent = nullptr);

    bool hasMainControl() const;
    QString mainControlVersion() const;
    QString serialNumber() const;
    bool hasMvrCard() const;
    QString mvrCardVersion() const;
    QVariantList inputCards() const;
    QVariantList outputCards() const;

signals:
    // Emitted when anything the typed properties show has changed.
    void versionsChanged();

private:
    struct Versions
    {
        bool hasMainControl = false;
        QString mainControlVersion;
        QString serialNumber;
        bool hasMvrCard = false;
        QString mvrCardVersion;
        QVariantList inputCards;
        QVariantList outputCards;

        bool operator==(const Versions &other) const;
    };

    static Versions versionsOf(const QJsonObject &document);
    void noteChanges();

    // What the properties show, taken on the GUI thread.
    Versions m_versions;
};

#endif
